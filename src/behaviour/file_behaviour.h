#pragma once

// Opening and saving files and the exercise's task, without a toolkit: the
// sequence of questions, undo steps and messages the desktop window and
// the web page both run. The view reads the file and writes it; which
// name to save under, what is asked first and what is shown afterwards
// are decided here.
//
// Opening measured points that need changes, for example, runs as:
//   OpenFile("messung.csv", read) -> unsaved points? ask to save them ->
//   read() -> dialogs.Show(kConfirmation, "Die Messwerte »messung.csv«
//   lassen sich nur geändert öffnen: ...", kYesNo) -> on yes the points
//   opened as one undo step "Datei öffnen"

#include <functional>
#include <string>

#include "dialogs.h"
#include "edit_history.h"
#include "form_behaviour.h"
#include "opened_file.h"
#include "saved_exercise.h"
#include "session.h"

namespace spektralyse {

// The view's part of saving: choosing a file and writing it.
class ExerciseFiles {
 public:
  virtual ~ExerciseFiles() = default;
  // The file to save the exercise to, starting at suggested (empty: no
  // suggestion); empty where the user cancelled. The desktop's dialog
  // asks before it names an existing file.
  virtual std::string ChooseSaveName(const std::string& suggested) = 0;
  // Writes text as the file at path, completely or not at all (the
  // browser: offers it as a download); the German message of a failure,
  // or an empty string.
  virtual std::string Write(const std::string& path, const std::string& text) = 0;
};

class FileBehaviour {
 public:
  // Reads the file once the user let go of unsaved points.
  using Read = std::function<FileForOpening()>;

  // All five must outlive the behaviour.
  FileBehaviour(Session& session, FormBehaviour& form, MessageDialogs& dialogs,
                EditHistory& history, ExerciseFiles& files)
      : session_(session), form_(form), dialogs_(dialogs), history_(history), files_(files) {}

  // An exercise or measured points, from the command line, the open
  // dialog or a drop: first, points changed and not saved are asked about
  // (save, discard, cancel; save runs Save()); then read() reads the file;
  // of measured points, the column (of several) and the part (of a long or
  // periodic record) are asked for, and those that open only changed are
  // asked about with every change named; the file is opened as one undo step, or its refusal
  // shown; an exercise with a task shows it. True where it was opened.
  bool OpenFile(const std::string& path, const Read& read);
  // The same for a file read already.
  bool OpenFile(const FileForOpening& file);
  // The two halves of OpenFile, for a face that reads between them (the
  // browser reads a file while the program waits): the questions before
  // reading, true where the file is to be read; then the file read.
  bool SettleBeforeOpening(const std::string& path);
  bool OpenRead(const FileForOpening& file);

  // "Aufgabe anzeigen": the title and task in their dialog.
  void ShowTask();
  // "Aufgabe bearbeiten …": the title and task edited in their dialog,
  // stored as one undo step unless cancelled. A dialog that answers later
  // (the browser's own) hands its answer to TaskEdited.
  void EditTask();
  void TaskEdited(const ExerciseTexts& texts);

  // "Speichern": to the exercise's own file; measured points, or a session
  // without a file, go through SaveAs(), so that measured points are never
  // saved over the file they came from. True where saved.
  bool Save();
  // "Speichern unter …": the name chosen starting from SuggestedSaveName,
  // then saved there. False where cancelled or not saved.
  bool SaveAs();
  // The save of the questions about unsaved points (FormBehaviour::Quit,
  // CloseAllowed): Save().
  FormBehaviour::Save SaveAsked() {
    return [this] { return Save(); };
  }

 private:
  // Whether the state can be saved at all: a typed value ended first, and
  // points that break the rules refused with their message.
  bool Savable();
  // Saves under path; a failure or refusal is shown. True where saved.
  bool SaveTo(const std::string& path);

  Session& session_;
  FormBehaviour& form_;
  MessageDialogs& dialogs_;
  EditHistory& history_;
  ExerciseFiles& files_;
};

}  // namespace spektralyse
