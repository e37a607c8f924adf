#include "message_dialogs.h"

#include "window_texts.h"

namespace spektralyse {

QString DialogCaption(DialogType type) {
  switch (type) {
    case DialogType::kError:
      return ErrorCaption();
    case DialogType::kWarning:
      return WarningCaption();
    case DialogType::kInformation:
      return InformationCaption();
    case DialogType::kConfirmation:
      return ConfirmationCaption();
  }
  return {};
}

}  // namespace spektralyse
