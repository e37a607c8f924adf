// The README's pictures in docs/ are what the renderer draws now: the build
// makes them anew with the README's own commands (docs/CMakeLists.txt), and
// every picture in docs/ must be one of them, pixel for pixel. The renderer
// draws the same pixels from the same fonts on every run, as the view
// fingerprints rely on, so no tolerance is needed.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

namespace spektralyse {
namespace {

TEST(ReadmePicturesTest, AreWhatTheRendererDrawsNow) {
  const QDir committed(QStringLiteral(SPEKTRALYSE_DOCS));
  const QDir built(QStringLiteral(SPEKTRALYSE_BUILT_DOCS));
  const QStringList pictures = committed.entryList({QStringLiteral("*.png")}, QDir::Files);
  ASSERT_FALSE(pictures.isEmpty());
  EXPECT_EQ(built.entryList({QStringLiteral("*.png")}, QDir::Files), pictures)
      << "every picture in docs/ is made by a command of the README";
  for (const QString& name : pictures) {
    SCOPED_TRACE(name.toStdString());
    const QImage kept = QImage(committed.filePath(name)).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = QImage(built.filePath(name)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(kept.isNull());
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(kept.size(), drawn.size());
    EXPECT_TRUE(kept == drawn)
        << "the picture in docs/ is stale: cmake --build build --target update_readme_pictures";
  }
}

}  // namespace
}  // namespace spektralyse
