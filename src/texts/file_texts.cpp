#include "file_texts.h"

#include <functional>

#include "message_texts.h"
#include "translation.h"

namespace spektralyse {
namespace {

QString KindText(ValueKind kind) {
  switch (kind) {
    case ValueKind::kNumber:
      return Tr("eine Zahl");
    case ValueKind::kInteger:
      return Tr("eine ganze Zahl");
    case ValueKind::kText:
      return Tr("ein Text in Anführungszeichen");
    case ValueKind::kTruth:
      return Tr("true oder false");
    case ValueKind::kSection:
      return Tr("ein Abschnitt in eckigen Klammern");
    case ValueKind::kList:
      return Tr("eine Liste in eckigen Klammern");
  }
  return {};
}

// Where the reader of TOML was, as "in ..." takes it.
QString PlaceText(SyntaxPlace place) {
  switch (place) {
    case SyntaxPlace::kArray:
      return Tr("einer Liste in eckigen Klammern");
    case SyntaxPlace::kString:
      return Tr("einem Text in Anführungszeichen");
    case SyntaxPlace::kTableHeader:
      return Tr("einer Abschnittsüberschrift in eckigen Klammern");
    case SyntaxPlace::kKeyValue:
      return Tr("einer Angabe »Name = Wert«");
    case SyntaxPlace::kInlineTable:
      return Tr("einer Tabelle in geschweiften Klammern");
    case SyntaxPlace::kValue:
    case SyntaxPlace::kOther:
      break;
  }
  return Tr("einem Wert");
}

// A character the reader did not expect, as it is quoted: an end of line
// named, not shown.
QString SeenText(const std::string& seen) {
  if (seen == "\\n" || seen == "\\r") return Tr("das Zeilenende");
  return Tr("»%1«").arg(FromUtf8(seen));
}

// Why a file is no TOML, in the program's own words.
QString SyntaxText(const SyntaxError& error) {
  switch (error.problem) {
    case SyntaxProblem::kEndOfFile:
      return Tr("Die Datei endet mitten in %1.").arg(PlaceText(error.place));
    case SyntaxProblem::kDuplicateKey:
      return Tr("»%1« ist doppelt angegeben.").arg(FromUtf8(error.detail));
    case SyntaxProblem::kUnexpected:
      return Tr("Hier steht %1, wo in %2 etwas anderes stehen muss.")
          .arg(SeenText(error.detail), PlaceText(error.place));
    case SyntaxProblem::kControlCharacter:
      return Tr("Hier steht ein Steuerzeichen; erlaubt ist nur der Tabulator.");
    case SyntaxProblem::kBadEscape:
      return Tr("Die Zeichenfolge »%1« gibt es in einem Text nicht (ein \\ wird als \\\\ "
                "geschrieben).")
          .arg(FromUtf8(error.detail));
    case SyntaxProblem::kNoValue:
      return Tr(
          "Hier steht kein Wert, den die Datei kennt: Texte stehen in Anführungszeichen, "
          "Zahlen mit dem Punkt als Dezimalzeichen.");
    case SyntaxProblem::kBadNumber:
      return Tr("Diese Zahl ist hier so nicht erlaubt.");
    case SyntaxProblem::kOther:
      break;
  }
  return Tr("Hier ist die Datei kein gültiges TOML (in %1).").arg(PlaceText(error.place));
}

// A number of bytes with its digits in groups of three, blanks between
// them: 1 048 576.
QString GroupedDigits(qint64 number) {
  QString digits = QString::number(number);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(' '));
  return digits;
}

// The choices a field of the file offers.
QString ChoicesOf(const std::string& field) {
  if (field == "signal.preset") return Tr("die Vorgaben 1 bis 16");
  if (field == "view.period") return Tr("2, 2.5, 3, 3.5, 4, 5, 6, 8 und 10 (Sekunden)");
  if (field == "view.fmax") return Tr("0.25, 0.5, 1, 2 und 5 (Hz)");
  if (field == "view.scale") return Tr("\"lin\" und \"db\"");
  return Tr("\"white\", \"mono\" und \"black\"");
}

QString Where(int line, const std::string& field) {
  if (line == 0) return Tr("»%1«: ").arg(FromUtf8(field));
  return Tr("Zeile %1, »%2«: ").arg(line).arg(FromUtf8(field));
}

QString ExerciseIntro(const QString& file_name) {
  return Tr("Die Übung »%1« lässt sich nicht öffnen.\r\r").arg(file_name);
}

QString MeasuredIntro(const QString& file_name) {
  return Tr("Die Messwerte »%1« lassen sich nicht öffnen.\r\r").arg(file_name);
}

// Where a refusal of the rules names its place: before the refused point,
// before the count, and before a rule the points break as a whole (with
// the point it names).
struct RulePlaces {
  QString point;
  QString count;
  std::function<QString(int point)> rule;
};

// The point that breaks a rule: the first or last for their voltages, the
// second of a pair for the rules of neighbours (the one out of order, or
// the one that repeats the other).
int OffendingPoint(const ConsistencyVerdict& rule) {
  switch (rule.rule) {
    case ConsistencyRule::kTimeOrder:
    case ConsistencyRule::kZeroPair:
    case ConsistencyRule::kIdenticalPair:
      return rule.index + 1;
    default:
      return rule.index;
  }
}

QString RulesDetail(const OpenVerdict& verdict, const RulePlaces& places) {
  switch (verdict.problem) {
    case OpenProblem::kEntry:
      return places.point +
             Tr("Stützstelle %1, %2:\r")
                 .arg(verdict.point)
                 .arg(verdict.time ? QStringLiteral("t") : QStringLiteral("u")) +
             EntryMessage(verdict.entry.problem, verdict.entry.kind,
                          QString::fromStdString(verdict.entry.text));
    case OpenProblem::kPointCount:
      return places.count + Tr("%1 Stützstellen; erlaubt sind 2 bis 20. Es wird keine "
                               "weggelassen.")
                                .arg(verdict.count);
    case OpenProblem::kRule:
      return places.rule(OffendingPoint(verdict.rule)) + ConsistencyMessage(verdict.rule);
    case OpenProblem::kNotThePreset:
    case OpenProblem::kNone:
      break;
  }
  return {};
}

int LineOfPoint(const std::vector<WrittenPoint>& points, int point) {
  if (point < 1 || point > static_cast<int>(points.size())) return 0;
  return points[static_cast<std::size_t>(point - 1)].line;
}

}  // namespace

QString FileUnreadableMessage(const QString& file_name, ReadProblem problem, qint64 size,
                              qint64 limit) {
  QString why;
  switch (problem) {
    case ReadProblem::kMissing:
      why = Tr("Sie ist nicht vorhanden.");
      break;
    case ReadProblem::kNoPermission:
      why = Tr("Es fehlt das Recht, sie zu lesen.");
      break;
    case ReadProblem::kFolder:
      why = Tr("Sie ist ein Ordner.");
      break;
    case ReadProblem::kTooLarge:
      why = Tr("Sie ist zu groß (%1 Bytes; höchstens %2).")
                .arg(GroupedDigits(size), GroupedDigits(limit));
      break;
    case ReadProblem::kFailed:
    case ReadProblem::kNone:
      why = Tr("Sie ließ sich nicht lesen.");
      break;
  }
  return Tr("Die Datei »%1« lässt sich nicht öffnen.\r\r%2").arg(file_name, why);
}

QString ExerciseFileMessage(const QString& file_name, const FileVerdict& verdict) {
  QString detail;
  switch (verdict.problem) {
    case FileProblem::kNotText:
      detail = Tr("Sie ist keine Textdatei (UTF-8).");
      break;
    case FileProblem::kSyntax:
      detail = Tr("Zeile %1, Spalte %2: %3")
                   .arg(verdict.line)
                   .arg(verdict.column)
                   .arg(SyntaxText(verdict.syntax));
      break;
    case FileProblem::kNoFormat:
      detail = Tr("Es fehlt die Angabe der Version: format = 1.");
      break;
    case FileProblem::kUnknownFormat:
      detail = Where(verdict.line, verdict.field) +
               Tr("Die Version %1 kennt dieses Programm nicht; es liest die Version 1.")
                   .arg(FromUtf8(verdict.detail));
      break;
    case FileProblem::kUnknownKeys:
      detail =
          Tr("Zeile %1: Unbekannte Angaben: %2.").arg(verdict.line).arg(FromUtf8(verdict.detail));
      break;
    case FileProblem::kWrongType:
      detail = Where(verdict.line, verdict.field) +
               Tr("Hier gehört %1 hin.").arg(KindText(verdict.expected));
      break;
    case FileProblem::kNotAPoint:
      detail = Where(verdict.line, verdict.field) +
               Tr("Jede Stützstelle ist ein Paar [t, u] aus zwei Zahlen.");
      break;
    case FileProblem::kBadChoice:
      detail = Where(verdict.line, verdict.field) +
               Tr("%1 ist nicht erlaubt; erlaubt sind %2.")
                   .arg(FromUtf8(verdict.detail), ChoicesOf(verdict.field));
      break;
    case FileProblem::kNoSignal:
      detail =
          Tr("Es fehlen die Stützstellen (points im Abschnitt [signal]) oder eine Vorgabe "
             "(preset).");
      break;
    case FileProblem::kTableWithoutPeriod:
      detail = Where(verdict.line, verdict.field) +
               Tr("Die Tabelle der Koeffizienten gibt es nur mit einer Periode (period).");
      break;
    case FileProblem::kNone:
      break;
  }
  return ExerciseIntro(file_name) + detail;
}

QString ExerciseRulesMessage(const QString& file_name, const OpenVerdict& verdict,
                             const Exercise& exercise) {
  if (verdict.problem == OpenProblem::kNotThePreset) {
    return ExerciseIntro(file_name) + Where(exercise.preset_line, "signal.preset") +
           Tr("Die Stützstellen sind nicht die der Vorgabe %1.").arg(exercise.preset + 1);
  }
  const std::string field = "signal.points";
  const auto where = [&](int point) {
    const int line = LineOfPoint(exercise.points, point);
    return (line == 0 ? Tr("»%1«:").arg(FromUtf8(field))
                      : Tr("Zeile %1, »%2«:").arg(line).arg(FromUtf8(field))) +
           QStringLiteral("\r");
  };
  return ExerciseIntro(file_name) +
         RulesDetail(verdict, {Where(LineOfPoint(exercise.points, verdict.point), field),
                               Where(0, field), where});
}

QString MeasuredFileMessage(const QString& file_name, const MeasuredPoints& measured) {
  QString detail;
  switch (measured.problem) {
    case MeasuredProblem::kNotText:
      detail = Tr("Sie ist keine Textdatei.");
      break;
    case MeasuredProblem::kNoPoints:
      detail = Tr("Sie enthält keine Zeile mit zwei Zahlen t und u.");
      break;
    case MeasuredProblem::kBadLine:
      detail = Tr("Zeile %1 ist kein Paar aus zwei Zahlen t und u: %2")
                   .arg(measured.line)
                   .arg(FromUtf8(measured.text));
      break;
    case MeasuredProblem::kNone:
      break;
  }
  return MeasuredIntro(file_name) + detail;
}

QString MeasuredOrderMessage(const QString& file_name, const MeasuredChanges& changes) {
  return MeasuredIntro(file_name) +
         Tr("Zeile %1: Die Zeit ist kleiner als die in Zeile %2. Die Messwerte müssen nach der "
            "Zeit geordnet sein; sie werden nicht umsortiert.")
             .arg(LineOfPoint(changes.points, changes.point))
             .arg(LineOfPoint(changes.points, changes.point - 1));
}

QString MeasuredRulesMessage(const QString& file_name, const OpenVerdict& verdict,
                             const std::vector<WrittenPoint>& points) {
  const auto where = [&](int point) { return Tr("Zeile %1:\r").arg(LineOfPoint(points, point)); };
  return MeasuredIntro(file_name) +
         RulesDetail(verdict, {Tr("Zeile %1, ").arg(LineOfPoint(points, verdict.point)),
                               Tr("Die Datei enthält "), where});
}

QString ReplaceUnsavedPointsQuestion(const QString& file_name) {
  return Tr("Die Stützstellen oder die Aufgabe wurden geändert und nicht gespeichert.\r\rSollen "
            "sie gespeichert werden, bevor die Datei »%1« sie ersetzt?")
      .arg(file_name);
}

QString UnsavablePointsMessage(const QString& file_name, const ConsistencyVerdict& rule) {
  return Tr("Die Übung wurde nicht als »%1« gespeichert: Die Stützstellen verletzen eine Regel, "
            "so ließe sich die Datei nicht wieder öffnen.\r\r%2")
      .arg(file_name, ConsistencyMessage(rule));
}

QString TaskText(const QString& title, const QString& task) {
  if (title.isEmpty()) return task;
  return Tr("%1\r\r%2").arg(title, task);
}

QString TaskDialogTitle() { return Tr("Aufgabe"); }
QString EditTaskDialogTitle() { return Tr("Aufgabe bearbeiten"); }
QString TaskTitleLabel() { return Tr("&Titel:"); }
QString TaskTextLabel() { return Tr("&Aufgabe:"); }
QString ShowTaskActionText() { return Tr("Aufgabe anzeigen"); }
QString EditTaskActionText() { return Tr("Aufgabe bearbeiten …"); }
QString OpenActionText() { return Tr("Öffnen …"); }
QString SaveActionText() { return Tr("Speichern"); }
QString SaveAsActionText() { return Tr("Speichern unter …"); }
QString OpenDialogTitle() { return Tr("Übung oder Messwerte öffnen"); }
QString SaveDialogTitle() { return Tr("Übung speichern"); }

QString OpenDialogFilters() {
  return Tr("SPEKTRALYSE-Übungen (*.spk);;Messwerte (*.csv *.txt *.dat *.tsv);;Alle Dateien (*)");
}

QString SaveDialogFilters() { return Tr("SPEKTRALYSE-Übungen (*.spk)"); }

}  // namespace spektralyse
