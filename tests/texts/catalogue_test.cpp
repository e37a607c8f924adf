// The English catalogue is whole: lupdate, run over the sources into a copy
// of it, finds every text translated (none new, none unfinished, none left
// over from texts that are gone), all under the one context the program
// looks them up in, and each translation has its source's placeholders and
// line breaks.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <string>
#include <vector>

namespace spektralyse {
namespace {

struct Message {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "vanished", "obsolete" or empty
};

// The element's text, with <byte value="xd"/> read as the '\r' it stands for.
QString TextOf(QXmlStreamReader& reader) {
  QString text;
  const QString name = reader.name().toString();
  while (reader.readNext() != QXmlStreamReader::EndElement || reader.name() != name) {
    if (reader.isCharacters()) text += reader.text();
    if (reader.isStartElement() && reader.name() == QLatin1String("byte")) {
      text += QChar(
          reader.attributes().value(QLatin1String("value")).toString().mid(1).toInt(nullptr, 16));
    }
    if (reader.atEnd()) break;
  }
  return text;
}

std::vector<Message> ReadCatalogue(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader reader(&file);
  std::vector<Message> messages;
  QString context;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    if (reader.name() == QLatin1String("name")) context = reader.readElementText();
    if (reader.name() == QLatin1String("message")) messages.push_back({context, {}, {}, {}});
    if (reader.name() == QLatin1String("source")) messages.back().source = TextOf(reader);
    if (reader.name() == QLatin1String("translation")) {
      messages.back().type = reader.attributes().value(QLatin1String("type")).toString();
      messages.back().translation = TextOf(reader);
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return messages;
}

// %1 ... %99 in order of number, each as often as it appears.
std::vector<std::string> Placeholders(const QString& text) {
  std::vector<std::string> found;
  static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
    found.push_back(match.captured().toStdString());
  }
  std::ranges::sort(found);
  return found;
}

TEST(CatalogueTest, LupdateFindsEveryTextTranslated) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString copy = folder.filePath(QStringLiteral("spektralyse_en.ts"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(SPEKTRALYSE_CATALOGUE), copy));
  QStringList arguments =
      QString::fromUtf8(SPEKTRALYSE_LUPDATE_OPTIONS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  arguments << QStringLiteral(SPEKTRALYSE_SOURCE_DIR "/src")
            << QStringLiteral(SPEKTRALYSE_SOURCE_DIR "/app") << QStringLiteral("-ts") << copy;
  QProcess lupdate;
  lupdate.start(QStringLiteral(SPEKTRALYSE_LUPDATE), arguments);
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

  const std::vector<Message> messages = ReadCatalogue(copy);
  EXPECT_GT(messages.size(), 300u);
  int unfinished = 0;
  for (const Message& message : messages) {
    const std::string source = message.source.toStdString();
    EXPECT_EQ(message.context, QLatin1String("spektralyse")) << source;
    if (!message.type.isEmpty() || message.translation.isEmpty()) {
      ++unfinished;
      ADD_FAILURE() << (message.type.isEmpty() ? "empty" : message.type.toStdString()) << ": "
                    << source;
      continue;
    }
    EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source)) << source;
    EXPECT_EQ(message.translation.count(QLatin1Char('\r')), message.source.count(QLatin1Char('\r')))
        << source;
  }
  EXPECT_EQ(unfinished, 0);
}

// The check above catches what it is meant to: a translation that lost a
// placeholder differs from its source.
TEST(CatalogueTest, PlaceholdersAreComparedAsAMultiset) {
  EXPECT_EQ(Placeholders(QStringLiteral("%2 von %1, %1")),
            Placeholders(QStringLiteral("%1 %1 %2")));
  EXPECT_NE(Placeholders(QStringLiteral("%1 %2")), Placeholders(QStringLiteral("%1 %1")));
  EXPECT_NE(Placeholders(QStringLiteral("%1 %12")), Placeholders(QStringLiteral("%1 %2")));
}

}  // namespace
}  // namespace spektralyse
