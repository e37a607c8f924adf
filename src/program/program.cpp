#include "program.h"

#include "form_control.h"
#include "form_shown.h"
#include "frame_composer.h"
#include "language.h"
#include "table_cells.h"
#include "view_drawing.h"
#include "workshop_control_texts.h"

namespace spektralyse {
namespace {

// The session's changes that change what the drawing shows.
constexpr unsigned kDrawnChanges = kPlotsChanged;

}  // namespace

Program::Program(const FacePorts& ports, SessionState start, EditHistory::Clock clock)
    : dialogs_(ports.dialogs),
      session_(std::move(start)),
      history_(session_, std::move(clock)),
      form_(session_, ports.dialogs, ports.focus, history_),
      files_(session_, form_, ports.dialogs, history_, ports.files),
      drawing_(session_, history_, form_, ports.drawing) {
  subscription_ = session_.Subscribe([this](unsigned changes) {
    if (changes & kDrawnChanges) view_stale_ = true;
    Changed((changes & kPointsChanged ? kShowPoints : 0u) |
            (changes & kDrawnChanges ? kRedrawView : 0u));
  });
  history_.SetListener([this] { Changed(0); });
}

Program::~Program() { session_.Unsubscribe(subscription_); }

void Program::Changed(unsigned refresh) {
  pending_ |= refresh;
  if (listener_) listener_();
}

bool Program::EditLeft(std::string_view name, const std::string& text) {
  const std::optional<ControlId> edit = ControlNamed(name);
  if (!edit || (edit->control != Control::kTime && edit->control != Control::kVoltage &&
                edit->control != Control::kCount)) {
    return true;
  }
  return form_.EditLeft(*edit, text);
}

void Program::ListChosen(std::string_view name, int index) {
  const std::optional<ControlId> list = ControlNamed(name);
  if (list) form_.ListChosen(list->control, index);
}

FaceRequest Program::Click(std::string_view name) {
  const std::optional<ControlId> button = ControlNamed(name);
  if (!button) return FaceRequest::kNone;
  drawing_.EndDrag();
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
      return form_.BitmapWanted() ? FaceRequest::kSaveScreenImage : FaceRequest::kNone;
    case Control::kQuit:
      return form_.Quit(files_.SaveAsked()) ? FaceRequest::kQuit : FaceRequest::kNone;
    default:
      break;
  }
  return FaceRequest::kNone;
}

bool Program::EndEdit() {
  drawing_.EndDrag();
  return form_.EndEdit();
}

bool Program::CloseAllowed() {
  drawing_.EndDrag();
  return form_.CloseAllowed(files_.SaveAsked());
}

FaceRequest Program::Trigger(Action action) {
  drawing_.EndDrag();
  switch (action) {
    case Action::kOpen:
      return form_.EndEdit() ? FaceRequest::kChooseFileToOpen : FaceRequest::kNone;
    case Action::kSave:
      files_.Save();
      break;
    case Action::kSaveAs:
      files_.SaveAs();
      break;
    case Action::kShowTask:
      if (!session_.State().task.empty()) files_.ShowTask();
      break;
    case Action::kEditTask:
      files_.EditTask();
      break;
    case Action::kUndo:
      form_.Undo();
      break;
    case Action::kRedo:
      form_.Redo();
      break;
    case Action::kEditOnDrawing:
      drawing_.EditOnDrawing();
      break;
    case Action::kWorkshop:
      return form_.EndEdit() ? FaceRequest::kShowWorkshop : FaceRequest::kNone;
    case Action::kGerman:
      return SpeakLanguage(Language::kGerman);
    case Action::kEnglish:
      return SpeakLanguage(Language::kEnglish);
  }
  Changed(0);
  return FaceRequest::kNone;
}

FaceRequest Program::SpeakLanguage(Language language) {
  if (!form_.EndEdit()) return FaceRequest::kNone;
  UseLanguage(language);
  // The drawing's texts, the chosen point's announcement: in the new words.
  view_stale_ = true;
  drawing_.LanguageChanged();
  Changed(kRedrawView | kRedrawWorkshop | kLanguageChanged);
  return FaceRequest::kLanguageChanged;
}

bool Program::OpenChosen(const std::string& path) {
  drawing_.EndDrag();
  return files_.SettleBeforeOpening(path);
}

bool Program::OpenRead(const FileForOpening& file) {
  drawing_.EndDrag();
  return files_.OpenRead(file);
}

bool Program::OpenFile(const std::string& path, const FileBehaviour::Read& read) {
  return OpenChosen(path) && OpenRead(read());
}

void Program::TaskEdited(const ExerciseTexts& texts) { files_.TaskEdited(texts); }

bool Program::PointerPressed(double x, double y, double reach) {
  const bool on_point = drawing_.PointerPressed(x, y, reach);
  Changed(0);
  return on_point;
}

void Program::PointerMoved(double x, double y, bool button_held, Modifiers modifiers) {
  const PointerCursor before = drawing_.Cursor();
  drawing_.PointerMoved(x, y, button_held, modifiers);
  // A move over the drawing changes nothing else most of the time.
  if (drawing_.Cursor() != before) Changed(0);
}

bool Program::PointerReleased() {
  const bool ended = drawing_.PointerReleased();
  Changed(0);
  return ended;
}

void Program::DoubleClicked(double x, double y, Modifiers modifiers) {
  drawing_.DoubleClicked(x, y, modifiers);
  Changed(0);
}

bool Program::KeyPressed(DrawingKey key, Modifiers modifiers) {
  const bool taken = drawing_.KeyPressed(key, modifiers);
  Changed(0);
  return taken;
}

void Program::DrawingLeft() {
  drawing_.EndDrag();
  Changed(0);
}

void Program::DrawView(DrawingSurface& surface) const { spektralyse::DrawView(surface, view_); }

void Program::ShowWorkshopPage(int index) {
  if (workshop_.ShowPage(index)) Changed(kRedrawWorkshop);
}

void Program::WorkshopControlSet(std::string_view name, int value) {
  if (workshop_.ControlSet(name, value, session_.State())) Changed(kRedrawWorkshop);
}

bool Program::WorkshopControlTyped(std::string_view name, std::string_view text, bool finished) {
  const std::optional<PageControl> control = workshop_.ControlNamed(name);
  if (!control) return false;
  const std::string_view typed = Trimmed(text);
  std::optional<int> value = WholeNumberIn(typed, control->minimum, control->maximum);
  if (!value && control->special != nullptr && typed == control->special()) {
    value = control->minimum;
  }
  if (!value) {
    if (!finished) return false;
    if (!typed.empty()) {
      dialogs_.Show(DialogType::kError,
                    WorkshopValueRefusal(typed, control->minimum, control->maximum),
                    DialogButtons::kOk);
    }
    // The control shows its value again.
    Changed(kRedrawWorkshop);
    return false;
  }
  WorkshopControlSet(name, *value);
  return true;
}

void Program::WorkshopPointer(std::optional<CanvasPoint> at, bool pressed) {
  if (workshop_.PointerAt(at, pressed)) Changed(kRedrawWorkshop);
}

bool Program::WorkshopPlayFrame() {
  const bool playing = workshop_.PlayFrame(session_.State());
  Changed(kRedrawWorkshop);
  return playing;
}

void Program::WorkshopClosed() {
  const bool playing = workshop_.Playing();
  workshop_.Closed();
  if (playing) Changed(0);
}

std::unique_ptr<PageView> Program::ComputeWorkshopPage(int index, DrawingSurface& surface,
                                                       const WorkshopCanvas& canvas) {
  return workshop_.Compute(index, surface, session_.State(), canvas);
}

Frame Program::ComposeNow() {
  if (view_stale_) {
    view_ = ComputeView(session_.State());
    drawing_.Drawn(view_);
    view_stale_ = false;
    pending_ |= kRedrawView;
  }
  Frame frame = ComposeFrame(session_.State(), history_, drawing_, view_);
  frame.workshop = workshop_.Frame(session_.State());
  return frame;
}

Frame Program::TakeFrame() {
  Frame frame = ComposeNow();
  frame.refresh = std::exchange(pending_, 0u);
  return frame;
}

Frame Program::LookAtFrame() {
  Frame frame = ComposeNow();
  frame.refresh = pending_;
  return frame;
}

}  // namespace spektralyse
