#include "list_texts.h"

#include "form_texts.h"

namespace spektralyse {

QString PresetName(int index) { return QString::fromStdString(PresetItem(index)); }

QString PeriodItemText(int choice) { return QString::fromStdString(PeriodItem(choice)); }

QString FrequencyItemText(int range) { return QString::fromStdString(FrequencyItem(range)); }

QString ScaleItemText(int item) { return QString::fromStdString(ScaleItem(item)); }

}  // namespace spektralyse
