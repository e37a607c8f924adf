// The info buttons, quitting, and the real message box.

#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

#include "qt_message_dialogs.h"
#include "window_fixture.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

TEST_F(WindowTest, InfoButtonsShowTheSameTextAtTwoPlaces) {
  Click("B_info_oben");
  Click("B_info_unten");
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].position, QPoint(400, 180));
  EXPECT_EQ(dialogs_.shown[1].position, QPoint(400, 540));
  for (const ShownDialog& shown : dialogs_.shown) {
    EXPECT_EQ(shown.type, DialogType::kInformation);
    EXPECT_EQ(shown.buttons, DialogButtons::kOk);
    EXPECT_EQ(shown.text, InfoText().toStdString());
  }
  EXPECT_TRUE(Drawn());
}

TEST_F(WindowTest, BeendenClosesOnlyOnYes) {
  for (DialogAnswer answer : {DialogAnswer::kNo, DialogAnswer::kClosed}) {
    dialogs_.answers = {answer};
    Click("Bende");
    EXPECT_TRUE(form_->isVisible());
  }
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].type, DialogType::kConfirmation);
  EXPECT_EQ(dialogs_.shown[0].buttons, DialogButtons::kYesNo);
  EXPECT_EQ(dialogs_.shown[0].text, "Programm   SPEKTRALYSE   beenden ?");
  dialogs_.answers = {DialogAnswer::kYes};
  Click("Bende");
  EXPECT_FALSE(form_->isVisible());
}

// Answers the next message box that opens by clicking the button with the
// given text, and notes what the box showed.
struct BoxSeen {
  QString title;
  QString text;
  QStringList buttons;
  QPoint position;
  int boxes = 0;
};

void AnswerNextBox(const QString& button_text, BoxSeen& seen) {
  QTimer::singleShot(0, [button_text, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      AnswerNextBox(button_text, seen);  // not open yet
      return;
    }
    ++seen.boxes;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.position = box->pos();
    for (QAbstractButton* button : box->buttons()) {
      seen.buttons << button->text();
      if (button->text() == button_text) {
        QTimer::singleShot(0, button, &QAbstractButton::click);
      }
    }
  });
}

TEST(RealMessageBox, CaptionButtonsAndAnswer) {
  QtMessageDialogs dialogs;
  BoxSeen seen;
  AnswerNextBox(QStringLiteral("&Nein"), seen);
  EXPECT_EQ(dialogs.Show(DialogType::kConfirmation, "Eins\r\rzwei >>x<<", DialogButtons::kYesNo),
            DialogAnswer::kNo);
  EXPECT_EQ(seen.title, "Bestätigen");
  EXPECT_EQ(seen.text, "Eins\n\nzwei >>x<<");
  EXPECT_EQ(seen.buttons, (QStringList{"&Ja", "&Nein"}));

  AnswerNextBox(QStringLiteral("OK"), seen);
  EXPECT_EQ(dialogs.ShowAt(40, 30, DialogType::kError, "falsch", DialogButtons::kOk),
            DialogAnswer::kOk);
  EXPECT_EQ(seen.title, "Fehler");
  EXPECT_EQ(seen.position, QPoint(40, 30));
}

// The theory text's formulas only line up while no line is wrapped.
TEST(RealMessageBox, InfoTextKeepsEveryLineUnbroken) {
  QtMessageDialogs dialogs;
  bool wrapped = true;
  int label_width = 0;
  int widest_line = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QTest::qWait(100);  // the box lays itself out again after it is shown
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    wrapped = label->wordWrap();
    label_width = label->width();
    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
      widest_line = std::max(widest_line, label->fontMetrics().horizontalAdvance(line));
    }
    box->buttons().front()->click();
  });
  dialogs.ShowAt(400, 180, DialogType::kInformation, InfoText().toStdString(), DialogButtons::kOk);
  EXPECT_FALSE(wrapped);
  EXPECT_GT(widest_line, 500);
  EXPECT_GE(label_width, widest_line);
}

TEST(RealMessageBox, RefusedEntryGetsOneBoxAndTheFocusBack) {
  QtMessageDialogs dialogs;
  FakeScreen screen(QSize(1280, 1024), 96);
  MainWindow form(dialogs, screen);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* time = form.findChild<QLineEdit*>(QStringLiteral("Et2"));
  time->setFocus(Qt::TabFocusReason);
  time->setText(QStringLiteral("7"));

  BoxSeen seen;
  AnswerNextBox(QStringLiteral("OK"), seen);
  QTest::keyClick(time, Qt::Key_Tab);
  QTest::qWait(50);  // room for a second box, should one wrongly open

  EXPECT_EQ(seen.boxes, 1);
  EXPECT_EQ(seen.title, "Fehler");
  EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Ihre Eingabe   7   liegt ausserhalb")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), time);
  EXPECT_EQ(time->text(), "7");
  EXPECT_EQ(form.Points().t[2], -0.9995L);
}

}  // namespace
}  // namespace spektralyse
