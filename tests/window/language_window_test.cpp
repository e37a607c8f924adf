// The menu's "Sprache / Language": the window and the workshop speak the
// other language at once and the choice is kept for the next start; back in
// German, the drawing is the same pixel for pixel. In English every text of
// the window fits its control at the window's fixed geometry.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <map>

#include "application.h"
#include "language_setting.h"
#include "own_settings.h"
#include "window_fixture.h"
#include "workshop_window.h"

namespace spektralyse {
namespace {

class LanguageWindowTest : public WindowTest {
 protected:
  using WindowTest::Choose;
  void SetUp() override {
    ASSERT_TRUE(settings_.IsValid());
    WindowTest::SetUp();
  }
  void TearDown() override { Choose(Language::kGerman); }

  void Choose(Language language) {
    form_->LanguageAction(language)->trigger();
    // The windows take their texts when the change reaches them.
    QCoreApplication::processEvents();
  }

  OwnSettings settings_;
};

TEST_F(LanguageWindowTest, TheMenuSwitchesAtOnceAndRemembersTheChoice) {
  Choose(Language::kGerman);
  const QImage german = form_->Canvas().copy();
  WorkshopWindow& workshop = ShowWorkshop(form_->program(), *form_);
  const QString german_workshop = workshop.windowTitle();

  // A step taken in German is named in English after the switch.
  Choose("CBwahl", Qt::Key_Down);
  const auto undo_text = [this] {
    for (const QAction* action : form_->actions()) {
      if (action->shortcut() == QKeySequence::Undo) return action->text();
    }
    return QString();
  };
  EXPECT_EQ(undo_text(), QStringLiteral("Rückgängig Wahl der Zeitfunktion"));

  Choose(Language::kEnglish);
  EXPECT_EQ(RememberedLanguage(), Language::kEnglish);
  EXPECT_EQ(undo_text(), QStringLiteral("Undo Choice of time function"));
  EXPECT_EQ(Button("Bende")->text(), "Quit");
  EXPECT_EQ(Button("Bstuetzende")->text(), "Compute");
  EXPECT_EQ(Combo("CBwahl")->currentText(), "2 : Even rect.: dt = 1 s");
  EXPECT_EQ(Edit("Enstuetz")->accessibleName(), "Number of support points");
  EXPECT_NE(workshop.windowTitle(), german_workshop);
  EXPECT_NE(form_->Canvas(), german) << "the drawing's texts are still German";

  Choose(Language::kGerman);
  EXPECT_EQ(RememberedLanguage(), Language::kGerman);
  EXPECT_EQ(Button("Bende")->text(), "Beenden");
  EXPECT_EQ(undo_text(), QStringLiteral("Rückgängig Wahl der Zeitfunktion"));
  EXPECT_EQ(workshop.windowTitle(), german_workshop);
  form_->History().Undo();
  EXPECT_EQ(form_->Canvas(), german);
  workshop.close();
}

// Buttons, labels, list items, the scale's items and the table's headers,
// measured with the font each control draws in.
TEST_F(LanguageWindowTest, EveryEnglishTextFitsItsControl) {
  Choose(Language::kGerman);
  const QWidget* panel = Child("PStuetz");
  // Texts that are the same in both languages ("t 1 = ") stand as laid out.
  std::map<const QLabel*, QString> german;
  for (const QLabel* label : panel->findChildren<QLabel*>()) german[label] = label->text();
  Choose(Language::kEnglish);
  QStringList misfits;
  for (const QPushButton* button : form_->findChildren<QPushButton*>()) {
    const int room = button->width() - 4;
    if (button->fontMetrics().horizontalAdvance(button->text()) > room) misfits << button->text();
  }
  // A label ends within its panel and before the control to its right.
  for (const QLabel* label : panel->findChildren<QLabel*>()) {
    if (label->text() == german[label]) continue;
    const QRect inked = label->geometry();
    bool fits = inked.right() < panel->width();
    for (const QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other != label && qobject_cast<const QLabel*>(other) == nullptr &&
          other->geometry().intersects(inked)) {
        fits = false;
      }
    }
    if (!fits) misfits << label->text();
  }
  for (const char* name : {"CBwahl", "CB_T", "CB_fmax"}) {
    QComboBox* combo = Combo(name);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const int room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    for (int i = 0; i < combo->count(); ++i) {
      if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > room) {
        misfits << combo->itemText(i);
      }
    }
  }
  for (const QRadioButton* item : form_->findChildren<QRadioButton*>()) {
    if (item->sizeHint().width() > item->width()) misfits << item->text();
  }
  const auto* table = Child<QTableWidget>("SG_koeff");
  for (int column = 0; column < table->columnCount(); ++column) {
    const QString header = table->item(0, column)->text();
    if (table->fontMetrics().horizontalAdvance(header) > table->columnWidth(column) - 4) {
      misfits << header;
    }
  }
  EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
}  // namespace spektralyse
