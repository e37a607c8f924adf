// The task's own dialogs on the real widgets: a long task wraps at a
// readable width and scrolls, its OK button on the screen; the editor
// returns what was typed, or nothing when cancelled.

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

#include "qt_message_dialogs.h"
#include "window_fixture.h"

namespace spektralyse {
namespace {

// Runs `look` on the dialog once it is open, then closes it with `finish`.
void WhileOpen(std::function<void(QDialog&)> look) {
  QTimer::singleShot(0, [look = std::move(look)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    look(*dialog);
  });
}

QRect OnScreen(const QWidget& widget) {
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

using TaskDialogsTest = WindowTest;

TEST_F(TaskDialogsTest, ALongTaskWrapsAndScrollsWithItsButtonOnTheScreen) {
  QtMessageDialogs dialogs(form_.get());
  // A paragraph typed as one line of 371 characters.
  const std::string line =
      "Verschieben Sie die Stützstellen so, dass aus dem Rechteck ein Trapez mit gleicher "
      "Fläche wird, und beobachten Sie die Nullstellen von |U(f)|: Wo liegt die erste, wie "
      "ändert sie sich mit der Dauer der Flanken, und warum fällt |U(f)| für große f nun "
      "schneller ab als beim Rechteck? Begründen Sie Ihre Antwort mit der Ableitung von U(t) "
      "und vergleichen Sie mit dem Dreieck.";
  for (const std::string& task : {line, [&] {
                                    std::string many;
                                    for (int k = 0; k < 200; ++k)
                                      many += "Zeile " + std::to_string(k) + "\n";
                                    return many;
                                  }()}) {
    WhileOpen([&](QDialog& dialog) {
      const QRect screen = dialog.screen()->availableGeometry();
      EXPECT_LE(dialog.width(), 700);
      EXPECT_LE(dialog.height(), screen.height());
      auto* text = dialog.findChild<QTextBrowser*>(QStringLiteral("Aufgabe_Text"));
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->toPlainText().toStdString(), task);
      auto* ok = dialog.findChild<QDialogButtonBox*>()->buttons().constFirst();
      EXPECT_EQ(ok->text(), "OK");
      EXPECT_TRUE(ok->isVisible());
      EXPECT_TRUE(screen.contains(OnScreen(*ok))) << "the OK button is off the screen";
      if (task == line) {
        EXPECT_LT(dialog.height(), 300) << "a short task gets a box of its size";
      }
      // For a person to look at.
      if (task == line && QDir().mkpath(QStringLiteral(SPEKTRALYSE_ARTIFACTS))) {
        EXPECT_TRUE(dialog.grab().save(QStringLiteral(SPEKTRALYSE_ARTIFACTS "/task-dialog.png")));
      }
      ok->click();
    });
    dialogs.ShowTask({"Rechteck", task});
  }
}

TEST_F(TaskDialogsTest, TheEditorReturnsWhatWasTypedOrNothing) {
  QtMessageDialogs dialogs(form_.get());
  WhileOpen([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Aufgabe bearbeiten");
    auto* title = dialog.findChild<QLineEdit*>(QStringLiteral("Aufgabe_Titel"));
    auto* task = dialog.findChild<QPlainTextEdit*>(QStringLiteral("Aufgabe_Aufgabe"));
    ASSERT_TRUE(title != nullptr && task != nullptr);
    EXPECT_EQ(title->text(), "Alt");
    title->setText(QStringLiteral("  Neu\nund mehr "));
    task->setPlainText(QStringLiteral("Erste Zeile\nZweite Zeile"));
    dialog.accept();
  });
  EXPECT_EQ(dialogs.EditTask({"Alt", "alte Aufgabe"}),
            (ExerciseTexts{"Neu und mehr", "Erste Zeile\nZweite Zeile"}));
  WhileOpen([](QDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(dialogs.EditTask({"Alt", "alte Aufgabe"}), std::nullopt);
}

}  // namespace
}  // namespace spektralyse
