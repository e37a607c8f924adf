#include "accessibility.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include "accessibility_texts.h"
#include "support_points.h"

namespace spektralyse {
namespace {

void Describe(QWidget* widget, const SpokenText& spoken) {
  if (widget == nullptr) return;
  widget->setAccessibleName(QString::fromStdString(spoken.name));
  widget->setAccessibleDescription(QString::fromStdString(spoken.description));
}

}  // namespace

void DescribeControlsForScreenReaders(QWidget& form) {
  for (const std::string& name : SpokenControlNames()) {
    Describe(form.findChild<QWidget*>(QString::fromStdString(name)), SpokenTextOf(name));
  }
  for (int k = 1; k <= kMaxSupportPoints; ++k) {
    const QString number = QString::number(k);
    Describe(form.findChild<QWidget*>(QStringLiteral("Et") + number), SpokenTimeEdit(k));
    Describe(form.findChild<QWidget*>(QStringLiteral("Eu") + number), SpokenVoltageEdit(k));
  }
  if (auto* scale = form.findChild<QGroupBox*>(QStringLiteral("RGlinear"))) {
    const QList<QRadioButton*> items = scale->findChildren<QRadioButton*>();
    for (qsizetype i = 0; i < items.size() && i < 2; ++i) {
      Describe(items[i], SpokenScaleItem(static_cast<int>(i)));
    }
  }
}

}  // namespace spektralyse
