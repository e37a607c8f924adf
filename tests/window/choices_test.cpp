// "Rechnen", the choices of preset, period, frequency range and scale, and
// the display toggles.

#include <QGroupBox>
#include <QRadioButton>
#include <QTableWidget>

#include "presets.h"
#include "window_fixture.h"

namespace spektralyse {
namespace {

struct RuleCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> typed;  // edit, text
  const char* message;
  const char* focus_after;
};

TEST_F(WindowTest, RechnenReportsTheFirstBrokenRule) {
  const RuleCase cases[] = {
      {"first voltage",
       {{"Eu1", "0.5"}, {"Eu4", "0.3"}},
       "Die erste Stützstelle   m u s s   die Spannung  u 1 = 0 V   haben !\r\r",
       "Eu1"},
      {"last voltage",
       {{"Eu4", "0.3"}},
       "Die letzte Stützstelle   m u s s   die Spannung  u 4 = 0 V   haben !\r\r",
       "Bstuetzende"},
      {"time order",
       {{"Et3", "-1"}},
       "Die Zeiten müssen aufsteigend eingegeben werden !\r\rHier ist   t 2 > t 3\r",
       "Bstuetzende"},
      {"zero pair",
       {{"Enstuetz", "3"}, {"Et1", "0"}, {"Et2", "0"}, {"Eu2", "0"}, {"Et3", "0.5"}, {"Eu3", "0"}},
       "Aufeinander folgende Stützwerte dürfen nicht Null sein !\r\rHier sind   t 1 = 0 ; u 1 = "
       "0   UND   t 2 = 0 ; u 2 = 0\r",
       "Bstuetzende"},
      {"identical pair",
       {{"Eu2", "0"}},
       "Stützstellen dürfen nicht identisch sein !\r\rHier sind t 1 = t 2  UND  u 1 = u 2\r",
       "Bstuetzende"},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("CBwahl", Qt::Key_Down);
    Choose("CBwahl", Qt::Key_Up);  // back to the first preset
    for (const auto& [edit, text] : c.typed) TypeAndTab(edit, QString::fromUtf8(text));
    ASSERT_TRUE(dialogs_.shown.empty());
    const SupportPoints before = form_->Points();
    Click("Bstuetzende");
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].type, DialogType::kError);
    EXPECT_EQ(dialogs_.shown[0].buttons, DialogButtons::kOk);
    EXPECT_EQ(dialogs_.shown[0].text, c.message);
    EXPECT_EQ(FocusedName(), c.focus_after);
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(form_->Points().u, before.u);
    dialogs_.shown.clear();
  }
}

TEST_F(WindowTest, RechnenDrawsConsistentPoints) {
  TypeAndTab("Eu2", QStringLiteral("0.5"));
  ASSERT_FALSE(Drawn());
  Click("Bstuetzende");
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_TRUE(Drawn());
  EXPECT_EQ(form_->Points().u[2], 0.5L);
}

TEST_F(WindowTest, RechnenAfterResetAsksForTheCount) {
  dialogs_.answers = {DialogAnswer::kYes};
  Click("Bstuetzreset");
  Click("Bstuetzende");
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].type, DialogType::kError);
  EXPECT_EQ(dialogs_.shown[1].text,
            "Bitte zuerst die Zahl der Stützstellen (2 ... 20) eingeben !\r");
  EXPECT_FALSE(Drawn());
}

TEST_F(WindowTest, PresetChoiceResetsPeriodRangeAndTable) {
  Choose("CB_T", Qt::Key_Down);
  Choose("CB_fmax", Qt::Key_Home);
  Click("B_koeff");
  ASSERT_FALSE(Child("SG_koeff")->isHidden());

  Choose("CBwahl", Qt::Key_End);
  EXPECT_EQ(Combo("CBwahl")->currentIndex(), kPresetCount - 1);
  const SupportPoints expected = PresetPoints(kPresetCount - 1);
  EXPECT_EQ(form_->Points().count, expected.count);
  EXPECT_EQ(form_->Points().t, expected.t);
  EXPECT_EQ(Combo("CB_T")->currentIndex(), -1);
  EXPECT_EQ(Combo("CB_fmax")->currentText(), "  f max = 5 Hz");
  EXPECT_EQ(form_->Settings().f_max, 5.0L);
  EXPECT_EQ(form_->Settings().f_min, -1.0L);
  EXPECT_EQ(form_->Settings().period_T, 1.0L);
  EXPECT_TRUE(Child("SG_koeff")->isHidden());
  EXPECT_TRUE(Button("B_koeff")->isHidden());
  EXPECT_TRUE(Drawn());
}

TEST_F(WindowTest, PeriodChoiceShowsTheButtonAndFillsTheTable) {
  Choose("CB_T", Qt::Key_Down);
  EXPECT_EQ(form_->Settings().period_T, 2.0L);
  EXPECT_FALSE(Button("B_koeff")->isHidden());
  EXPECT_TRUE(Child("SG_koeff")->isHidden());
  auto* table = Child<QTableWidget>("SG_koeff");
  const QString row_one = table->item(1, 1)->text();
  EXPECT_FALSE(row_one.isEmpty());

  Choose("CB_T", Qt::Key_End);
  EXPECT_EQ(form_->Settings().period_T, 10.0L);
  EXPECT_NE(table->item(1, 1)->text(), row_one);
  EXPECT_TRUE(Drawn());
}

TEST_F(WindowTest, FrequencyRangeChoiceSetsBothEnds) {
  struct Case {
    Qt::Key key;
    long double f_max, f_min;
  };
  for (const Case& c : {Case{Qt::Key_Home, 0.25L, -0.05L}, Case{Qt::Key_Down, 0.5L, -0.1L},
                        Case{Qt::Key_Down, 1.0L, -0.2L}, Case{Qt::Key_End, 5.0L, -1.0L},
                        Case{Qt::Key_Up, 2.0L, -0.4L}}) {
    Choose("CB_fmax", c.key);
    EXPECT_EQ(form_->Settings().f_max, c.f_max);
    EXPECT_EQ(form_->Settings().f_min, (-c.f_max) * 0.2L);
    EXPECT_NEAR(static_cast<double>(form_->Settings().f_min), static_cast<double>(c.f_min), 1e-15);
  }
  EXPECT_EQ(Combo("CBwahl")->currentIndex(), 0);
  EXPECT_EQ(Combo("CB_T")->currentIndex(), -1);
}

TEST_F(WindowTest, ScaleChoiceRedrawsInDecibels) {
  const QImage linear = form_->Canvas().copy();
  auto buttons = Child<QGroupBox>("RGlinear")->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[1]->text(), "log. ( -60 dB ... 0 dB )");
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  EXPECT_FALSE(form_->Settings().linear_scale);
  EXPECT_NE(form_->Canvas(), linear);
  QTest::mouseClick(buttons[0], Qt::LeftButton);
  EXPECT_TRUE(form_->Settings().linear_scale);
  EXPECT_EQ(form_->Canvas(), linear);
}

TEST_F(WindowTest, ColourButtonsStepThroughTheThreeStates) {
  auto* scale = Child<QGroupBox>("RGlinear");
  auto state = [&] {
    const ColorScheme& s = form_->Scheme();
    return std::tuple(s.window_color, s.axis_color, s.curve_color, s.accent_color, s.grid_color,
                      Button("B_sw")->isHidden(), scale->palette().color(QPalette::Window).rgb(),
                      form_->Canvas().pixel(1015, 711));
  };
  using State = decltype(state());
  const State white_coloured{
      0xFFFFFF,           0x000000, 0xFF0000, 0x0000FF, 0xC0C0C0, false, qRgb(255, 255, 255),
      qRgb(255, 255, 255)};
  const State black{0x000000, 0xFFFFFF, 0x00FFFF,      0x0000FF,
                    0x808080, true,     qRgb(0, 0, 0), qRgb(0, 0, 0)};
  const State white_mono{
      0xFFFFFF,           0x000000, 0x000000, 0x000000, 0x000000, false, qRgb(255, 255, 255),
      qRgb(255, 255, 255)};
  EXPECT_EQ(state(), white_coloured);
  Click("Bhintergrund");
  EXPECT_EQ(state(), black);
  EXPECT_EQ(scale->palette().color(QPalette::WindowText), QColor(Qt::white));
  Click("Bhintergrund");
  EXPECT_EQ(state(), white_coloured);
  Click("B_sw");
  EXPECT_EQ(state(), white_mono);
  Click("Bhintergrund");
  EXPECT_EQ(state(), black);
  Click("Bhintergrund");
  EXPECT_EQ(state(), white_mono);  // monochrome was kept on the black background
  EXPECT_TRUE(Drawn());
}

TEST_F(WindowTest, TableButtonRedrawsOnlyWhenItHidesTheTable) {
  Choose("CB_T", Qt::Key_Down);
  // A redraw rewrites the panel from the points; this text shows whether one ran.
  Edit("Et3")->setText(QStringLiteral("untouched"));
  Click("B_koeff");
  EXPECT_FALSE(Child("SG_koeff")->isHidden());
  EXPECT_EQ(Edit("Et3")->text(), "untouched");
  Click("B_koeff");
  EXPECT_TRUE(Child("SG_koeff")->isHidden());
  EXPECT_EQ(Edit("Et3")->text(), "+0.9995");
  EXPECT_TRUE(Drawn());
}

TEST_F(WindowTest, ClickOnTheTableButtonThatLeavingTheCountHidDoesNothing) {
  Choose("CB_T", Qt::Key_Down);
  Edit("Enstuetz")->setFocus(Qt::TabFocusReason);
  Edit("Enstuetz")->setText(QStringLiteral("5"));
  // The press takes the focus: the new count is taken and hides the button
  // before it is released.
  Click("B_koeff");
  EXPECT_EQ(form_->Points().count, 5);
  EXPECT_TRUE(Button("B_koeff")->isHidden());
  EXPECT_TRUE(Child("SG_koeff")->isHidden());
}

}  // namespace
}  // namespace spektralyse
