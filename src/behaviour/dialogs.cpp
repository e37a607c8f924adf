#include "dialogs.h"

#include "control_texts.h"

namespace spektralyse {

std::string DialogCaptionText(DialogType type) {
  switch (type) {
    case DialogType::kError:
      return ErrorCaptionText();
    case DialogType::kWarning:
      return WarningCaptionText();
    case DialogType::kInformation:
      return InformationCaptionText();
    case DialogType::kConfirmation:
      break;
  }
  return ConfirmationCaptionText();
}

}  // namespace spektralyse
