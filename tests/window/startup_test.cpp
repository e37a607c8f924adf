// The window as it stands after the start-up.

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

#include "window_fixture.h"
#include "window_placement.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

struct ControlCase {
  const char* name;
  QRect geometry;  // inside its parent
  const char* text;
  int font_height;
};

TEST_F(WindowTest, ControlsStandAtTheirPlaces) {
  const ControlCase cases[] = {
      {"PStuetz", {0, 0, 195, 714}, nullptr, 12},
      {"Label3", {16, 6, -1, -1}, "Stützstellen für U ( t )", 13},
      {"Label18", {50, 20, -1, -1}, "t / s", 13},
      {"Label19", {125, 20, -1, -1}, "U ( t ) / V", 13},
      {"Et1", {36, 38, 55, 23}, nullptr, 12},
      {"Eu1", {130, 38, 55, 23}, nullptr, 12},
      {"Et20", {36, 494, 55, 23}, nullptr, 12},
      {"Eu20", {130, 494, 55, 23}, nullptr, 12},
      {"Bstuetzreset", {3, 522, 185, 25}, "Alle Stützwerte zurücksetzen", 12},
      {"Label44", {8, 555, -1, -1}, "Zahl der Stützstellen :", 12},
      {"Enstuetz", {135, 552, 50, 23}, nullptr, 12},
      {"Label45", {8, 580, -1, -1}, "Wahl der Zeitfunktion  U ( t )", 13},
      {"CBwahl", {4, 598, 185, 23}, nullptr, 12},
      {"B_info_oben", {4, 628, 85, 22}, "Info oben", 12},
      {"Bhintergrund", {100, 628, 77, 22}, "Invertieren", 12},
      {"B_sw", {180, 628, 5, 22}, "", 12},
      {"B_info_unten", {4, 656, 85, 22}, "Info unten", 12},
      {"Bstuetzende", {100, 656, 77, 22}, "Rechnen", 12},
      {"B_koeff", {180, 656, 5, 22}, "", 12},
      {"Bdruck", {4, 685, 85, 22}, "Bitmap ", 12},
      {"Bende", {100, 685, 85, 22}, "Beenden", 12},
      {"RGlinear", {735, 54, 245, 30}, nullptr, 11},
      {"CB_T", {575, 362, 60, 22}, nullptr, 11},
      {"CB_fmax", {900, 362, 110, 22}, nullptr, 11},
      {"SG_koeff", {194, 0, 823, 359}, nullptr, 12},
  };
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* widget = Child(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->pos(), c.geometry.topLeft());
    if (c.geometry.width() > 0) {
      EXPECT_EQ(widget->size(), c.geometry.size());
    }
    EXPECT_EQ(widget->font().pixelSize(), c.font_height);
    if (c.text == nullptr) continue;
    const QString expected = QString::fromUtf8(c.text);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->text(), expected);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      EXPECT_EQ(button->text(), expected);
    }
  }
}

TEST_F(WindowTest, RowLabelsOfThePanel) {
  const auto labels = Child("PStuetz")->findChildren<QLabel*>();
  auto label_at = [&](const QString& text) -> QLabel* {
    for (QLabel* label : labels)
      if (label->text() == text) return label;
    return nullptr;
  };
  struct Row {
    const char* time_text;
    const char* voltage_text;
    int time_left, voltage_left, top;
  };
  for (const Row& row : {Row{"t 1 = ", "u 1 =", 11, 100, 42}, Row{"t 5 =", "u 5 =", 11, 100, 136},
                         Row{"t 10 =", "u 10 =", 6, 95, 256}, Row{"t 15 =", "u 15 =", 6, 95, 378},
                         Row{"t 20 =", "u 20 =", 6, 95, 496}}) {
    SCOPED_TRACE(row.time_text);
    QLabel* time = label_at(QString::fromLatin1(row.time_text));
    QLabel* voltage = label_at(QString::fromLatin1(row.voltage_text));
    ASSERT_TRUE(time && voltage);
    EXPECT_EQ(time->pos(), QPoint(row.time_left, row.top));
    EXPECT_EQ(voltage->pos(), QPoint(row.voltage_left, row.top));
  }
}

// The labels fit their texts as adjustSize would fit them, so a text is
// neither cut nor placed lower than at its natural height.
TEST_F(WindowTest, PanelLabelsTakeTheirNaturalSize) {
  const auto labels = Child("PStuetz")->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 45);
  for (const QLabel* label : labels) {
    EXPECT_EQ(label->size(), label->sizeHint()) << label->text().toStdString();
  }
}

TEST_F(WindowTest, StartsWithTheFirstPresetAndNoPeriod) {
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(Caption(), WindowCaption());
  EXPECT_EQ(form_->size(), QSize(kClientWidth, kClientHeight));
  EXPECT_EQ(form_->pos(), QPoint(128, 128));

  EXPECT_EQ(Edit("Enstuetz")->text(), "  4");
  const char* times[] = {"-0.9995", "-0.9995", "+0.9995", "+0.9995", "+0.000"};
  const char* voltages[] = {"+0.000", "+1.0000", "+1.0000", "+0.000", "+0.000"};
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE(k);
    QLineEdit* t = Edit(qPrintable(QStringLiteral("Et%1").arg(k)));
    QLineEdit* u = Edit(qPrintable(QStringLiteral("Eu%1").arg(k)));
    const int shown = std::min(k, 5) - 1;
    EXPECT_EQ(t->text(), times[shown]);
    EXPECT_EQ(u->text(), voltages[shown]);
    EXPECT_EQ(t->isEnabled(), k <= 4);
    EXPECT_EQ(u->isEnabled(), k <= 4);
  }
  EXPECT_EQ(Combo("CBwahl")->currentText(), "1 : Ger. Rechteck: dt = 1.999 s ");
  EXPECT_EQ(Combo("CB_T")->currentIndex(), -1);
  EXPECT_EQ(Combo("CB_fmax")->currentText(), "  f max = 5 Hz");
  EXPECT_TRUE(Child<QGroupBox>("RGlinear")->findChildren<QRadioButton*>()[0]->isChecked());
  EXPECT_TRUE(Child("SG_koeff")->isHidden());
  EXPECT_TRUE(Button("B_koeff")->isHidden());
  EXPECT_FALSE(Button("B_sw")->isHidden());

  EXPECT_TRUE(form_->Settings().linear_scale);
  EXPECT_EQ(form_->Settings().f_max, 5.0L);
  EXPECT_EQ(form_->Settings().period_T, 1.0L);
  EXPECT_TRUE(Drawn());
  EXPECT_EQ(form_->Canvas().size(), form_->size());
}

TEST_F(WindowTest, TableShowsItsHeaderTexts) {
  auto* table = Child<QTableWidget>("SG_koeff");
  EXPECT_EQ(table->rowCount(), 17);
  EXPECT_EQ(table->columnCount(), 5);
  EXPECT_EQ(table->columnWidth(0), 54);
  EXPECT_EQ(table->columnWidth(4), 190);
  EXPECT_EQ(table->rowHeight(0), 20);
  EXPECT_EQ(table->item(0, 0)->text(), "       N");
  EXPECT_EQ(table->item(0, 1)->text(), "                Realteil   { C_N }");
}

TEST(WindowStartUp, HintForAnUnsuitableScreenComesFirst) {
  ScriptedDialogs dialogs;
  FakeScreen screen(QSize(800, 600), 120);
  MainWindow form(dialogs, screen);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].type, DialogType::kInformation);
  EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::kOk);
  EXPECT_NE(dialogs.shown[0].text.find("Systemschrift"), std::string::npos);
  EXPECT_NE(dialogs.shown[0].text.find("Minimalauflösung"), std::string::npos);
  EXPECT_EQ(form.pos(), QPoint(-112, -84));
  EXPECT_TRUE(form.isVisible());
}

// The toolkit's own dialogs (the file dialog, its question before a file is
// replaced, their buttons) speak the program's German.
TEST(ApplicationTest, QtsOwnTextsAreGerman) {
  EXPECT_EQ(
      QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
      "Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

}  // namespace
}  // namespace spektralyse
