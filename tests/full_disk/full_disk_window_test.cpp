// The window saving onto a full disk: run by full_disk_test.sh, which mounts
// a full filesystem at SPEKTRALYSE_FULL_FOLDER with uebung.spk on it.

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <cstdlib>

#include "main_window.h"
#include "scripted_dialogs.h"

namespace spektralyse {
namespace {

TEST(FullDiskTest, SaveAsReportsTheFailureAndKeepsTheOldFile) {
  const char* folder = std::getenv("SPEKTRALYSE_FULL_FOLDER");
  ASSERT_NE(folder, nullptr) << "run through full_disk_test.sh";
  const QString path = QString::fromLocal8Bit(folder) + QStringLiteral("/uebung.spk");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  const QByteArray before = old.readAll();
  old.close();

  ScriptedDialogs dialogs;
  ScriptedFileDialogs files;
  FakeScreen screen(QSize(1280, 1024), 96);
  MainWindow form(dialogs, screen, QStringLiteral("."), &files);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const QString caption = form.windowTitle();
  files.names = {path};
  dialogs.shown.clear();
  QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].type, DialogType::kError);
  EXPECT_NE(
      dialogs.shown[0].text.find("konnte nicht geschrieben werden (der Datenträger ist voll)"),
      std::string::npos)
      << dialogs.shown[0].text;
  EXPECT_EQ(form.windowTitle(), caption);
  EXPECT_TRUE(form.session().State().file.path.empty());
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), before);
}

}  // namespace
}  // namespace spektralyse
