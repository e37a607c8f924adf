#include "render_run.h"

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "atomic_file.h"
#include "render_session.h"
#include "spectrum_csv.h"
#include "view.h"

namespace spektralyse {

RenderOutcome RunRender(const RenderRequest& request, const PictureMaker& make_pictures) {
  Session session;
  if (std::string refusal = ApplyRequest(session, request); !refusal.empty()) {
    // The session's messages break their lines with '\r'.
    std::ranges::replace(refusal, '\r', '\n');
    return {kRenderRefused, refusal};
  }

  std::vector<std::pair<std::string, QByteArray>> files;
  const PictureRequest wanted{!request.png_file.empty(), !request.svg_file.empty(),
                              request.points ? "Bstuetzende" : ""};
  if (wanted.window_png || wanted.drawing_svg) {
    Pictures pictures = make_pictures(session.State(), wanted);
    if (!pictures.failure.empty()) return {kRenderWriteFailed, pictures.failure};
    if (wanted.window_png) files.emplace_back(request.png_file, std::move(pictures.window_png));
    if (wanted.drawing_svg) files.emplace_back(request.svg_file, std::move(pictures.drawing_svg));
  }
  if (!request.csv_file.empty()) {
    files.emplace_back(request.csv_file,
                       QByteArray::fromStdString(SpectrumCsv(ComputeView(session.State()))));
  }

  RenderOutcome outcome;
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
