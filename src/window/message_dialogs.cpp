#include "message_dialogs.h"

namespace spektralyse {

QString DialogCaption(DialogType type) { return QString::fromStdString(DialogCaptionText(type)); }

}  // namespace spektralyse
