#include "accessibility.h"

#include <QString>
#include <QWidget>

#include "form_description.h"

namespace spektralyse {

void DescribeControlsForScreenReaders(QWidget& form) {
  for (const auto& [name, spoken] : FormSpokenTexts()) {
    auto* widget = form.findChild<QWidget*>(QString::fromStdString(name));
    if (widget == nullptr) continue;
    widget->setAccessibleName(QString::fromStdString(spoken.name));
    widget->setAccessibleDescription(QString::fromStdString(spoken.description));
  }
}

}  // namespace spektralyse
