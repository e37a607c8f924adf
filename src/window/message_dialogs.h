#pragma once

// The modal message dialogs of the window, behind an interface so that the
// handlers can be driven without a person answering them. Texts use '\r' as
// line break, as the messages are assembled; only the display turns it into
// a real line break.

#include <QString>
#include <string>

namespace spektralyse {

enum class DialogType { kError, kWarning, kInformation, kConfirmation };
enum class DialogButtons { kOk, kYesNo, kSaveDiscardCancel };
enum class DialogAnswer { kOk, kYes, kNo, kClosed, kSave, kDiscard, kCancel };

// "Fehler", "Warnung", "Informationen" or "Bestätigen".
QString DialogCaption(DialogType type);

class MessageDialogs {
 public:
  virtual ~MessageDialogs() = default;
  // Shows a modal dialog in the platform's place for it and returns the answer.
  virtual DialogAnswer Show(DialogType type, const std::string& text, DialogButtons buttons) = 0;
  // The same with the dialog's top-left corner at the screen position (x, y).
  virtual DialogAnswer ShowAt(int x, int y, DialogType type, const std::string& text,
                              DialogButtons buttons) = 0;
};

}  // namespace spektralyse
