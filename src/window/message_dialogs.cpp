#include "message_dialogs.h"

namespace spektralyse {

std::string_view DialogCaption(DialogType type) {
  switch (type) {
    case DialogType::kError:
      return "Fehler";
    case DialogType::kWarning:
      return "Warnung";
    case DialogType::kInformation:
      return "Informationen";
    case DialogType::kConfirmation:
      return "Bestätigen";
  }
  return {};
}

}  // namespace spektralyse
