// What a screen reader announces for the window's controls.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>

#include "window_fixture.h"

namespace spektralyse {
namespace {

QString Spoken(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
  return control ? control->text(text) : QString();
}

TEST_F(WindowTest, EveryEditComboBoxAndButtonIsNamedAndDescribed) {
  QList<QWidget*> controls;
  for (QWidget* widget : form_->findChildren<QWidget*>()) {
    // The grid's own corner button is hidden with its headers.
    if (qobject_cast<QAbstractItemView*>(widget->parent())) continue;
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
        qobject_cast<QAbstractButton*>(widget)) {
      controls << widget;
    }
  }
  // 41 edits, 3 combo boxes, 9 buttons, 2 radio buttons
  ASSERT_EQ(controls.size(), 55);
  for (QWidget* widget : controls) {
    SCOPED_TRACE(widget->objectName().toStdString());
    EXPECT_FALSE(Spoken(widget, QAccessible::Name).trimmed().isEmpty());
    EXPECT_FALSE(Spoken(widget, QAccessible::Description).trimmed().isEmpty());
  }
}

TEST_F(WindowTest, PointEditsAndCaptionlessButtonsSayWhatTheyAre) {
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(Spoken(Edit(qPrintable(QStringLiteral("Et%1").arg(k))), QAccessible::Name),
              QStringLiteral("t %1").arg(k));
    EXPECT_EQ(Spoken(Edit(qPrintable(QStringLiteral("Eu%1").arg(k))), QAccessible::Name),
              QStringLiteral("u %1").arg(k));
  }
  EXPECT_EQ(Spoken(Button("B_sw"), QAccessible::Name), QStringLiteral("Schwarz-Weiß umschalten"));
  EXPECT_EQ(Spoken(Button("B_koeff"), QAccessible::Name),
            QStringLiteral("Koeffiziententabelle ein/aus"));
  EXPECT_EQ(Spoken(Edit("Enstuetz"), QAccessible::Name), QStringLiteral("Zahl der Stützstellen"));
}

}  // namespace
}  // namespace spektralyse
