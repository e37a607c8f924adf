#include "web_program.h"

#include <algorithm>

#include "accessibility_texts.h"
#include "control_texts.h"
#include "drawn_picture.h"
#include "exercise_file_texts.h"
#include "form_control.h"
#include "form_shown.h"
#include "form_texts.h"
#include "language.h"
#include "menu_texts.h"
#include "opened_file.h"
#include "presets.h"
#include "spectrum_csv.h"
#include "step_texts.h"
#include "time_plots.h"
#include "view_choices.h"
#include "view_drawing.h"
#include "workshop_control_texts.h"
#include "workshop_csv.h"
#include "workshop_drawing.h"
#include "workshop_period_slider.h"
#include "workshop_periods.h"
#include "workshop_readouts.h"

namespace spektralyse {
namespace {

using emscripten::val;

// The window's client area, which the drawing fills.
constexpr int kViewWidth = 1018;
constexpr int kViewHeight = 714;

constexpr WorkshopPage kPages[] = {WorkshopPage::kPartialSums, WorkshopPage::kSeriesToIntegral,
                                   WorkshopPage::kEnergy};

template <typename Text>
val Items(int count, Text text) {
  val items = val::array();
  for (int i = 0; i < count; ++i) items.call<void>("push", text(i));
  return items;
}

val Spoken(const SpokenText& spoken) {
  val text = val::object();
  text.set("name", spoken.name);
  text.set("description", spoken.description);
  return text;
}

val Edit(const EditShown& edit) {
  val shown = val::object();
  shown.set("text", edit.text);
  shown.set("enabled", edit.enabled);
  return shown;
}

}  // namespace

WebProgram::WebProgram() {
  subscription_ = session_.Subscribe([this](unsigned changes) { changes_ |= changes; });
}

WebProgram::~WebProgram() { session_.Unsubscribe(subscription_); }

val WebProgram::Texts() const {
  val texts = val::object();
  texts.set("language", std::string(LanguageCode(CurrentLanguage())));
  val labels = val::object();
  for (const char* name :
       {"Label3", "Label18", "Label19", "Bstuetzreset", "Label44", "Label45", "B_info_oben",
        "Bhintergrund", "B_info_unten", "Bstuetzende", "Bdruck", "Bende"}) {
    labels.set(name, ControlText(name));
  }
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    for (const std::string& name : {"LabelT" + std::to_string(k), "LabelU" + std::to_string(k)}) {
      labels.set(name, ControlText(name));
    }
  }
  texts.set("labels", labels);
  texts.set("presets", Items(kPresetCount, PresetItem));
  texts.set("periods", Items(kPeriodChoiceCount, PeriodItem));
  texts.set("frequencies", Items(kFrequencyRangeCount, FrequencyItem));
  texts.set("scales", Items(2, ScaleItem));
  texts.set("tableHeaders", Items(5, TableHeaderText));
  texts.set("rowLabels", Items(kTableHarmonics, TableRowText));
  val spoken = val::object();
  for (const std::string& name : SpokenControlNames()) spoken.set(name, Spoken(SpokenTextOf(name)));
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    spoken.set("Et" + std::to_string(k), Spoken(SpokenTimeEdit(k)));
    spoken.set("Eu" + std::to_string(k), Spoken(SpokenVoltageEdit(k)));
  }
  spoken.set("RGlinear0", Spoken(SpokenScaleItem(0)));
  spoken.set("RGlinear1", Spoken(SpokenScaleItem(1)));
  texts.set("spoken", spoken);
  texts.set("saveChoice", SaveChoiceText());
  texts.set("discardChoice", DiscardChoiceText());
  return texts;
}

val WebProgram::Shown() const {
  const SessionState& state = session_.State();
  const FormShown form = ShowForm(state);
  val shown = val::object();
  val time = val::array();
  val voltage = val::array();
  for (int k = 0; k <= kMaxSupportPoints; ++k) {
    time.call<void>("push", Edit(form.time[k]));
    voltage.call<void>("push", Edit(form.voltage[k]));
  }
  shown.set("time", time);
  shown.set("voltage", voltage);
  shown.set("count", Edit(form.count));
  shown.set("preset", form.preset);
  shown.set("period", form.period);
  shown.set("frequency", form.frequency_range);
  shown.set("scale", form.scale);
  shown.set("monochromeButton", form.monochrome_button);
  shown.set("tableButton", form.table_button);
  shown.set("table", form.table);
  shown.set("caption", CaptionShown(form.caption, history_.Modified()));
  shown.set("plotsShown", state.plots_shown);
  shown.set("canUndo", history_.CanUndo());
  shown.set("canRedo", history_.CanRedo());
  shown.set("hasTask", !state.task.empty());
  // The cells take a computation of their own: only while they are shown.
  const TableTexts table = form.table ? ComputeTable(state) : TableTexts{};
  val cells = val::array();
  for (const auto& row : table) {
    val texts = val::array();
    for (const std::string& cell : row) texts.call<void>("push", cell);
    cells.call<void>("push", texts);
  }
  shown.set("tableCells", cells);
  return shown;
}

unsigned WebProgram::TakeChanges() { return std::exchange(changes_, 0u); }

bool WebProgram::EditLeft(const std::string& name, const std::string& text) {
  const std::optional<ControlId> edit = ControlNamed(name);
  if (!edit) return true;
  return form_.EditLeft(*edit, text);
}

void WebProgram::ListChosen(const std::string& name, int index) {
  if (const std::optional<ControlId> list = ControlNamed(name))
    form_.ListChosen(list->control, index);
}

std::string WebProgram::Click(const std::string& name) {
  const std::optional<ControlId> button = ControlNamed(name);
  if (!button) return {};
  switch (button->control) {
    case Control::kCompute:
      form_.Compute();
      break;
    case Control::kReset:
      form_.Reset();
      break;
    case Control::kInvert:
      form_.Invert();
      break;
    case Control::kMonochrome:
      form_.Monochrome();
      break;
    case Control::kTableButton:
      form_.TableButton();
      break;
    case Control::kInfoUpper:
      form_.InfoUpper();
      break;
    case Control::kInfoLower:
      form_.InfoLower();
      break;
    case Control::kBitmap:
      return form_.BitmapWanted() ? "bitmap" : "";
    case Control::kQuit:
      return form_.Quit(files_.SaveAsked()) ? "quit" : "";
    default:
      break;
  }
  return {};
}

void WebProgram::Undo() {
  drawing_.EndDrag();
  form_.Undo();
}

void WebProgram::Redo() {
  drawing_.EndDrag();
  form_.Redo();
}

bool WebProgram::PointerPressed(double x, double y) {
  drawing_view_.PointerAt(x, y);
  return drawing_.PointerPressed(x, y);
}

void WebProgram::PointerMoved(double x, double y, bool held, bool shift, bool control) {
  drawing_view_.PointerAt(x, y);
  drawing_.PointerMoved(x, y, held, {shift, control});
}

bool WebProgram::PointerReleased() { return drawing_.PointerReleased(); }

void WebProgram::DoubleClicked(double x, double y, bool shift) {
  drawing_view_.PointerAt(x, y);
  drawing_.DoubleClicked(x, y, {shift, false});
}

bool WebProgram::KeyPressed(const std::string& key, bool shift, bool control) {
  static constexpr std::pair<std::string_view, DrawingKey> kKeys[] = {
      {"left", DrawingKey::kLeft},     {"right", DrawingKey::kRight},
      {"up", DrawingKey::kUp},         {"down", DrawingKey::kDown},
      {"pageup", DrawingKey::kPageUp}, {"pagedown", DrawingKey::kPageDown},
      {"delete", DrawingKey::kDelete}, {"escape", DrawingKey::kEscape}};
  for (const auto& [name, drawing_key] : kKeys) {
    if (name == key) return drawing_.KeyPressed(drawing_key, {shift, control});
  }
  return false;
}

void WebProgram::EndDrag() { drawing_.EndDrag(); }

void WebProgram::EditOnDrawing() { drawing_.EditOnDrawing(); }

std::string WebProgram::Cursor() const {
  switch (drawing_.Cursor()) {
    case PointerCursor::kOpenHand:
      return "open";
    case PointerCursor::kClosedHand:
      return "closed";
    case PointerCursor::kNone:
      break;
  }
  return "none";
}

namespace {
val PlaceOrNull(std::optional<CanvasPoint> point) {
  if (!point) return val::null();
  val place = val::object();
  place.set("x", point->x);
  place.set("y", point->y);
  return place;
}
}  // namespace

val WebProgram::SelectedMark() const { return PlaceOrNull(drawing_.SelectedMark()); }

val WebProgram::PointMark(int k) const {
  const std::vector<CanvasPoint> marks = SupportPointMarks(view_);
  if (k < 1 || k >= static_cast<int>(marks.size())) return val::null();
  return PlaceOrNull(marks[static_cast<std::size_t>(k)]);
}

double WebProgram::LargestFile() const { return static_cast<double>(kLargestFile); }

void WebProgram::OpenText(const std::string& name, const std::string& text) {
  drawing_.EndDrag();
  files_.OpenFile(FileFromText(name, text));
}

void WebProgram::OpenBegin(const std::string& name) {
  reading_ = std::make_unique<FileReading>(name);
}

void WebProgram::OpenSlice(const std::string& bytes) {
  if (reading_) reading_->Feed(bytes);
}

void WebProgram::OpenEnd() {
  if (!reading_) return;
  drawing_.EndDrag();
  const FileForOpening file = reading_->Finish();
  reading_.reset();
  files_.OpenFile(file);
}

void WebProgram::OpenFailed(const std::string& name) {
  reading_.reset();
  files_.OpenFile(UnreadableFile(name, ReadProblem::kFailed));
}

void WebProgram::OpenTooLarge(const std::string& name, double size) {
  files_.OpenFile(UnreadableFile(name, ReadProblem::kTooLarge, static_cast<std::int64_t>(size)));
}

void WebProgram::Save() {
  drawing_.EndDrag();
  files_.Save();
}

void WebProgram::SaveAs() {
  drawing_.EndDrag();
  files_.SaveAs();
}

val WebProgram::TaskTexts() const {
  const SessionState& state = session_.State();
  val texts = val::object();
  texts.set("heading", EditTaskDialogTitle());
  texts.set("titleLabel", TaskTitleLabel());
  texts.set("taskLabel", TaskTextLabel());
  texts.set("ok", OkButtonLabel());
  texts.set("cancel", CancelButtonLabel());
  texts.set("title", state.title);
  texts.set("task", state.task);
  return texts;
}

void WebProgram::EditTask(const std::string& title, const std::string& task) {
  drawing_.EndDrag();
  dialogs_.AnswerEditTask({title, task});
  files_.EditTask();
}

void WebProgram::ShowTask() {
  if (!session_.State().task.empty()) files_.ShowTask();
}

val WebProgram::MenuTexts() const {
  val texts = val::object();
  for (const char* entry :
       {"open", "save", "saveAs", "showTask", "editTask", "editOnDrawing", "language"}) {
    texts.set(entry, MenuText(entry));
  }
  texts.set("undo", StepEntryText(MenuText("undo"), history_.UndoName()));
  texts.set("redo", StepEntryText(MenuText("redo"), history_.RedoName()));
  texts.set("workshop", WorkshopTitle());
  texts.set("languageCode", std::string(LanguageCode(CurrentLanguage())));
  texts.set("control", ControlKeyName());
  return texts;
}

void WebProgram::LanguageChanged() { drawing_.LanguageChanged(); }

val WebProgram::DrawView(int ratio) {
  // The page's table comes from ComputeTable when it is shown: the drawing
  // computes none.
  SessionState drawn = session_.State();
  drawn.table_source.reset();
  view_ = ComputeView(drawn);
  view_surface_ = std::make_unique<RasterSurface>(kViewWidth, kViewHeight, ratio, PageTextWidth);
  spektralyse::DrawView(*view_surface_, view_);
  drawing_.Drawn(view_);
  return PictureForPage(*view_surface_);
}

val WebProgram::WorkshopTexts() const {
  val texts = val::object();
  texts.set("title", WorkshopTitle());
  texts.set("tabs", Items(3, [](int page) { return WorkshopTab(kPages[page]); }));
  texts.set("order", WorkshopOrderLabel());
  texts.set("harmonic", WorkshopHarmonicLabel());
  texts.set("noHarmonic", WorkshopNoHarmonic());
  texts.set("period", WorkshopPeriodLabel());
  texts.set("play", WorkshopPlayText(false));
  texts.set("stop", WorkshopPlayText(true));
  texts.set("timesPeriod", WorkshopLinesTimesPeriod());
  texts.set("alone", WorkshopLinesAlone());
  val spoken = val::object();
  for (const std::string& name : WorkshopSpokenNames()) {
    const WorkshopSpoken text = WorkshopSpokenOf(name);
    spoken.set(name, Spoken({text.name, text.description}));
  }
  texts.set("spoken", spoken);
  return texts;
}

void WebProgram::SetWorkshopOrder(int order) {
  workshop_choices_.order = std::clamp(order, 0, kMaxSeriesOrder);
}

void WebProgram::SetWorkshopHarmonic(int harmonic) {
  workshop_choices_.harmonic = std::clamp(harmonic, kNoHarmonic, kMaxSeriesOrder);
}

void WebProgram::SetWorkshopSlider(int position) {
  workshop_choices_.line_period = SliderPeriod(PrepareSignal(session_.State().points),
                                               std::clamp(position, 0, kPeriodSliderSteps));
}

void WebProgram::SetWorkshopLineMode(bool times_period) {
  workshop_choices_.lines_times_period = times_period;
}

void WebProgram::StartWorkshopPlaying() {
  const PreparedSignal signal = PrepareSignal(session_.State().points);
  workshop_choices_.line_period =
      PlayStartPeriod(signal, LinePeriod(session_.State(), signal, workshop_choices_));
}

bool WebProgram::PlayWorkshopFrame() {
  const PreparedSignal signal = PrepareSignal(session_.State().points);
  const long double period =
      NextPlayedPeriod(signal, LinePeriod(session_.State(), signal, workshop_choices_));
  workshop_choices_.line_period = period;
  return period < kLongestLinePeriod;
}

val WebProgram::WorkshopShown() const {
  const PreparedSignal signal = PrepareSignal(session_.State().points);
  const long double period = LinePeriod(session_.State(), signal, workshop_choices_);
  val shown = val::object();
  shown.set("order", workshop_choices_.order);
  shown.set("harmonic", workshop_choices_.harmonic);
  shown.set("position", SliderPosition(signal, period));
  shown.set("periodText", WorkshopPeriodValue(period));
  shown.set("timesPeriod", workshop_choices_.lines_times_period);
  return shown;
}

val WebProgram::DrawWorkshop(int page, int width, int height, int ratio) {
  // The surface scales the logical pixels to the device ratio itself.
  const WorkshopCanvas canvas{width, height, 1.0};
  const WorkshopPage shown = kPages[page >= 0 && page < 3 ? page : 0];
  workshop_surface_ = std::make_unique<RasterSurface>(width, height, ratio, PageTextWidth);
  DrawWorkshopView(*workshop_surface_,
                   workshop_.Compute(session_.State(), workshop_choices_, shown, canvas));
  return PictureForPage(*workshop_surface_);
}

std::string WebProgram::SpectrumCsvText() const {
  return SpectrumCsv(ComputeView(session_.State()));
}

std::string WebProgram::ReadoutsCsvText(int order) const {
  return ReadoutsCsv(ComputeWorkshopReadouts(session_.State(), order));
}

}  // namespace spektralyse
