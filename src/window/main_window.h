#pragma once

// The program's one window (object name "Form1"), a view of the session.
//
// The window shows the session's state in its controls, turns the user's
// events into calls of the form's behaviour (form_behaviour.h), which runs
// the session's operations and shows the messages of their verdicts, and
// repaints its drawing from the view the state gives:
//
//   user event -> FormBehaviour -> Session operation -> verdict (a message)
//   change -> ShowForm(state) -> controls; ComputeView(state) -> DrawView
//
// The drawing goes into an off-screen image of the client area (canvas_),
// which paintEvent only copies, so an uncovered window shows its plots again.
//
// The handlers live in files by job: main_window.cpp (start-up, the choices,
// showing the session and the drawing), form_layout.cpp (the controls),
// support_panel.cpp (the input panel), entry_checks.cpp (typed values),
// display_toggles.cpp (colours and the table) and window_commands.cpp
// (screen image, theory text, quitting).

#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "coalesced_call.h"
#include "drawing_behaviour.h"
#include "edit_history.h"
#include "file_behaviour.h"
#include "file_dialogs.h"
#include "form_behaviour.h"
#include "form_shown.h"
#include "language.h"
#include "message_dialogs.h"
#include "qimage_surface.h"
#include "screen_access.h"
#include "session.h"
#include "text_bindings.h"
#include "view.h"

class QAction;
class QMenu;
class QPainter;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QTableWidget;

namespace spektralyse {

class EntryEdit;

class MainWindow final : public QWidget,
                         private FormFocus,
                         private ExerciseFiles,
                         private DrawingView {
  Q_OBJECT

 public:
  // Runs the start-up, which shows the window with the session's state.
  // Screen images go into bitmap_folder, the working directory unless told
  // otherwise. Files are chosen with the toolkit's dialogs unless other ones
  // are given. The session must outlive the window.
  MainWindow(Session& session, MessageDialogs& dialogs, const ScreenAccess& screen,
             QString bitmap_folder = QStringLiteral("."), FileDialogs* file_dialogs = nullptr,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  const Session& session() const { return session_; }
  // The view of the last drawing and its canvas.
  const View& CurrentView() const { return view_; }
  const SupportPoints& Points() const { return session_.State().points; }
  const DisplaySettings& Settings() const { return view_.settings; }
  const ColorScheme& Scheme() const { return view_.scheme; }
  const QImage& Canvas() const { return canvas_; }

  // "Bitmap ": the whole screen into the next free numbered file.
  void SaveScreenImage();

  // An exercise or measured points, as from the command line, the open
  // dialog or a drop: after a question if changed points would be lost;
  // a refusal is shown, and the task of an exercise once it is open.
  void OpenFileAsked(const QString& path);
  // The file the state belongs to (empty without one).
  QString CurrentFile() const { return QString::fromStdString(session_.State().file.path); }
  // The menu's entries: open, save, save as.
  QAction* OpenAction() const { return open_action_; }
  QAction* SaveAction() const { return save_action_; }
  QAction* SaveAsAction() const { return save_as_action_; }
  // The menu's "Deutsch" and "English".
  QAction* LanguageAction(Language language) const;

  // Undo and redo of the changes to the pulse, and the saved state.
  EditHistory& History() { return history_; }
  // The support point chosen on the drawing (0: none), and how many
  // drawings the window has made (a drag draws at most once per event
  // loop round, however many pointer moves it gets).
  int SelectedPoint() const { return drawing_.SelectedPoint(); }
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
  void StartUp();
  // Puts the action into the window with its keys and returns it.
  QAction* AddWindowAction(QAction* action, const QList<QKeySequence>& keys);
  bool ScreenIs96Dpi() const;
  void BuildControls();
  void BuildPanel();
  void BuildPlotControls();
  void SetTabOrder();
  void ConnectHandlers();
  void ConnectEdit(EntryEdit* edit, ControlId id);

  // The session shown: controls, table and drawing, as far as changed.
  void ShowSession(unsigned changes);
  void ShowChoices(const FormShown& shown);
  void ShowPoints(const FormShown& shown);
  void ShowTable(const FormShown& shown);
  void ApplyWindowColors(const FormShown& shown);
  void Redraw();

  // The input panel.
  void EditClicked(EntryEdit* edit);
  void EnterPressed();
  void FocusAndSelect(ControlId control) override;
  std::optional<EditWithFocus> FocusedEdit() const override;
  // A typed value or count, checked when its edit is left.
  void EditLeft(EntryEdit* edit, ControlId id);

  // Quitting.
  void QuitClicked();

  // Shaping the pulse on the drawing (drawing_behaviour.h): the window
  // hands its events on and shows the cursor, hints and the mark.
  void BuildEditingActions();
  // Ends a drag as one undo step (nothing without a drag).
  void EndDrag();
  // After each event the drawing's behaviour took: a drag's last moves
  // drawn once it has ended, and the cursor it wants.
  void ShowDrawingState();
  bool TakeFocus() override;
  void ReturnFocus() override;
  void ShowHint(const std::string& hint, std::optional<CanvasPoint> at) override;
  void Announce(const std::string& text) override;
  void SelectionChanged() override;
  void DrawSelection(QPainter& painter) const;

  // Files: the menu's entries, and choosing and writing the file the
  // exercise is saved to (ExerciseFiles, for files_).
  void BuildFileActions();
  void OpenChosenFile();
  std::string ChooseSaveName(const std::string& suggested) override;
  std::string Write(const std::string& path, const std::string& text) override;
  void ShowCaption();
  // What shows the exercise's texts: the caption's title, the menu's entry.
  void ShowTexts();

  // The workshop beside the window.
  void BuildWorkshopAction();

  // The menu's choice of language.
  void BuildLanguageActions();
  QMenu* LanguageMenu(QMenu& parent);

  Session& session_;
  MessageDialogs& dialogs_;
  const ScreenAccess& screen_;
  const QString bitmap_folder_;
  QtFileDialogs own_file_dialogs_;
  FileDialogs& file_dialogs_;
  QAction* open_action_ = nullptr;
  QAction* save_action_ = nullptr;
  QAction* save_as_action_ = nullptr;
  QAction* show_task_action_ = nullptr;
  QAction* edit_task_action_ = nullptr;

  EditHistory history_;
  FormBehaviour form_;
  FileBehaviour files_;
  DrawingBehaviour drawing_;
  // Where the focus was before the drawing took it.
  QPointer<QWidget> focus_taken_from_;
  // Every text of the controls and actions, for a change of language.
  TextBindings texts_;
  std::array<QAction*, 2> language_actions_{};
  int subscription_ = 0;
  // Set once "Beenden" has asked its question: closing asks nothing more.
  bool quit_settled_ = false;
  CoalescedCall scheduled_redraw_{this, [this] { Redraw(); }};
  long redraw_count_ = 0;
  QAction* undo_action_ = nullptr;
  QAction* redo_action_ = nullptr;
  QAction* edit_action_ = nullptr;
  QAction* workshop_action_ = nullptr;
  View view_;
  QImage canvas_;
  QImageSurface surface_;
  // Set while the window shows a change of the session (see ShowSession).
  bool showing_session_ = false;

  QFrame* PStuetz_ = nullptr;
  std::array<EntryEdit*, kMaxSupportPoints + 1> Et_{};  // 1-based, as the points
  std::array<EntryEdit*, kMaxSupportPoints + 1> Eu_{};
  EntryEdit* Enstuetz_ = nullptr;
  QComboBox* CBwahl_ = nullptr;
  QComboBox* CB_T_ = nullptr;
  QComboBox* CB_fmax_ = nullptr;
  QGroupBox* RGlinear_ = nullptr;
  QButtonGroup* RGlinear_items_ = nullptr;
  QTableWidget* SG_koeff_ = nullptr;
  QPushButton* Bstuetzreset_ = nullptr;
  QPushButton* B_info_oben_ = nullptr;
  QPushButton* Bhintergrund_ = nullptr;
  QPushButton* B_sw_ = nullptr;
  QPushButton* B_info_unten_ = nullptr;
  QPushButton* Bstuetzende_ = nullptr;
  QPushButton* B_koeff_ = nullptr;
  QPushButton* Bdruck_ = nullptr;
  QPushButton* Bende_ = nullptr;
};

}  // namespace spektralyse
