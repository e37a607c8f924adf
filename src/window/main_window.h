#pragma once

// The program's one window (object name "Form1"), the desktop's face of the
// program (program.h).
//
// The window builds its controls from the form's description, hands every
// user event to the program, answers its questions through its ports (the
// message dialogs, the focus, the drawing's focus and hints, the files) and
// shows the frame the program composes after each change:
//
//   user event -> Program command -> ... -> change -> TakeFrame() ->
//   controls, table, caption, actions, cursor; DrawView onto the canvas
//
// The drawing goes into an off-screen image of the client area (canvas_),
// which paintEvent only copies, so an uncovered window shows its plots again.
//
// The work lives in files by job: main_window.cpp (start-up, showing the
// frame, the drawing), form_widgets.cpp (the controls built from their
// description), panel_focus.cpp (the edits' focus and checks),
// window_actions.cpp (the menu, the keys, files, the workshop, the
// language), window_point_editing.cpp (the drawing's pointer and keys) and
// window_commands.cpp (screen image, quitting).

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "coalesced_call.h"
#include "file_dialogs.h"
#include "form_description.h"
#include "language.h"
#include "message_dialogs.h"
#include "program.h"
#include "qimage_surface.h"
#include "screen_access.h"

class QAction;
class QMenu;
class QPainter;
class QButtonGroup;
class QGroupBox;
class QTableWidget;

namespace spektralyse {

class EntryEdit;

class MainWindow final : public QWidget,
                         private FormFocus,
                         private ExerciseFiles,
                         private DrawingView {
  Q_OBJECT

 public:
  // Runs the start-up, which shows the window with the program's state.
  // Screen images go into bitmap_folder, the working directory unless told
  // otherwise. Files are chosen with the toolkit's dialogs unless other ones
  // are given.
  MainWindow(MessageDialogs& dialogs, const ScreenAccess& screen,
             QString bitmap_folder = QStringLiteral("."), FileDialogs* file_dialogs = nullptr,
             QWidget* parent = nullptr);
  // A window that starts from a state another run reached (a picture of it).
  MainWindow(SessionState start, MessageDialogs& dialogs, const ScreenAccess& screen);
  ~MainWindow() override;

  Program& program() { return program_; }
  Session& session() { return program_.session(); }
  // The view of the last drawing and its canvas.
  const View& CurrentView() const { return program_.CurrentView(); }
  const SupportPoints& Points() const { return program_.State().points; }
  const DisplaySettings& Settings() const { return CurrentView().settings; }
  const ColorScheme& Scheme() const { return CurrentView().scheme; }
  const QImage& Canvas() const { return canvas_; }

  // "Bitmap ": asks, then saves the whole screen into the next free
  // numbered file.
  void SaveScreenImage();

  // An exercise or measured points, as from the command line, the open
  // dialog or a drop: after a question if changed points would be lost;
  // a refusal is shown, and the task of an exercise once it is open.
  void OpenFileAsked(const QString& path);
  // The menu's "Deutsch" and "English".
  QAction* LanguageAction(Language language) const;

  // Undo and redo of the changes to the pulse, and the saved state.
  EditHistory& History() { return program_.History(); }
  // The support point chosen on the drawing (0: none), and how many
  // drawings the window has made (a drag draws at most once per event
  // loop round, however many pointer moves it gets).
  int SelectedPoint() const { return program_.SelectedPoint(); }
  long RedrawCount() const { return redraw_count_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  MainWindow(SessionState start, MessageDialogs& dialogs, const ScreenAccess& screen,
             QString bitmap_folder, FileDialogs* file_dialogs, QWidget* parent);
  void StartUp();
  bool ScreenIs96Dpi() const;

  // form_widgets.cpp: the controls from their description, their texts in
  // the language spoken, and their events handed to the program.
  void BuildControls();
  QWidget* BuildControl(const ControlDescription& control, QWidget* parent);
  void BuildTable(QTableWidget& table);
  void SetTabOrder();
  void ShowControlTexts();
  QWidget* ControlWidget(const std::string& name) const;

  // main_window.cpp: the frame shown, as far as it changed.
  void ShowFrameNow();
  void ShowFrame(const Frame& frame);
  void ShowControl(const ControlState& state);
  void ShowTable(const Frame& frame);
  void ShowCursor(PointerCursor cursor);
  void Redraw();

  // panel_focus.cpp: the input panel's edits.
  void EditClicked(EntryEdit* edit);
  void EnterPressed();
  void EditLeft(EntryEdit* edit);
  void FocusAndSelect(ControlId control) override;
  std::optional<EditWithFocus> FocusedEdit() const override;

  // window_actions.cpp: the menu's actions and their keys, and what the
  // program asks of the window after a command.
  void BuildActions();
  void ShowActions(const Frame& frame);
  void Trigger(Action action);
  void Do(FaceRequest request);
  void OpenChosenFile();
  std::string ChooseSaveName(const std::string& suggested) override;
  std::string Write(const std::string& path, const std::string& text) override;

  // window_point_editing.cpp: the drawing's ports.
  bool TakeFocus() override;
  void ReturnFocus() override;
  void ShowHint(const std::string& hint, std::optional<CanvasPoint> at) override;
  void Announce(const std::string& text) override;
  void SelectionChanged() override;
  void DrawSelection(QPainter& painter) const;

  // window_commands.cpp
  void WriteScreenImage();

  MessageDialogs& dialogs_;
  const ScreenAccess& screen_;
  const QString bitmap_folder_;
  QtFileDialogs own_file_dialogs_;
  FileDialogs& file_dialogs_;
  Program program_;

  // The controls by object name, and the scale's items.
  std::map<std::string, QWidget*, std::less<>> controls_;
  QButtonGroup* scale_items_ = nullptr;
  std::map<Action, QAction*> actions_;
  // The frame shown last.
  Frame shown_;
  // Where the focus was before the drawing took it.
  QPointer<QWidget> focus_taken_from_;
  // Set once "Beenden" has asked its question: closing asks nothing more.
  bool quit_settled_ = false;
  // While dragging, a frame is shown once per round of the event loop.
  CoalescedCall scheduled_frame_{this, [this] { ShowFrameNow(); }};
  long redraw_count_ = 0;
  QImage canvas_;
  QImageSurface surface_;
  // Set while the window shows a frame (see ShowFrame).
  bool showing_frame_ = false;
};

}  // namespace spektralyse
