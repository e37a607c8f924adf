#include "web_program.h"

#include <algorithm>

#include "accessibility_texts.h"
#include "control_texts.h"
#include "drawn_picture.h"
#include "exercise_file_texts.h"
#include "frame_names.h"
#include "language.h"
#include "menu_texts.h"
#include "spectrum_csv.h"
#include "time_plots.h"
#include "workshop_control_texts.h"
#include "workshop_csv.h"
#include "workshop_drawing.h"
#include "workshop_readouts.h"

namespace spektralyse {
namespace {

using emscripten::val;

template <typename Item, typename Value>
val Array(const std::vector<Item>& items, Value value) {
  val array = val::array();
  for (const Item& item : items) array.call<void>("push", value(item));
  return array;
}

val Texts(const std::vector<std::string>& texts) {
  return Array(texts, [](const std::string& text) { return val(text); });
}

val Spoken(const SpokenText& spoken) {
  val text = val::object();
  text.set("name", spoken.name);
  text.set("description", spoken.description);
  return text;
}

val PlaceOrNull(std::optional<CanvasPoint> point) {
  if (!point) return val::null();
  val place = val::object();
  place.set("x", point->x);
  place.set("y", point->y);
  return place;
}

}  // namespace

val WebProgram::Description() const {
  val description = val::object();
  val form = val::object();
  form.set("width", kFormWidth);
  form.set("height", kFormHeight);
  form.set("font", kFormFontPixels);
  form.set("fingerReach", kFingerReach);
  description.set("form", form);
  description.set("controls", Array(FormControls(), [](const ControlDescription& c) {
                    val control = val::object();
                    control.set("name", c.name);
                    control.set("kind", std::string(ControlKindName(c.kind)));
                    control.set("parent", c.parent);
                    control.set("left", c.rect.left);
                    control.set("top", c.rect.top);
                    control.set("width", c.rect.width);
                    control.set("height", c.rect.height);
                    control.set("font", c.font_pixels);
                    control.set("tab", c.tab);
                    return control;
                  }));
  const TableGrid grid = CoefficientTableGrid();
  val table = val::object();
  table.set("rows", grid.rows);
  table.set("columns", grid.columns);
  table.set("firstColumnWidth", grid.first_column_width);
  table.set("columnWidth", grid.column_width);
  table.set("rowHeight", grid.row_height);
  description.set("table", table);
  description.set("actions", Array(Actions(), [](const ActionDescription& a) {
                    val action = val::object();
                    action.set("name", std::string(a.name));
                    action.set("keys", Array(a.keys, [](std::string_view key) {
                                 return val(std::string(key));
                               }));
                    action.set("group", std::string(ActionGroupName(a.group)));
                    return action;
                  }));
  return description;
}

val WebProgram::Texts() const {
  val texts = val::object();
  texts.set("language", std::string(LanguageCode(CurrentLanguage())));
  val captions = val::object();
  val items = val::object();
  for (const ControlDescription& control : FormControls()) {
    if (const std::string caption = ControlCaption(control.name); !caption.empty()) {
      captions.set(control.name, caption);
    }
    if (const std::vector<std::string> list = ControlItems(control.name); !list.empty()) {
      items.set(control.name, spektralyse::Texts(list));
    }
  }
  texts.set("captions", captions);
  texts.set("items", items);
  texts.set("tableHeaders", spektralyse::Texts(TableHeaderTexts()));
  texts.set("rowLabels", spektralyse::Texts(TableRowLabels()));
  val spoken = val::object();
  for (const auto& [name, text] : FormSpokenTexts()) spoken.set(name, Spoken(text));
  texts.set("spoken", spoken);
  texts.set("languageMenu", LanguageMenuTitle());
  texts.set("controlKey", ControlKeyName());
  texts.set("saveChoice", SaveChoiceText());
  texts.set("discardChoice", DiscardChoiceText());
  texts.set("menuButton", MenuButtonText());
  return texts;
}

val WebProgram::FrameForPage(const Frame& frame) const {
  val shown = val::object();
  shown.set("controls", Array(frame.controls, [](const ControlState& c) {
              val control = val::object();
              control.set("name", c.name);
              control.set("kind", std::string(ControlKindName(c.kind)));
              control.set("text", c.text);
              control.set("enabled", c.enabled);
              control.set("visible", c.visible);
              control.set("selected", c.selected);
              return control;
            }));
  val table = val::array();
  for (const auto& row : frame.table) {
    val cells = val::array();
    for (const std::string& cell : row) cells.call<void>("push", cell);
    table.call<void>("push", cells);
  }
  shown.set("table", table);
  shown.set("scaleBackground", ColorText(frame.scale_background));
  shown.set("scaleText", ColorText(frame.scale_text));
  shown.set("title", frame.title);
  shown.set("plotsShown", frame.plots_shown);
  shown.set("actions", Array(frame.actions, [](const ActionState& a) {
              val action = val::object();
              action.set("name", std::string(ActionName(a.action)));
              action.set("text", a.text);
              action.set("enabled", a.enabled);
              action.set("checked", a.checked);
              return action;
            }));
  const WorkshopFrame& workshop = frame.workshop;
  val workshop_shown = val::object();
  workshop_shown.set("title", workshop.title);
  workshop_shown.set("page", workshop.page);
  workshop_shown.set("tabs",
                     Array(workshop.tabs, [](const WorkshopPageTab& t) { return val(t.title); }));
  workshop_shown.set("controls", Array(workshop.controls, [](const PageControlState& c) {
                       val control = val::object();
                       control.set("name", c.name);
                       control.set("value", c.value);
                       control.set("text", c.text);
                       return control;
                     }));
  workshop_shown.set("readouts", Array(workshop.readouts, [](const PageReadout& r) {
                       val readout = val::object();
                       readout.set("name", r.name);
                       readout.set("value", static_cast<double>(r.value));
                       readout.set("unit", r.unit);
                       return readout;
                     }));
  workshop_shown.set("figures", spektralyse::Texts(workshop.figures));
  workshop_shown.set("playing", workshop.playing);
  workshop_shown.set("playMilliseconds", workshop.play_milliseconds);
  shown.set("workshop", workshop_shown);
  shown.set("cursor", std::string(CursorName(frame.cursor)));
  shown.set("mark", PlaceOrNull(frame.mark));
  shown.set("figures", spektralyse::Texts(frame.figures));
  val refresh = val::object();
  refresh.set("points", (frame.refresh & kShowPoints) != 0);
  refresh.set("view", (frame.refresh & kRedrawView) != 0);
  refresh.set("workshop", (frame.refresh & (kRedrawView | kRedrawWorkshop)) != 0);
  refresh.set("language", (frame.refresh & kLanguageChanged) != 0);
  shown.set("refresh", refresh);
  return shown;
}

val WebProgram::TakeFrame() { return FrameForPage(program_.TakeFrame()); }

val WebProgram::LookAtFrame() { return FrameForPage(program_.LookAtFrame()); }

std::string WebProgram::Click(const std::string& name) {
  return std::string(RequestName(program_.Click(name)));
}

std::string WebProgram::Trigger(const std::string& action) {
  const std::optional<Action> named = ActionNamed(action);
  return named ? std::string(RequestName(program_.Trigger(*named))) : "";
}

bool WebProgram::PointerPressed(double x, double y, double reach) {
  drawing_view_.PointerAt(x, y);
  return program_.PointerPressed(x, y, reach);
}

void WebProgram::PointerMoved(double x, double y, bool held, bool shift, bool control) {
  drawing_view_.PointerAt(x, y);
  program_.PointerMoved(x, y, held, {shift, control});
}

void WebProgram::DoubleClicked(double x, double y, bool shift) {
  drawing_view_.PointerAt(x, y);
  program_.DoubleClicked(x, y, {shift, false});
}

bool WebProgram::KeyPressed(const std::string& key, bool shift, bool control) {
  const std::optional<DrawingKey> named = DrawingKeyNamed(key);
  return named && program_.KeyPressed(*named, {shift, control});
}

val WebProgram::PointMark(int k) const {
  const std::vector<CanvasPoint> marks = SupportPointMarks(program_.CurrentView());
  if (k < 1 || k >= static_cast<int>(marks.size())) return val::null();
  return PlaceOrNull(marks[static_cast<std::size_t>(k)]);
}

double WebProgram::LargestFile() const { return static_cast<double>(kLargestFile); }

void WebProgram::OpenText(const std::string& name, const std::string& text) {
  if (program_.OpenChosen(name)) program_.OpenRead(FileFromText(name, text));
}

void WebProgram::OpenBegin(const std::string& name) {
  reading_ = std::make_unique<FileReading>(name);
}

void WebProgram::OpenSlice(const std::string& bytes) {
  if (reading_) reading_->Feed(bytes);
}

void WebProgram::OpenEnd() {
  if (!reading_) return;
  const FileForOpening file = reading_->Finish();
  reading_.reset();
  program_.OpenRead(file);
}

void WebProgram::OpenFailed(const std::string& name) {
  reading_.reset();
  program_.OpenRead(UnreadableFile(name, ReadProblem::kFailed));
}

void WebProgram::OpenTooLarge(const std::string& name, double size) {
  program_.OpenRead(UnreadableFile(name, ReadProblem::kTooLarge, static_cast<std::int64_t>(size)));
}

val WebProgram::TaskTexts() const {
  const SessionState& state = program_.State();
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

val WebProgram::DrawView(int ratio) {
  view_surface_ = std::make_unique<RasterSurface>(kFormWidth, kFormHeight, ratio, PageTextWidth);
  program_.DrawView(*view_surface_);
  return PictureForPage(*view_surface_);
}

const char* PageControlKindName(PageControlKind kind) {
  switch (kind) {
    case PageControlKind::kSlider:
      return "slider";
    case PageControlKind::kSpinBox:
      return "spinbox";
    case PageControlKind::kRadio:
      return "radio";
    case PageControlKind::kButton:
      return "button";
    case PageControlKind::kValue:
      return "value";
  }
  return "";
}

val WebProgram::WorkshopDescription() const {
  val description = val::object();
  val canvas = val::object();
  canvas.set("width", kWorkshopPicturePage.width);
  canvas.set("height", kWorkshopPicturePage.height);
  description.set("canvas", canvas);
  val pages = val::array();
  const WorkshopController& workshop = program_.Workshop();
  for (int index = 0; index < workshop.PageCount(); ++index) {
    const WorkshopPagePlugin& page = workshop.Page(index);
    val described = val::object();
    described.set("name", std::string(page.Name()));
    described.set("picture", page.PictureName());
    described.set("controls", Array(page.Controls(), [](const PageControl& c) {
                    val control = val::object();
                    control.set("name", c.name);
                    control.set("kind", std::string(PageControlKindName(c.kind)));
                    control.set("row", c.row);
                    control.set("minimum", c.minimum);
                    control.set("maximum", c.maximum);
                    control.set("pageStep", c.page_step);
                    control.set("labelled", c.label != nullptr);
                    return control;
                  }));
    pages.call<void>("push", described);
  }
  description.set("pages", pages);
  return description;
}

val WebProgram::WorkshopTexts() const {
  val labels = val::object();
  val specials = val::object();
  const WorkshopController& workshop = program_.Workshop();
  for (int index = 0; index < workshop.PageCount(); ++index) {
    for (const PageControl& control : workshop.Page(index).Controls()) {
      if (control.label != nullptr) labels.set(control.name, control.label());
      if (control.special != nullptr) specials.set(control.name, control.special());
    }
  }
  val texts = val::object();
  texts.set("labels", labels);
  texts.set("specials", specials);
  val spoken = val::object();
  for (const auto& names : {WorkshopSpokenNames(), WorkshopPageSpokenNames()}) {
    for (const std::string& name : names) {
      const WorkshopSpoken text = WorkshopSpokenOf(name);
      spoken.set(name, Spoken({text.name, text.description}));
    }
  }
  texts.set("spoken", spoken);
  return texts;
}

val WebProgram::DrawWorkshop(int page, int width, int height, int ratio) {
  // The surface scales the logical pixels to the device ratio itself.
  const WorkshopCanvas canvas{width, height, 1.0};
  workshop_surface_ = std::make_unique<RasterSurface>(width, height, ratio, PageTextWidth);
  program_.ComputeWorkshopPage(page, *workshop_surface_, canvas)->Draw(*workshop_surface_);
  return PictureForPage(*workshop_surface_);
}

std::string WebProgram::SpectrumCsvText() const {
  return SpectrumCsv(ComputeView(program_.State()));
}

std::string WebProgram::WorkshopCsvText(int page) const {
  return program_.Workshop().Page(page).SpectrumCsv(program_.State());
}

std::string WebProgram::ReadoutsCsvText(int order) const {
  return ReadoutsCsv(ComputeWorkshopReadouts(program_.State(), order));
}

}  // namespace spektralyse
