#pragma once

// The program behind both faces, without a toolkit: one session, one undo
// history, the form's, the drawing's and the files' behaviours over them,
// and the rules that cross them. The desktop window and the web page send
// it the user's commands, answer the questions it asks through their
// ports, and show the frame it composes:
//
//   face event -> Program command -> behaviours -> session -> changes
//   face <- TakeFrame(): controls, table, caption, actions, cursor, mark,
//           what to draw again; DrawView(surface) draws the view computed
//
// The rules that cross the behaviours live here: a drag ends before undo,
// redo, a file opened or saved, a menu, an action or the drawing losing the
// keys; a value typed and not yet checked is checked before an action; a
// file is asked about (unsaved points first) before it is read; and which
// change draws what again.

#include <functional>
#include <string>
#include <string_view>

#include "actions.h"
#include "dialogs.h"
#include "drawing_behaviour.h"
#include "drawing_surface.h"
#include "edit_history.h"
#include "file_behaviour.h"
#include "form_behaviour.h"
#include "frame.h"
#include "language.h"
#include "opened_file.h"
#include "session.h"
#include "view.h"
#include "workshop_controller.h"

namespace spektralyse {

// What a face provides: its dialogs, its focus, its drawing's focus, hints
// and announcements, and its way of writing files. Each face implements
// them; the browser's differ where it really does (its own dialogs, saving
// as a download).
struct FacePorts {
  MessageDialogs& dialogs;
  FormFocus& focus;
  DrawingView& drawing;
  ExerciseFiles& files;
};

// What a face is to do after a command, beyond showing the frame.
enum class FaceRequest {
  kNone,
  kSaveScreenImage,   // "Bitmap " answered yes: the face saves its picture
  kQuit,              // the program is to end
  kChooseFileToOpen,  // the face's file chooser, then OpenChosen and OpenRead
  kShowWorkshop,      // the workshop shown and raised
  kLanguageChanged,   // every text anew; the face remembers the choice
};

class Program {
 public:
  // The ports must outlive the program. It starts as every run starts, or
  // from a state another run reached, which counts as saved.
  explicit Program(const FacePorts& ports, SessionState start = Session().State(),
                   EditHistory::Clock clock = std::chrono::steady_clock::now);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The session itself, for a renderer or a test that sets a state
  // directly; a face changes it through the commands alone.
  Session& session() { return session_; }
  const Session& session() const { return session_; }
  const SessionState& State() const { return session_.State(); }
  EditHistory& History() { return history_; }
  const EditHistory& History() const { return history_; }
  // Called after every change a frame would show (the session's, the
  // history's, the drawing's); a face that shows frames as they come
  // listens here, one that shows one after each command need not.
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

  // The form's controls by object name: an edit left with its text (true
  // where the entry was taken or nothing ran), an item of a list or of the
  // scale chosen by the user, a button clicked.
  bool EditLeft(std::string_view name, const std::string& text);
  void ListChosen(std::string_view name, int index);
  FaceRequest Click(std::string_view name);
  // A value typed and not yet checked, checked before an action of the
  // face's own; false where it was refused.
  bool EndEdit();
  bool UnsavedWork() const { return form_.UnsavedWork(); }
  // The face is being closed another way (the window manager, the tab):
  // unsaved points are asked about. True where it may close.
  bool CloseAllowed();

  // An action of the menu or the keys; disabled ones do nothing.
  FaceRequest Trigger(Action action);

  // A file to open (chosen, dropped, named on the command line): unsaved
  // points are asked about first; true where the face is to read it and
  // hand it to OpenRead. OpenFile does both for a file read at once.
  bool OpenChosen(const std::string& path);
  bool OpenRead(const FileForOpening& file);
  bool OpenFile(const std::string& path, const FileBehaviour::Read& read);
  // The task edited in a dialog that answers later (the browser's own):
  // stored as one step.
  void TaskEdited(const ExerciseTexts& texts);

  // The drawing's pointer and keys, in its logical pixels (see
  // DrawingBehaviour). DrawingLeft: the drawing lost the keys or a menu
  // opened over it.
  // A press grabs the nearest point within a mouse's reach, or within reach
  // (in the drawing's pixels) where that is more: a finger's.
  bool PointerPressed(double x, double y, double reach = 0.0);
  void PointerMoved(double x, double y, bool button_held, Modifiers modifiers);
  bool PointerReleased();
  void DoubleClicked(double x, double y, Modifiers modifiers);
  bool KeyPressed(DrawingKey key, Modifiers modifiers);
  void DrawingLeft();
  int SelectedPoint() const { return drawing_.SelectedPoint(); }
  bool Dragging() const { return drawing_.Dragging(); }

  // The workshop: a page shown, a control of a page set (a slider's
  // position, a spin box's number, a radio button chosen or a button
  // pressed: 1), the pointer over the shown page's picture (none: gone from
  // it), one frame of playing (false once nothing plays), the workshop
  // closed; and a page's view for a canvas, measured on the surface it is
  // to be drawn on.
  void ShowWorkshopPage(int index);
  void WorkshopControlSet(std::string_view name, int value);
  // A value typed into a control of a page (a face whose spin boxes take
  // any text): taken where it is a whole number of the control's range (or
  // its special text, "keine"). Once the typing is finished (Enter, the
  // focus gone), anything else but nothing is refused with a message; an
  // empty box shows its value again.
  bool WorkshopControlTyped(std::string_view name, std::string_view text, bool finished);
  void WorkshopPointer(std::optional<CanvasPoint> at, bool pressed);
  bool WorkshopPlayFrame();
  void WorkshopClosed();
  std::unique_ptr<PageView> ComputeWorkshopPage(int index, DrawingSurface& surface,
                                                const WorkshopCanvas& canvas);
  const WorkshopController& Workshop() const { return workshop_; }

  // The frame as things are now, with what is to be drawn again since the
  // frame taken before; the view is computed here when the plots changed.
  // Looking at it leaves what is to be drawn again for the next to take.
  Frame TakeFrame();
  Frame LookAtFrame();
  // Draws the view computed last onto the surface.
  void DrawView(DrawingSurface& surface) const;
  const View& CurrentView() const { return view_; }

 private:
  void Changed(unsigned refresh);
  Frame ComposeNow();
  FaceRequest SpeakLanguage(Language language);

  MessageDialogs& dialogs_;
  Session session_;
  EditHistory history_;
  FormBehaviour form_;
  FileBehaviour files_;
  DrawingBehaviour drawing_;
  WorkshopController workshop_;
  int subscription_ = 0;
  std::function<void()> listener_;
  // What is to be shown and drawn again since the last frame.
  unsigned pending_ = kShowPoints;
  bool view_stale_ = true;
  View view_;
};

}  // namespace spektralyse
