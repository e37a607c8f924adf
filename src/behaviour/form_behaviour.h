#pragma once

// The form's behaviour, without a toolkit: which user event runs which
// session operation, in which order, with which message, question, focus
// and undo step. The desktop window and the web page both drive it: they
// turn their events into these calls, show the dialogs it asks for
// (MessageDialogs), move the focus where it says (FormFocus), and set
// their controls from ShowForm(session.State()) whenever the session
// reports a change. The rules themselves are the session's; this layer
// only puts them in sequence.
//
// A refused entry, for example, runs as:
//   EditLeft({kTime, 3}, "abc") -> Session::SetTimeFromText refuses ->
//   dialogs.Show(kError, "Ihre Eingabe   abc\r...") -> focus.FocusAndSelect(Et3)
// and the edit keeps its typed text for the user to correct.

#include <functional>
#include <optional>
#include <string>

#include "dialogs.h"
#include "edit_history.h"
#include "form_control.h"
#include "session.h"

namespace spektralyse {

// An edit of the panel that has the focus, and the text it holds now.
struct EditWithFocus {
  ControlId edit;
  std::string text;
};

// Where the form's behaviour puts the focus: into the control, its text
// selected (a refused entry, point 1 after a reset, u 1 after "Rechnen"
// refused a first voltage); and which edit has it.
class FormFocus {
 public:
  virtual ~FormFocus() = default;
  virtual void FocusAndSelect(ControlId control) = 0;
  // The edit (Et<k>, Eu<k>, Enstuetz) that has the focus; none where the
  // focus is elsewhere.
  virtual std::optional<EditWithFocus> FocusedEdit() const = 0;
};

class FormBehaviour {
 public:
  // Saves the exercise (the view's "Speichern", which may ask for a file
  // name); false where it was not saved.
  using Save = std::function<bool()>;

  // All four must outlive the behaviour.
  FormBehaviour(Session& session, MessageDialogs& dialogs, FormFocus& focus, EditHistory& history)
      : session_(session), dialogs_(dialogs), focus_(focus), history_(history) {}

  // An edit (Et<k>, Eu<k>, Enstuetz) left with the text it holds: the
  // entry is checked and stored as one undo step, or refused with its
  // message and the focus put back into the edit. Nothing runs while a
  // check runs already (the message box and the focus moved back leave
  // edits too) or while an undo or redo is applied. True where the entry
  // was taken or nothing ran.
  bool EditLeft(ControlId edit, const std::string& text);

  // A value typed into the edit with the focus and not yet checked (its
  // text differs from what the edit shows of the state) is checked as
  // leaving the edit checks it. Saving, closing, quitting, opening a file
  // and every action of the menu run this first, so that nothing typed is
  // left out; true where they may go on (nothing typed, or the entry taken).
  bool EndEdit();
  // Whether leaving now would lose anything: changes not saved, or a value
  // typed and not yet checked.
  bool UnsavedWork() const;

  // An item of a list chosen by the user: CBwahl (a preset, one undo
  // step), CB_T, CB_fmax, RGlinear (0 linear, 1 logarithmic).
  void ListChosen(Control list, int index);

  // "Rechnen": the points drawn, or the rule's message (and, for a first
  // voltage other than 0, the focus into Eu1). True where drawn.
  bool Compute();
  // "Alle Stützwerte zurücksetzen": asks, and on yes resets the points as
  // one undo step and puts the focus into Et1.
  void Reset();
  // "Invertieren", "B_sw" and "B_koeff".
  void Invert();
  void Monochrome();
  void TableButton();
  // "Info oben" and "Info unten": the theory text at the screen position
  // of each.
  void InfoUpper();
  void InfoLower();
  // "Bitmap ": asks whether to save the screen; false where the answer
  // was no (a dialog closed otherwise counts as yes, as it always did).
  bool BitmapWanted();
  // "Beenden": asks whether to quit, or, with unsaved changes, whether to
  // save them first (save runs on "Speichern"). True where the program
  // is to end. A typed value is ended first, as for closing.
  bool Quit(const Save& save);
  // The view is being closed another way (the window manager): only
  // unsaved changes are asked about. True where it may close.
  bool CloseAllowed(const Save& save);
  // Before unsaved changes would be lost: asks the question with save,
  // discard and cancel; true where they were saved or let go, and always
  // where nothing is unsaved.
  bool SettleUnsavedPoints(const std::string& question, const Save& save);

  // One step of the history back or forward, a typed value ended first.
  void Undo();
  void Redo();

 private:
  // The edit with the focus where its text is not what it shows of the state.
  std::optional<EditWithFocus> TypedEdit() const;

  Session& session_;
  MessageDialogs& dialogs_;
  FormFocus& focus_;
  EditHistory& history_;
  // Set while an exit check runs (see EditLeft).
  bool exit_check_running_ = false;
};

}  // namespace spektralyse
