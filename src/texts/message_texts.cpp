#include "message_texts.h"

#include "translation.h"
#include "verdict_texts.h"

namespace spektralyse {

QString ConsistencyMessage(const ConsistencyVerdict& verdict) {
  return QString::fromStdString(ConsistencyText(verdict));
}

QString EntryMessage(EntryProblem problem, EntryKind kind, const QString& text) {
  return QString::fromStdString(EntryText(problem, kind, text.toStdString()));
}

}  // namespace spektralyse
