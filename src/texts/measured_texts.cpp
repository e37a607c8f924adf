#include "measured_texts.h"

namespace spektralyse {

QString MeasuredChangesQuestion(const QString& file_name, const MeasuredChanges& changes) {
  return QString::fromStdString(MeasuredChangesQuestion(file_name.toStdString(), changes));
}

QString MeasuredChangesRefusal(const QString& file_name, const MeasuredChanges& changes) {
  return QString::fromStdString(MeasuredChangesRefusal(file_name.toStdString(), changes));
}

}  // namespace spektralyse
