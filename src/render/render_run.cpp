#include "render_run.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "atomic_file.h"
#include "exercise_file_update.h"
#include "exercise_files.h"
#include "measured_change_texts.h"
#include "measured_choice_texts.h"
#include "page_option_texts.h"
#include "render_session.h"
#include "render_texts.h"
#include "spectrum_csv.h"
#include "view.h"
#include "view_choices.h"
#include "workshop_csv.h"
#include "workshop_readouts.h"
#include "workshop_texts.h"

namespace spektralyse {
namespace {

// One state to draw and the files it goes into (empty: not wanted).
struct RenderJob {
  SessionState state;
  std::string png;
  std::string svg;
  std::string csv;
  std::string exercise;
  std::string workshop_png;
  std::string workshop_svg;
  std::string readouts;
  std::string partial_sum_csv;
  PageRequest page;

  bool WantsPictures() const {
    return !png.empty() || !svg.empty() || !workshop_png.empty() || !workshop_svg.empty() ||
           page.WantsPicture();
  }
};

RenderOutcome Refused(std::string message) {
  // The session's messages break their lines with '\r'.
  std::ranges::replace(message, '\r', '\n');
  return {kRenderRefused, std::move(message)};
}

// The state of the request, from a loaded file or from the start; the
// refusal, or empty.
std::string StateOf(const RenderRequest& request, const std::string& load_file, SessionState& state,
                    std::vector<std::string>& notes) {
  Session session;
  if (!load_file.empty()) {
    FileForOpening file = ReadFileForOpening(QString::fromStdString(load_file));
    if (file.Measured()) {
      if (std::string refusal = ApplyMeasuredOptions(file, request.measured); !refusal.empty()) {
        return refusal;
      }
      if (file.record->columns.size() > 1 && request.measured.column.empty()) {
        notes.push_back(ColumnTakenNote(FileNameOf(file.path), *file.record, file.column));
      }
    }
    // As the window asks before it changes measured points, the renderer
    // changes them only when told to.
    if (file.NeedsChanges() && !request.fit) {
      return MeasuredChangesRefusal(FileNameOf(file.path), file.changes);
    }
    if (std::string refusal = OpenIntoSession(session, file); !refusal.empty()) return refusal;
  }
  if (std::string refusal = ApplyRequest(session, request, !load_file.empty()); !refusal.empty()) {
    return refusal;
  }
  state = session.State();
  return {};
}

// For each loaded file its pictures and numbers in the folder, named after
// the file; two files of one name would overwrite each other.
std::string BatchPaths(const RenderRequest& request, std::vector<RenderJob>& jobs) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const std::string name =
        QFileInfo(QString::fromStdString(request.load_files[i])).completeBaseName().toStdString();
    const std::filesystem::path base = std::filesystem::path(request.out_dir) / name;
    jobs[i].png = base.string() + ".png";
    jobs[i].svg = base.string() + ".svg";
    jobs[i].csv = base.string() + ".csv";
    if (!names.insert(name).second) return FileTwiceMessage(jobs[i].png);
  }
  return {};
}

// Up and s_N over the session's period; the state has one (checked before).
QByteArray PartialSumFile(const SessionState& state, int order) {
  const PreparedSignal signal = PrepareSignal(state.points);
  return QByteArray::fromStdString(
      PartialSumCsv(signal, ComputeFourierSeries(signal, PeriodOf(state.period), order)));
}

// The page's CSV files that are asked for; the refusal where the page has
// no numbers for one, or empty.
std::string AddPageNumbers(const PageRequest& page, const SessionState& state,
                           std::vector<std::pair<std::string, QByteArray>>& files) {
  const struct {
    const std::string& file;
    const char* option;
    std::string (*numbers)(const PageRequest&, const SessionState&);
  } outputs[] = {{page.csv_file, "--page-csv", PageSamplesCsv},
                 {page.spectrum_csv_file, "--page-spectrum-csv", PageSpectrumCsv},
                 {page.readouts_file, "--page-readouts", PageReadoutsCsv}};
  for (const auto& output : outputs) {
    if (output.file.empty()) continue;
    const std::string numbers = output.numbers(page, state);
    if (numbers.empty()) return PageHasNoNumbersMessage(page.name, output.option);
    files.emplace_back(output.file, QByteArray::fromStdString(numbers));
  }
  return {};
}

}  // namespace

RenderOutcome RunRender(const RenderRequest& request, const PictureMaker& make_pictures) {
  std::vector<std::string> sources = request.load_files;
  if (sources.empty()) sources.emplace_back();
  std::vector<RenderJob> jobs(sources.size());
  std::vector<std::string> notes;
  // Every state first: one refused file writes nothing at all.
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (std::string refusal = StateOf(request, sources[i], jobs[i].state, notes);
        !refusal.empty()) {
      return Refused(std::move(refusal));
    }
  }
  if (request.out_dir.empty()) {
    jobs[0].png = request.png_file;
    jobs[0].svg = request.svg_file;
    jobs[0].csv = request.csv_file;
    jobs[0].exercise = request.save_file;
    jobs[0].workshop_png = request.workshop_png_file;
    jobs[0].workshop_svg = request.workshop_svg_file;
    jobs[0].readouts = request.readouts_file;
    jobs[0].partial_sum_csv = request.partial_sum_csv_file;
    jobs[0].page = request.page;
  } else if (std::string refusal = BatchPaths(request, jobs); !refusal.empty()) {
    return Refused(std::move(refusal));
  }

  // An exercise without a period has no partial sum to write.
  for (const RenderJob& job : jobs) {
    if (!job.partial_sum_csv.empty() && job.state.period == kNoPeriod) {
      return Refused(PartialSumCsvWithoutPeriodMessage());
    }
  }
  // The page's numbers before any file: a page without them writes nothing.
  std::vector<std::pair<std::string, QByteArray>> files;
  for (const RenderJob& job : jobs) {
    if (std::string refusal = AddPageNumbers(job.page, job.state, files); !refusal.empty()) {
      return Refused(std::move(refusal));
    }
  }

  WorkshopChoices workshop;
  workshop.order = request.partial_sum_order;
  workshop.line_period = request.workshop_period;
  std::vector<PictureJob> picture_jobs;
  for (const RenderJob& job : jobs) {
    if (!job.WantsPictures()) continue;
    // The window as the user leaves it: after typed points, on "Rechnen".
    picture_jobs.push_back(
        {job.state,
         {!job.png.empty(), !job.svg.empty(), request.points ? "Bstuetzende" : "",
          !job.workshop_png.empty(), !job.workshop_svg.empty(), workshop, job.page}});
  }
  std::vector<Pictures> pictures;
  if (!picture_jobs.empty()) pictures = make_pictures(picture_jobs);
  for (const Pictures& picture : pictures) {
    if (!picture.failure.empty()) return {kRenderWriteFailed, picture.failure};
  }

  auto picture = pictures.begin();
  for (const RenderJob& job : jobs) {
    if (job.WantsPictures()) {
      if (!job.png.empty()) files.emplace_back(job.png, picture->window_png);
      if (!job.svg.empty()) files.emplace_back(job.svg, picture->drawing_svg);
      if (!job.workshop_png.empty()) files.emplace_back(job.workshop_png, picture->workshop_png);
      if (!job.workshop_svg.empty()) files.emplace_back(job.workshop_svg, picture->workshop_svg);
      if (!job.page.png_file.empty()) files.emplace_back(job.page.png_file, picture->page_png);
      if (!job.page.svg_file.empty()) files.emplace_back(job.page.svg_file, picture->page_svg);
      ++picture;
    }
    if (!job.csv.empty()) {
      files.emplace_back(job.csv, QByteArray::fromStdString(SpectrumCsv(ComputeView(job.state))));
    }
    if (!job.exercise.empty()) {
      files.emplace_back(job.exercise, QByteArray::fromStdString(ExerciseFileText(job.state)));
    }
    if (!job.readouts.empty()) {
      files.emplace_back(job.readouts, QByteArray::fromStdString(ReadoutsCsv(
                                           ComputeWorkshopReadouts(job.state, workshop.order))));
    }
    if (!job.partial_sum_csv.empty()) {
      files.emplace_back(job.partial_sum_csv, PartialSumFile(job.state, workshop.order));
    }
  }

  // The folder for a batch is made when missing, with its parents.
  if (!request.out_dir.empty() && !QDir().mkpath(QString::fromStdString(request.out_dir))) {
    return {kRenderWriteFailed, FolderNotCreatedMessage(request.out_dir)};
  }
  RenderOutcome outcome;
  outcome.notes = std::move(notes);
  for (const auto& [path, content] : files) {
    const std::string failure = WriteFileAtomically(QString::fromStdString(path), content);
    if (failure.empty()) continue;
    outcome.status = kRenderWriteFailed;
    if (!outcome.message.empty()) outcome.message += '\n';
    outcome.message += failure;
  }
  return outcome;
}

}  // namespace spektralyse
