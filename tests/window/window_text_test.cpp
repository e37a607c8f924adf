// The window's fixed texts and the numbers of its placement and export.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "bitmap_file.h"
#include "font_warning.h"
#include "message_dialogs.h"
#include "message_texts.h"
#include "window_placement.h"
#include "window_texts.h"

namespace spektralyse {
namespace {

const std::string kHint1 =
    "Für einen optimalen Betrieb des Programms  SPEKTRALYSE\rist die folgende Eistellung für die "
    "Anzeige erforderlich:\r\r  +  Minimalauflösung   1024 pixel * 768 pixel \r\r";
const std::string kHint2 =
    "Für einen optimalen Betrieb des Programms  SPEKTRALYSE\rsind die folgenden Eistellungen für "
    "die Anzeige erforderlich:\r\r  +  Minimalauflösung   1024 pixel * 768 pixel \r  +  "
    "Systemschrift   k l e i n   ( 96 dpi )\r\r";
const std::string kHint3 =
    "Für einen optimalen Betrieb des Programms  SPEKTRALYSE\rist die folgende Eistellung für die "
    "Anzeige erforderlich:\r\r  +  Systemschrift   k l e i n   ( 96 dpi )\r\r";

struct ScreenCase {
  const char* name;
  int width, height, dpi;
  const std::string* hint;  // nullptr: none
  int left, top;
};

TEST(WindowPlacement, HintAndPositionFollowTheScreen) {
  const ScreenCase cases[] = {
      {"exactly 1024 x 768 at 96 dpi", 1024, 768, 96, nullptr, 0, 0},
      {"1280 x 1024 at 96 dpi", 1280, 1024, 96, nullptr, 128, 128},
      {"small at 96 dpi", 800, 600, 96, &kHint1, -112, -84},
      {"small at 120 dpi", 800, 600, 120, &kHint2, -112, -84},
      {"large at 120 dpi", 1920, 1080, 120, &kHint3, 448, 156},
      {"one pixel too narrow", 1023, 768, 96, &kHint1, 0, 0},
      {"odd negative difference truncates toward zero", 1021, 765, 96, &kHint1, -1, -1},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool small_screen = c.width < kSmallestScreenWidth || c.height < kSmallestScreenHeight;
    const std::string hint = ScreenHint(c.dpi == 96, small_screen).toStdString();
    EXPECT_EQ(hint, c.hint != nullptr ? *c.hint : std::string());
    const WindowPosition position = PlaceWindow(c.width, c.height);
    EXPECT_EQ(position.left, c.left);
    EXPECT_EQ(position.top, c.top);
  }
}

TEST(WindowPlacement, CaptionNamesProgramAndVersion) {
  EXPECT_EQ(WindowCaption().toStdString(),
            "   PROGRAMM   SPEKTRALYSE    Lehrprogramm Signale und Systeme   Version 07.01   "
            "Stand 06.09.15");
}

TEST(EntryMessages, ComposedAsTheUserSeesThem) {
  const auto message = [](EntryProblem problem, EntryKind kind, const char* text) {
    return EntryMessage(problem, kind, QString::fromUtf8(text)).toStdString();
  };
  EXPECT_EQ(message(EntryProblem::kOutOfRange, EntryKind::kValue, "1.5"),
            "Ihre Eingabe   1.5   liegt ausserhalb des zulässigen Wertebereiches!\r          "
            "             -1.000 <= Zahl <= +1.000");
  EXPECT_EQ(message(EntryProblem::kOutOfRange, EntryKind::kCount, "25"),
            "Ihre Eingabe   25   liegt ausserhalb des zulässigen Wertebereiches!\r             "
            "           2 <= Zahl <= 20");
  EXPECT_EQ(message(EntryProblem::kInvalidCharacter, EntryKind::kValue, "1.5x"),
            "Ihre Eingabe   1.5x\renthält unzulässige Zeichen!");
  EXPECT_EQ(message(EntryProblem::kInvalidCharacter, EntryKind::kCount, ""),
            "Ihre Eingabe   \renthält unzulässige Zeichen!");
  EXPECT_EQ(message(EntryProblem::kConversionFailed, EntryKind::kValue, "1e9999"),
            "Ihre Eingabe   1e9999\rist keine zulässige Zahl!");
  // A typed text is quoted as it is, even where it looks like a placeholder.
  EXPECT_EQ(message(EntryProblem::kInvalidCharacter, EntryKind::kValue, "%1%2"),
            "Ihre Eingabe   %1%2\renthält unzulässige Zeichen!");
}

// The family the toolkit drew for "Arial" decides: a warning naming the
// package only where it lacks Arial's widths.
TEST(FontWarning, OnlyWhereArialIsDrawnInOtherWidths) {
  EXPECT_EQ(FontWarning(QStringLiteral("Arial")), QString());
  EXPECT_EQ(FontWarning(QStringLiteral("Liberation Sans")), QString());
  for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"),
                                QStringLiteral("arial"), QString()}) {
    EXPECT_EQ(FontWarning(family).toStdString(),
              "SPEKTRALYSE: Die Schrift Arial ist nicht installiert, auch nicht Liberation "
              "Sans\rmit denselben Zeichenbreiten. In einer anderen Schrift überlappen sich "
              "Texte\rim Fenster und in den Bildern.\r\rAbhilfe: das Paket fonts-liberation "
              "installieren\r(sudo apt-get install fonts-liberation).")
        << family.toStdString();
  }
}

TEST(MessageDialogs, CaptionByType) {
  EXPECT_EQ(DialogCaption(DialogType::kError).toStdString(), "Fehler");
  EXPECT_EQ(DialogCaption(DialogType::kWarning).toStdString(), "Warnung");
  EXPECT_EQ(DialogCaption(DialogType::kInformation).toStdString(), "Informationen");
  EXPECT_EQ(DialogCaption(DialogType::kConfirmation).toStdString(), "Bestätigen");
}

// Length in characters, not bytes: the text holds umlauts and middle dots.
std::size_t Characters(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\r') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

TEST(InfoText, EighteenLinesOfTheGivenLengths) {
  const std::string text = InfoText().toStdString();
  EXPECT_EQ(Characters(text), 1334u);
  const std::vector<std::string> lines = Lines(text);
  const std::size_t lengths[] = {112, 45, 0, 140, 0,   0,  104, 103, 37,
                                 133, 37, 0, 115, 109, 73, 79,  151, 79};
  ASSERT_EQ(lines.size(), std::size(lengths));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(Characters(lines[i]), lengths[i]) << "line " << i + 1;
  }
  EXPECT_EQ(lines[1], "mit Hilfe des  FOURIER-INTEGRALS   berechnen:");
  EXPECT_EQ(lines[3],
            "                        U ( f ) = Integral { von t = -oo bis t = +oo } über [ U ( t "
            ") · exp (- j 2·pi·f·t ) ] dt                       [ 1 ]");
  EXPECT_EQ(lines[16],
            "                        C_n = | C_n | · exp ( j PHI_n ) = ---  ·  U ( f =  n·f1 )    "
            "                                                             [ 3 ]");
}

TEST(BitmapFile, NameHasTwoDigits) {
  EXPECT_EQ(BitmapFileName(1), "SPEKTRALYSE01.BMP");
  EXPECT_EQ(BitmapFileName(9), "SPEKTRALYSE09.BMP");
  EXPECT_EQ(BitmapFileName(10), "SPEKTRALYSE10.BMP");
  EXPECT_EQ(BitmapFileName(99), "SPEKTRALYSE99.BMP");
}

class BitmapFolder : public ::testing::Test {
 protected:
  void Touch(int number) {
    QFile file(dir_.filePath(QString::fromStdString(BitmapFileName(number))));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("taken");
  }
  QByteArray Contents(int number) const {
    QFile file(dir_.filePath(QString::fromStdString(BitmapFileName(number))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QImage Image() const {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
  }
  QTemporaryDir dir_;
};

TEST_F(BitmapFolder, SearchTakesTheFirstGap) {
  EXPECT_EQ(FirstFreeBitmapNumber(dir_.path()), 1);
  for (int n : {1, 2, 4, 5}) Touch(n);
  EXPECT_EQ(FirstFreeBitmapNumber(dir_.path()), 3);
  for (int n = 1; n <= 99; ++n) Touch(n);
  EXPECT_EQ(FirstFreeBitmapNumber(dir_.path()), std::nullopt);
}

TEST_F(BitmapFolder, SaveNeverReplacesAFileOrFollowsALink) {
  Touch(7);
  EXPECT_EQ(SaveBitmapExclusively(Image(), dir_.path(), BitmapFileName(7)),
            SaveResult::kNotCreated);
  EXPECT_EQ(Contents(7), "taken");

  const QString link = dir_.filePath(QString::fromStdString(BitmapFileName(8)));
  const QString target = dir_.filePath(QStringLiteral("elsewhere.bmp"));
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_EQ(SaveBitmapExclusively(Image(), dir_.path(), BitmapFileName(8)),
            SaveResult::kNotCreated);
  EXPECT_FALSE(QFileInfo::exists(target));

  ASSERT_EQ(SaveBitmapExclusively(Image(), dir_.path(), BitmapFileName(9)), SaveResult::kSaved);
  QImage saved;
  ASSERT_TRUE(saved.load(dir_.filePath(QString::fromStdString(BitmapFileName(9))), "BMP"));
  EXPECT_EQ(saved.size(), QSize(64, 48));
  EXPECT_EQ(saved.pixel(10, 10), qRgb(255, 0, 0));
}

TEST_F(BitmapFolder, NothingIsLeftWhenTheImageIsMissing) {
  EXPECT_EQ(SaveBitmapExclusively(QImage(), dir_.path(), BitmapFileName(1)),
            SaveResult::kNotWritten);
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

}  // namespace
}  // namespace spektralyse
