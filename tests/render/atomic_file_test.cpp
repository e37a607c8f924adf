// A file is written completely or not at all, and nothing else is touched.

#include "atomic_file.h"

#include <gtest/gtest.h>

#include <QIODevice>

#include "folder_test.h"

namespace spektralyse {
namespace {

using AtomicFileTest = FolderTest;

// A writer that gives up after half of a large content: the write broken
// off in the middle.
bool WriteHalfThenFail(QIODevice& device) {
  const QByteArray chunk(64 * 1024, 'x');
  for (int k = 0; k < 8; ++k) {
    if (device.write(chunk) != chunk.size()) return false;
  }
  return false;
}

TEST_F(AtomicFileTest, WritesTheWholeContent) {
  ASSERT_TRUE(folder_.isValid());
  const QByteArray content(300000, 'a');
  EXPECT_EQ(WriteFileAtomically(Path("bild.png"), content), "");
  EXPECT_EQ(Content("bild.png"), content);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("bild.png")});
}

TEST_F(AtomicFileTest, BrokenWriteLeavesNoFileAndNoTemporaryFile) {
  const QString failure =
      QString::fromStdString(WriteFileAtomically(Path("bild.png"), WriteHalfThenFail));
  EXPECT_TRUE(failure.contains(QStringLiteral("konnte nicht geschrieben werden")))
      << failure.toStdString();
  EXPECT_TRUE(Entries().isEmpty()) << Entries().join(QLatin1Char(' ')).toStdString();
}

TEST_F(AtomicFileTest, BrokenWriteKeepsTheOldFileAndItsNeighbours) {
  Put("bild.png", "alt");
  Put("nachbar.csv", "bleibt");
  WriteFileAtomically(Path("bild.png"), WriteHalfThenFail);
  EXPECT_EQ(Content("bild.png"), "alt");
  EXPECT_EQ(Content("nachbar.csv"), "bleibt");
  EXPECT_EQ(Entries().size(), 2);
}

TEST_F(AtomicFileTest, NamedFileIsReplacedAndNothingElse) {
  Put("bild.png", "alt, und länger als das neue");
  Put("nachbar.csv", "bleibt");
  EXPECT_EQ(WriteFileAtomically(Path("bild.png"), QByteArray("neu")), "");
  EXPECT_EQ(Content("bild.png"), "neu");
  EXPECT_EQ(Content("nachbar.csv"), "bleibt");
  EXPECT_EQ(Entries().size(), 2);
}

TEST_F(AtomicFileTest, MissingFolderIsReported) {
  const QString failure =
      QString::fromStdString(WriteFileAtomically(Path("fehlt/bild.png"), QByteArray("x")));
  // The system's reason in the program's own German.
  EXPECT_EQ(failure, QStringLiteral("Die Datei \"") + Path("fehlt/bild.png") +
                         QStringLiteral("\" kann nicht erstellt werden (der Ordner ist nicht "
                                        "vorhanden)."));
  EXPECT_TRUE(Entries().isEmpty());
}

}  // namespace
}  // namespace spektralyse
