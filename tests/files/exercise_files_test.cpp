// Opening exercises and measured points: every accepted variant, and every
// refusal with its exact message, after which the session is unchanged.

#include "exercise_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "entry_rules.h"
#include "exercise_file.h"
#include "presets.h"

namespace spektralyse {
namespace {

class FileTest : public ::testing::Test {
 protected:
  QString Put(const char* name, const QByteArray& content) const {
    const QString path = folder_.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(content), content.size());
    return path;
  }

  QTemporaryDir folder_;
};

// Opens the file into a fresh session; the message, empty when opened. A
// refused file leaves the session exactly as it was.
std::string Open(Session& session, const QString& path) {
  const SessionState before = session.State();
  std::string refusal = OpenIntoSession(session, ReadFileForOpening(path));
  if (refusal.empty()) return refusal;
  const SessionState& after = session.State();
  EXPECT_EQ(after.points, before.points);
  EXPECT_EQ(after.period, before.period);
  EXPECT_EQ(after.preset, before.preset);
  EXPECT_EQ(after.title, before.title);
  return refusal;
}

constexpr const char* kRectangle =
    "[signal]\npoints = [[-0.5, 0], [-0.5, 1], [0.5, 1], [0.5, 0]]\n";

struct FileCase {
  const char* name;
  const char* file;
  QByteArray content;
  const char* message;  // empty: opened
};

std::vector<FileCase> Cases() {
  const QByteArray rectangle = QByteArray("format = 1\n") + kRectangle;
  QByteArray many = "format = 1\n[signal]\npoints = [\n";
  for (int k = 0; k < 21; ++k) many += "  [" + QByteArray::number(-1.0 + 0.1 * k) + ", 0],\n";
  many += "]\n";
  return {
      {"points only", "a.spk", rectangle, ""},
      {"preset only", "a.spk", "format = 1\n[signal]\npreset = 11\n", ""},
      {"everything, with comments", "a.spk",
       "# Übung\nformat = 1  # version\ntitle = \"Rechteck\"\ntask = \"\"\"Was geschieht?\"\"\"\n"
       "[signal]\npreset = 2\npoints = [[-0.5, 0], [-0.5, 1], [0.5, 1], [0.5, 0]]\n"
       "[view]\nperiod = 2.5\nfmax = 0.25\nscale = \"db\"\nscheme = \"mono\"\ntable = true\n",
       ""},
      {"measured, semicolons and decimal commas", "m.csv", "Zeit;Spannung\n-0,5;0\n0;1\n0,5;0\n",
       ""},
      {"measured, blanks, comments", "m.txt", "# Octave\n% more\n-0.5 0\n\n0\t1\n0.5   0\n", ""},
      {"measured, commas", "m.dat", "t,u\n-0.5,0\n0,1\n0.5,0\n", ""},
      // A byte-order mark, as some editors write it, is no part of the text.
      {"exercise after a byte-order mark", "a.spk", "\xEF\xBB\xBF" + rectangle, ""},
      {"measured after a byte-order mark", "m.csv", "\xEF\xBB\xBF-0.5;0\n0;1\n0.5;0\n", ""},
      // The content decides, not the name.
      {"exercise under another name", "uebung.txt", rectangle, ""},
      {"not text", "a.spk", QByteArray("format = 1\0", 11),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rSie ist keine Textdatei (UTF-8)."},
      {"broken UTF-8", "a.spk", "format = 1\ntitle = \"\xC3\x28\"\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rSie ist keine Textdatei (UTF-8)."},
      // The reader of TOML's findings in the program's own words.
      {"truncated", "a.spk", "format = 1\n[signal]\npoints = [[-0.5, 0], [-0.5,",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 3, Spalte 28: Die Datei endet mitten "
       "in einer Liste in eckigen Klammern."},
      // A key given twice by its full name, however it was written.
      {"a key twice", "a.spk", rectangle + "[view]\nperiod = 2\nperiod = 3\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 6, Spalte 10: »view.period« ist "
       "doppelt angegeben."},
      {"a key twice, once in quotes", "a.spk", rectangle + "[ view ]\nperiod = 2\n\"period\" = 3\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 6, Spalte 12: »view.period« ist "
       "doppelt angegeben."},
      {"a dotted key over a value", "a.spk", rectangle + "[view]\nperiod = 2\nperiod.x = 3\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 6, Spalte 1: »view.period« ist "
       "doppelt angegeben."},
      {"a dotted key twice", "a.spk",
       "format = 1\nview.period = 2\nview.period = 3\n" + QByteArray(kRectangle),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 3, Spalte 15: »view.period« ist "
       "doppelt angegeben."},
      {"a key twice in an inline table", "a.spk",
       "format = 1\nview = { period = 2, period = 3 }\n" + QByteArray(kRectangle),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 2, Spalte 31: »view.period« ist "
       "doppelt angegeben."},
      // The line "[Hinweis]" belongs to the task, and opens no section.
      {"a key twice after a task of several lines", "a.spk",
       "format = 1\ntask = \"\"\"\n[Hinweis]\n\"\"\"\nformat = 2\n" + QByteArray(kRectangle),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, Spalte 10: »format« ist doppelt "
       "angegeben."},
      {"a section twice", "a.spk", rectangle + "[signal]\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 4, Spalte 1: »signal« ist doppelt "
       "angegeben."},
      {"a text without quotes", "a.spk", rectangle + "[view]\nscale = db\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, Spalte 9: Hier steht kein Wert, den "
       "die Datei kennt: Texte stehen in Anführungszeichen, Zahlen mit dem Punkt als "
       "Dezimalzeichen."},
      // Beyond ASCII only inside strings and comments ("# Übung" above).
      {"a word beyond ASCII without quotes", "a.spk", rectangle + "[view]\nscheme = Übung\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, Spalte 10: Hier steht »Ü«, wo in "
       "einem Wert etwas anderes stehen muss."},
      {"an unclosed header", "a.spk", "format = 1\n[signal\npoints = [[0, 0], [1, 0]]\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 2, Spalte 8: Hier steht das "
       "Zeilenende, wo in einer Abschnittsüberschrift in eckigen Klammern etwas anderes stehen "
       "muss."},
      // A header whose key begins with no character a key begins with; a
      // line of a list that begins with "[" opens no section.
      {"a header beginning with a semicolon", "a.spk", rectangle + "[;view]\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 4, Spalte 2: Hier steht »;«, wo in "
       "einer Abschnittsüberschrift in eckigen Klammern etwas anderes stehen muss."},
      {"a header of a blank alone", "a.spk", rectangle + "[[ \n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 4, Spalte 4: Hier steht das "
       "Zeilenende, wo in einer Abschnittsüberschrift in eckigen Klammern etwas anderes stehen "
       "muss."},
      // A quote inside a bare value opens no string: what follows is no text.
      {"a quote inside a number", "a.spk", rectangle + "[view]\nperiod = 0'Übung'\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, Spalte 12: Hier steht »Ü«, wo in "
       "einem Wert etwas anderes stehen muss."},
      {"quoted keys and texts", "a.spk",
       "format = 1\n\"title\" = 'Übung \"1\"'\n[signal]\npoints = [[0, 0], [0, 1], [1, 1], [1, "
       "0]]\n",
       ""},
      // A "}" where a list expects a value, after its "[" or a ",", also
      // on a later line; inline tables in a list are values.
      {"a brace after a list's comma", "a.spk", rectangle + "[view]\nx = [1, }\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, Spalte 9: Hier steht »}«, wo in "
       "einer Liste in eckigen Klammern etwas anderes stehen muss."},
      {"a brace on the line after a list's opening", "a.spk",
       rectangle + "[view]\nx = [ # Werte\n }\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 6, Spalte 2: Hier steht »}«, wo in "
       "einer Liste in eckigen Klammern etwas anderes stehen muss."},
      {"inline tables in a list", "a.spk", rectangle + "x = [{a = 1}, {b = 2}]\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 4: Unbekannte Angabe: »signal.x«."},
      {"rows of a list at the lines' starts", "a.spk",
       "format = 1\n[signal]\npoints = [\n[-0.5, 0],\n[-0.5, 1],\n[+0.5, 1],\n[+0.5, 0],\n]\n", ""},
      {"an unknown escape", "a.spk", "format = 1\ntitle = \"C:\\Kurs\"\n" + QByteArray(kRectangle),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 2, Spalte 13: Die Zeichenfolge »\\K« "
       "gibt es in einem Text nicht (ein \\ wird als \\\\ geschrieben)."},
      // Characters that show nothing are named by their code, never shown.
      {"an escaped control character", "a.spk",
       "format = 1\ntitle = \"C:\\\x07\"\n" + QByteArray(kRectangle),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 2, Spalte 13: Die Zeichenfolge "
       "»\\<U+0007>« gibt es in einem Text nicht (ein \\ wird als \\\\ geschrieben)."},
      {"a control character after a value", "a.spk", "format = 1 \x07\n" + QByteArray(kRectangle),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 1, Spalte 12: Hier steht das "
       "Steuerzeichen U+0007, wo in einer Angabe »Name = Wert« etwas anderes stehen muss."},
      {"a no-break space before a value", "a.spk",
       "format =\xC2\xA0"
       "1\n" +
           QByteArray(kRectangle),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 1, Spalte 9: Hier steht das "
       "unsichtbare Zeichen U+00A0, wo in einem Wert etwas anderes stehen muss."},
      {"no version", "a.spk", kRectangle,
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rEs fehlt die Angabe der Version: format = "
       "1."},
      {"unknown version", "a.spk", QByteArray("format = 2\n") + kRectangle,
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 1, »format«: Die Version 2 kennt "
       "dieses Programm nicht; es liest die Version 1."},
      {"unknown keys", "a.spk", rectangle + "[view]\nperiode = 2\nfarbe = \"rot\"\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5: Unbekannte Angaben: "
       "»view.periode«, »view.farbe«."},
      {"an empty key", "a.spk", "format = 1\n\"\" = 1\n" + QByteArray(kRectangle),
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 2: Unbekannte Angabe: »\"\"«."},
      {"a key with a control character", "a.spk",
       rectangle + "[view]\n\"Farbe \\u0007\" = \"rot\"\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5: Unbekannte Angabe: "
       "»view.\"Farbe <U+0007>\"«."},
      {"wrong type", "a.spk", rectangle + "[view]\nperiod = \"zwei\"\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, »view.period«: Hier gehört eine "
       "Zahl hin."},
      {"not a pair", "a.spk", "format = 1\n[signal]\npoints = [[0, 0], [1]]\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 3, »signal.points«: Jede Stützstelle "
       "ist ein Paar [t, u] aus zwei Zahlen."},
      {"period not in the list", "a.spk", rectangle + "[view]\nperiod = 7\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, »view.period«: 7 ist nicht "
       "erlaubt; erlaubt sind 2, 2.5, 3, 3.5, 4, 5, 6, 8 und 10 (Sekunden)."},
      {"an empty scale", "a.spk", rectangle + "[view]\nscale = \"\"\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, »view.scale«: \"\" ist nicht "
       "erlaubt; erlaubt sind \"lin\" und \"db\"."},
      {"a scheme with a control character", "a.spk", rectangle + "[view]\nscheme = \"rot\\t\"\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, »view.scheme«: \"rot<U+0009>\" ist "
       "nicht erlaubt; erlaubt sind \"white\", \"mono\" und \"black\"."},
      {"table without period", "a.spk", rectangle + "[view]\ntable = true\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, »view.table«: Die Tabelle der "
       "Koeffizienten gibt es nur mit einer Periode (period)."},
      {"no signal", "a.spk", "format = 1\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rEs fehlen die Stützstellen (points im "
       "Abschnitt [signal]) oder eine Vorgabe (preset)."},
      {"more than 20 points", "a.spk", many,
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\r»signal.points«: 21 Stützstellen; erlaubt "
       "sind 2 bis 20. Es wird keine weggelassen."},
      {"value out of range", "a.spk",
       "format = 1\n[signal]\npoints = [\n  [-0.5, 0],\n  [1.5, 1],\n  [0.5, 0],\n]\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 5, »signal.points«: Stützstelle 2, "
       "t:\rIhre Eingabe   1.5   liegt ausserhalb des zulässigen Wertebereiches!\r               "
       "        -1.000 <= Zahl <= +1.000"},
      {"a value TOML reads but the window does not", "a.spk",
       "format = 1\n[signal]\npoints = [[-0.5, 0], [0x1, 1], [0.5, 0]]\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 3, »signal.points«: Stützstelle 2, "
       "t:\rIhre Eingabe   0x1\renthält unzulässige Zeichen!"},
      // A rule of the points as a whole names the line of the point that breaks it.
      {"first voltage", "a.spk", "format = 1\n[signal]\npoints = [[-0.5, 0.5], [0.5, 0]]\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 3, »signal.points«:\rDie erste "
       "Stützstelle   m u s s   die Spannung  u 1 = 0 V   haben !\r\r"},
      {"times not ascending", "a.spk",
       "format = 1\n[signal]\npoints = [\n  [-0.5, 0],\n  [0.5, 1],\n  [0.2, 1],\n  [0.9, 0],\n]\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 6, »signal.points«:\rDie Zeiten "
       "müssen aufsteigend eingegeben werden !\r\rHier ist   t 2 > t 3\r"},
      {"not the preset", "a.spk",
       "format = 1\n[signal]\npreset = 1\npoints = [[-0.5, 0], [0.5, 1], [0.6, 0]]\n",
       "Die Übung »a.spk« lässt sich nicht öffnen.\r\rZeile 3, »signal.preset«: Die Stützstellen "
       "sind nicht die der Vorgabe 1."},
      // Opened unasked here; the window asks first (see measured_texts.h).
      {"measured, more than 20 points", "m.csv",
       QByteArray().fill('\n', 1) +
           [] {
             QByteArray lines;
             for (int k = 0; k < 25; ++k) lines += QByteArray::number(-1.0 + 0.05 * k) + ";0\n";
             return lines;
           }(),
       ""},
      {"measured, out of range", "m.csv", "0;0\n0.5;1.2\n1;0\n", ""},
      {"measured, not ascending", "m.csv", "t;u\n0;0\n0.5;1\n# Marke\n0.2;1\n1;0\n",
       "Die Messwerte »m.csv« lassen sich nicht öffnen.\r\rZeile 5: Die Zeit ist kleiner als die "
       "in Zeile 3. Die Messwerte müssen nach der Zeit geordnet sein; sie werden nicht "
       "umsortiert."},
      {"measured, identical neighbours", "m.csv", "0;0\n0.5;1\n0,5;1\n1;0\n",
       "Die Messwerte »m.csv« lassen sich nicht öffnen.\r\rZeile 3:\rStützstellen dürfen nicht "
       "identisch sein !\r\rHier sind t 2 = t 3  UND  u 2 = u 3\r"},
      {"measured, a number too large", "m.csv", "t;u\n0;0\n1e99999;1\n1;0\n",
       "Die Messwerte »m.csv« lassen sich nicht öffnen.\r\rZeile 3, Spalte 1: Die Zahl »1e99999« "
       "ist zu groß."},
      {"measured, a bad line", "m.csv", "t;u\n0;0\n0.5;x1\n1;0\n",
       "Die Messwerte »m.csv« lassen sich nicht öffnen.\r\rZeile 3, Spalte 2: »x1« ist keine "
       "Zahl."},
      {"measured, a control character in a cell", "m.csv",
       "t;u\n0;0\n0.5;\x1B"
       "1\n1;0\n",
       "Die Messwerte »m.csv« lassen sich nicht öffnen.\r\rZeile 3, Spalte 2: »<U+001B>1« ist "
       "keine Zahl."},
      {"measured, no numbers", "m.csv", "nur Text\n",
       "Die Messwerte »m.csv« lassen sich nicht öffnen.\r\rSie enthalten keine Zeile mit Zahlen."},
  };
}

TEST_F(FileTest, OpensOrRefusesWithItsMessage) {
  for (const FileCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Session session;
    EXPECT_EQ(Open(session, Put(c.file, c.content)), c.message);
  }
}

TEST_F(FileTest, FilesThatCannotBeRead) {
  Session session;
  EXPECT_EQ(Open(session, folder_.filePath(QStringLiteral("fehlt.spk"))),
            "Die Datei »fehlt.spk« lässt sich nicht öffnen.\r\rSie ist nicht vorhanden.");
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ordner.spk")));
  EXPECT_EQ(Open(session, folder_.filePath(QStringLiteral("ordner.spk"))),
            "Die Datei »ordner.spk« lässt sich nicht öffnen.\r\rSie ist ein Ordner.");
  // Ten bytes too many, most of them a comment: refused before it is read,
  // with its size exactly.
  QByteArray large = QByteArray("format = 1\n") + kRectangle + "# ";
  large.append(kLargestExercise + 10 - large.size(), 'x');
  EXPECT_EQ(Open(session, Put("gross.spk", large)),
            "Die Datei »gross.spk« lässt sich nicht öffnen.\r\rSie ist zu groß (1 048 586 Bytes; "
            "höchstens 1 048 576).");
}

TEST_F(FileTest, AnExerciseSetsTheView) {
  Session session;
  ASSERT_EQ(Open(session, Put("a.spk", Cases()[2].content)), "");
  const SessionState& s = session.State();
  EXPECT_EQ(s.title, "Rechteck");
  EXPECT_EQ(s.task, "Was geschieht?");
  EXPECT_EQ(s.preset, 1);
  EXPECT_EQ(s.points, PresetPoints(1));
  EXPECT_EQ(s.period, 1);
  EXPECT_EQ(s.f_max, 0.25L);
  EXPECT_FALSE(s.linear_scale);
  EXPECT_TRUE(s.white_background);
  EXPECT_FALSE(s.color_mode);
  EXPECT_TRUE(s.table_shown && s.table_button_shown && s.plots_shown);
}

// Measured points replace the pulse alone; the view stays.
TEST_F(FileTest, MeasuredPointsKeepTheView) {
  Session session;
  session.ChoosePeriod(3);
  ASSERT_EQ(Open(session, Put("m.csv", "t;u\n-0,5;0\n0;1\n0,5;0\n")), "");
  const SessionState& s = session.State();
  EXPECT_EQ(s.points.count, 3);
  EXPECT_EQ(s.points.t[1], -0.5L);
  EXPECT_EQ(s.period, 3);
  EXPECT_EQ(s.preset, kNoPreset);
}

// A number in a file is the same long double as the same text typed.
TEST_F(FileTest, NumbersAreReadAsTyped) {
  const char* texts[] = {"0.1", "-0.123456789012345678901", "1e-4940", "0.3333333333333333333"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Session session;
    const QByteArray file =
        QByteArray("format = 1\n[signal]\npoints = [[-1, 0], [") + text + ", 0.5], [1, 0]]\n";
    ASSERT_EQ(Open(session, Put("a.spk", file)), "");
    EXPECT_EQ(session.State().points.t[2], CheckValueText(text).value);
  }
}

}  // namespace
}  // namespace spektralyse
