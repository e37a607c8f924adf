#include "workshop_texts.h"

#include "workshop_control_texts.h"

namespace spektralyse {

QString WorkshopWindowTitle() { return QString::fromStdString(WorkshopTitle()); }

QString WorkshopPageName(WorkshopPage page) { return QString::fromStdString(WorkshopTab(page)); }

QString OrderLabel() { return QString::fromStdString(WorkshopOrderLabel()); }

QString HarmonicLabel() { return QString::fromStdString(WorkshopHarmonicLabel()); }

QString NoHarmonicText() { return QString::fromStdString(WorkshopNoHarmonic()); }

QString LinePeriodLabel() { return QString::fromStdString(WorkshopPeriodLabel()); }

QString LinePeriodValueText(long double period) {
  return QString::fromStdString(WorkshopPeriodValue(period));
}

QString PlayButtonText(bool playing) { return QString::fromStdString(WorkshopPlayText(playing)); }

QString LinesTimesPeriodText() { return QString::fromStdString(WorkshopLinesTimesPeriod()); }

QString LinesAloneText() { return QString::fromStdString(WorkshopLinesAlone()); }

WorkshopSpokenText WorkshopSpokenTextOf(const QString& object_name) {
  const WorkshopSpoken spoken = WorkshopSpokenOf(object_name.toStdString());
  return {QString::fromStdString(spoken.name), QString::fromStdString(spoken.description)};
}

QStringList WorkshopSpokenControlNames() {
  QStringList names;
  for (const std::string& name : WorkshopSpokenNames()) names << QString::fromStdString(name);
  return names;
}

}  // namespace spektralyse
