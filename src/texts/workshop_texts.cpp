#include "workshop_texts.h"

#include "workshop_control_texts.h"

namespace spektralyse {

QString WorkshopWindowTitle() { return QString::fromStdString(WorkshopTitle()); }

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
