#include "exercise_file_texts.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "file_notation.h"
#include "text_lookup.h"
#include "verdict_texts.h"

namespace spektralyse {

// Unqualified: lupdate reads "std::string F()" as a function of a class
// std and would file the texts below under that context.
using std::string;

namespace {

string KindText(ValueKind kind) {
  switch (kind) {
    case ValueKind::kNumber:
      return TrText("eine Zahl");
    case ValueKind::kInteger:
      return TrText("eine ganze Zahl");
    case ValueKind::kText:
      return TrText("ein Text in Anführungszeichen");
    case ValueKind::kTruth:
      return TrText("true oder false");
    case ValueKind::kSection:
      return TrText("ein Abschnitt in eckigen Klammern");
    case ValueKind::kList:
      return TrText("eine Liste in eckigen Klammern");
  }
  return {};
}

// Where the reader of TOML was, as "in ..." takes it.
string PlaceText(SyntaxPlace place) {
  switch (place) {
    case SyntaxPlace::kArray:
      return TrText("einer Liste in eckigen Klammern");
    case SyntaxPlace::kString:
      return TrText("einem Text in Anführungszeichen");
    case SyntaxPlace::kTableHeader:
      return TrText("einer Abschnittsüberschrift in eckigen Klammern");
    case SyntaxPlace::kKeyValue:
      return TrText("einer Angabe »Name = Wert«");
    case SyntaxPlace::kInlineTable:
      return TrText("einer Tabelle in geschweiften Klammern");
    case SyntaxPlace::kValue:
    case SyntaxPlace::kOther:
      break;
  }
  return TrText("einem Wert");
}

// A character the reader did not expect, as it is quoted: an end of line
// and a character that shows nothing named, not shown.
string SeenText(const string& seen) {
  if (seen == "\n" || seen == "\r") return TrText("das Zeilenende");
  if (const std::optional<InvisibleCharacter> invisible = InvisibleAtStart(seen)) {
    return WithValues(
        invisible->control ? TrText("das Steuerzeichen %1") : TrText("das unsichtbare Zeichen %1"),
        {invisible->code});
  }
  return WithValues(TrText("»%1«"), {seen});
}

// The unknown keys of a section, each by its full name.
string UnknownKeysText(int line, const std::vector<std::vector<string>>& keys) {
  string names;
  for (const std::vector<string>& key : keys) {
    if (!names.empty()) names += ", ";
    names += WithValues(TrText("»%1«"), {KeyText(key)});
  }
  return WithValues(keys.size() == 1 ? TrText("Zeile %1: Unbekannte Angabe: %2.")
                                     : TrText("Zeile %1: Unbekannte Angaben: %2."),
                    {std::to_string(line), names});
}

// Why a file is no TOML, in the program's own words.
string SyntaxText(const SyntaxError& error) {
  switch (error.problem) {
    case SyntaxProblem::kEndOfFile:
      return WithValues(TrText("Die Datei endet mitten in %1."), {PlaceText(error.place)});
    case SyntaxProblem::kDuplicateKey:
      if (error.key.empty()) return TrText("Hier ist ein Name doppelt angegeben.");
      return WithValues(TrText("»%1« ist doppelt angegeben."), {KeyText(error.key)});
    case SyntaxProblem::kUnexpected:
      return WithValues(TrText("Hier steht %1, wo in %2 etwas anderes stehen muss."),
                        {SeenText(error.detail), PlaceText(error.place)});
    case SyntaxProblem::kControlCharacter:
      return TrText("Hier steht ein Steuerzeichen; erlaubt ist nur der Tabulator.");
    case SyntaxProblem::kBadEscape:
      return WithValues(TrText("Die Zeichenfolge »%1« gibt es in einem Text nicht (ein \\ wird "
                               "als \\\\ geschrieben)."),
                        {VisibleText(error.detail)});
    case SyntaxProblem::kNoValue:
      return TrText(
          "Hier steht kein Wert, den die Datei kennt: Texte stehen in Anführungszeichen, "
          "Zahlen mit dem Punkt als Dezimalzeichen.");
    case SyntaxProblem::kBadNumber:
      return TrText("Diese Zahl ist hier so nicht erlaubt.");
    case SyntaxProblem::kOther:
      break;
  }
  return WithValues(TrText("Hier ist die Datei kein gültiges TOML (in %1)."),
                    {PlaceText(error.place)});
}

// A number of bytes with its digits in groups of three, blanks between
// them: 1 048 576.
string GroupedDigits(std::int64_t number) {
  string digits = std::to_string(number);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), 1, ' ');
  }
  return digits;
}

// The choices a field of the file offers.
string ChoicesOf(const string& field) {
  if (field == "signal.preset") return TrText("die Vorgaben 1 bis 16");
  if (field == "view.period") return TrText("2, 2.5, 3, 3.5, 4, 5, 6, 8 und 10 (Sekunden)");
  if (field == "view.fmax") return TrText("0.25, 0.5, 1, 2 und 5 (Hz)");
  if (field == "view.scale") return TrText("\"lin\" und \"db\"");
  if (field == "measured.unit") return TrText("\"V\" und \"A\"");
  return TrText("\"white\", \"mono\" und \"black\"");
}

// A value a field does not allow: a text in quotes, a number as written.
string ChoiceText(const string& field, const string& value) {
  return field == "view.scale" || field == "view.scheme" ? QuotedText(value) : value;
}

string Where(int line, const string& field) {
  if (line == 0) return WithValues(TrText("»%1«: "), {field});
  return WithValues(TrText("Zeile %1, »%2«: "), {std::to_string(line), field});
}

string ExerciseIntro(const string& file_name) {
  return WithValues(TrText("Die Übung »%1« lässt sich nicht öffnen.\r\r"), {file_name});
}

string MeasuredIntro(const string& file_name) {
  return WithValues(TrText("Die Messwerte »%1« lassen sich nicht öffnen.\r\r"), {file_name});
}

// Where a refusal of the rules names its place: before the refused point,
// before the count, and before a rule the points break as a whole (with
// the point it names).
struct RulePlaces {
  string point;
  string count;
  std::function<string(int point)> rule;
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

string RulesDetail(const OpenVerdict& verdict, const RulePlaces& places) {
  switch (verdict.problem) {
    case OpenProblem::kEntry:
      return places.point +
             WithValues(TrText("Stützstelle %1, %2:\r"),
                        {std::to_string(verdict.point), verdict.time ? "t" : "u"}) +
             EntryText(verdict.entry.problem, verdict.entry.kind, verdict.entry.text);
    case OpenProblem::kPointCount:
      return places.count +
             WithValues(TrText("%1 Stützstellen; erlaubt sind 2 bis 20. Es wird keine "
                               "weggelassen."),
                        {std::to_string(verdict.count)});
    case OpenProblem::kRule:
      return places.rule(OffendingPoint(verdict.rule)) + ConsistencyText(verdict.rule);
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

string LineText(const std::vector<WrittenPoint>& points, int point) {
  return std::to_string(LineOfPoint(points, point));
}

}  // namespace

string FileUnreadableMessage(const string& file_name, ReadProblem problem, std::int64_t size,
                             std::int64_t limit) {
  string why;
  switch (problem) {
    case ReadProblem::kMissing:
      why = TrText("Sie ist nicht vorhanden.");
      break;
    case ReadProblem::kNoPermission:
      why = TrText("Es fehlt das Recht, sie zu lesen.");
      break;
    case ReadProblem::kFolder:
      why = TrText("Sie ist ein Ordner.");
      break;
    case ReadProblem::kTooLarge:
      why = WithValues(TrText("Sie ist zu groß (%1 Bytes; höchstens %2)."),
                       {GroupedDigits(size), GroupedDigits(limit)});
      break;
    case ReadProblem::kFailed:
    case ReadProblem::kNone:
      why = TrText("Sie ließ sich nicht lesen.");
      break;
  }
  return WithValues(TrText("Die Datei »%1« lässt sich nicht öffnen.\r\r%2"), {file_name, why});
}

string ExerciseFileMessage(const string& file_name, const FileVerdict& verdict) {
  string detail;
  switch (verdict.problem) {
    case FileProblem::kNotText:
      detail = TrText("Sie ist keine Textdatei (UTF-8).");
      break;
    case FileProblem::kSyntax:
      detail = WithValues(TrText("Zeile %1, Spalte %2: %3"),
                          {std::to_string(verdict.line), std::to_string(verdict.column),
                           SyntaxText(verdict.syntax)});
      break;
    case FileProblem::kNoFormat:
      detail = TrText("Es fehlt die Angabe der Version: format = 1.");
      break;
    case FileProblem::kUnknownFormat:
      detail =
          Where(verdict.line, verdict.field) +
          WithValues(TrText("Die Version %1 kennt dieses Programm nicht; es liest die Version 1."),
                     {verdict.detail});
      break;
    case FileProblem::kUnknownKeys:
      detail = UnknownKeysText(verdict.line, verdict.keys);
      break;
    case FileProblem::kWrongType:
      detail = Where(verdict.line, verdict.field) +
               WithValues(TrText("Hier gehört %1 hin."), {KindText(verdict.expected)});
      break;
    case FileProblem::kNotAPoint:
      detail = Where(verdict.line, verdict.field) +
               TrText("Jede Stützstelle ist ein Paar [t, u] aus zwei Zahlen.");
      break;
    case FileProblem::kBadChoice:
      detail = Where(verdict.line, verdict.field) +
               WithValues(TrText("%1 ist nicht erlaubt; erlaubt sind %2."),
                          {ChoiceText(verdict.field, verdict.detail), ChoicesOf(verdict.field)});
      break;
    case FileProblem::kNoSignal:
      detail = TrText(
          "Es fehlen die Stützstellen (points im Abschnitt [signal]) oder eine Vorgabe "
          "(preset).");
      break;
    case FileProblem::kNotPositive:
      detail = Where(verdict.line, verdict.field) +
               WithValues(verdict.field.ends_with("offset_s") || verdict.field.ends_with("offset_v")
                              ? TrText("%1 ist hier nicht erlaubt; hier gehört eine Zahl hin.")
                              : TrText("%1 ist hier nicht erlaubt; hier gehört eine Zahl größer "
                                       "als 0 hin."),
                          {verdict.detail});
      break;
    case FileProblem::kTableWithoutPeriod:
      detail = Where(verdict.line, verdict.field) +
               TrText("Die Tabelle der Koeffizienten gibt es nur mit einer Periode (period).");
      break;
    case FileProblem::kNone:
      break;
  }
  return ExerciseIntro(file_name) + detail;
}

string ExerciseRulesMessage(const string& file_name, const OpenVerdict& verdict,
                            const Exercise& exercise) {
  if (verdict.problem == OpenProblem::kNotThePreset) {
    return ExerciseIntro(file_name) + Where(exercise.preset_line, "signal.preset") +
           WithValues(TrText("Die Stützstellen sind nicht die der Vorgabe %1."),
                      {std::to_string(exercise.preset + 1)});
  }
  const string field = "signal.points";
  const auto where = [&](int point) {
    const int line = LineOfPoint(exercise.points, point);
    return (line == 0 ? WithValues(TrText("»%1«:"), {field})
                      : WithValues(TrText("Zeile %1, »%2«:"), {std::to_string(line), field})) +
           "\r";
  };
  return ExerciseIntro(file_name) +
         RulesDetail(verdict, {Where(LineOfPoint(exercise.points, verdict.point), field),
                               Where(0, field), where});
}

namespace {

// The last cell of a data line the layout reads, from 0.
std::size_t LastDataCell(const TableLayout& layout) {
  std::size_t last = layout.time_source == TimeSource::kHeader ? 0 : layout.time.cell;
  for (const TableColumn& column : layout.channels) last = std::max(last, column.cell);
  return last;
}

// A cell as a message quotes it: what shows nothing by its code, and no more
// than 60 characters of it.
string QuotedCell(const string& cell) {
  constexpr std::size_t kLongest = 60;
  std::size_t end = 0;
  for (std::size_t characters = 0; end < cell.size() && characters < kLongest; ++characters) {
    ++end;
    while (end < cell.size() && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) ++end;
  }
  return VisibleText(cell.substr(0, end)) + (end < cell.size() ? "…" : "");
}

}  // namespace

string MeasuredFileMessage(const string& file_name, const MeasuredRecord& record) {
  string detail;
  switch (record.problem) {
    case MeasuredProblem::kNotText:
      detail = TrText("Sie stehen nicht in einer Textdatei.");
      break;
    case MeasuredProblem::kNoNumbers:
      detail = TrText("Sie enthalten keine Zeile mit Zahlen.");
      break;
    case MeasuredProblem::kNoTimeBase:
      detail = record.layout.time_source == TimeSource::kIndexColumn
                   ? TrText(
                         "Ihre erste Spalte zählt die Messwerte, und der Kopf der Datei nennt "
                         "keinen Zeitabstand zwischen ihnen (etwa »Sample Interval«, »Time "
                         "interval« oder »Increment«).")
                   : TrText(
                         "Sie haben keine Spalte mit der Zeit, und der Kopf der Datei nennt "
                         "keinen Zeitabstand zwischen ihnen (etwa »Sample Interval«, »Time "
                         "interval« oder »Increment«).");
      break;
    case MeasuredProblem::kMissingCell:
      detail = WithValues(
          TrText("Zeile %1 endet nach Spalte %2; die Messwerte darüber reichen bis Spalte %3."),
          {std::to_string(record.line), std::to_string(record.cells),
           std::to_string(LastDataCell(record.layout) + 1)});
      break;
    case MeasuredProblem::kNotANumber:
      detail = WithValues(
          TrText("Zeile %1, Spalte %2: »%3« ist keine Zahl."),
          {std::to_string(record.line), std::to_string(record.cells), QuotedCell(record.text)});
      break;
    case MeasuredProblem::kTooLarge:
      detail = WithValues(
          TrText("Zeile %1, Spalte %2: Die Zahl »%3« ist zu groß."),
          {std::to_string(record.line), std::to_string(record.cells), QuotedCell(record.text)});
      break;
    case MeasuredProblem::kTimeTooLarge:
      detail = WithValues(TrText("Zeile %1: Die Zeit dieses Messwerts, aus dem Kopf der Datei "
                                 "berechnet, ist zu groß."),
                          {std::to_string(record.line)});
      break;
    case MeasuredProblem::kOneSample:
      detail =
          TrText("Sie enthalten nur einen Messwert; eine Zeitfunktion braucht mindestens zwei.");
      break;
    case MeasuredProblem::kLongLine:
      detail = WithValues(TrText("Zeile %1 ist länger als 1 048 576 Zeichen; so lange Zeilen "
                                 "schreibt keine Tabelle von Messwerten."),
                          {std::to_string(record.line)});
      break;
    case MeasuredProblem::kTimeGoesBack:
      detail =
          WithValues(TrText("Zeile %1: Die Zeit ist kleiner als die in Zeile %2. Die Messwerte "
                            "müssen nach der Zeit geordnet sein; sie werden nicht umsortiert."),
                     {std::to_string(record.line), std::to_string(record.other_line)});
      break;
    case MeasuredProblem::kNone:
      break;
  }
  return MeasuredIntro(file_name) + detail;
}

string MeasuredRulesMessage(const string& file_name, const OpenVerdict& verdict,
                            const std::vector<WrittenPoint>& points) {
  const auto where = [&](int point) {
    return WithValues(TrText("Zeile %1:\r"), {LineText(points, point)});
  };
  return MeasuredIntro(file_name) +
         RulesDetail(verdict, {WithValues(TrText("Zeile %1, "), {LineText(points, verdict.point)}),
                               TrText("Die Datei enthält "), where});
}

string ReplaceUnsavedPointsQuestion(const string& file_name) {
  return WithValues(
      TrText("Die Stützstellen oder die Aufgabe wurden geändert und nicht gespeichert.\r\rSollen "
             "sie gespeichert werden, bevor die Datei »%1« sie ersetzt?"),
      {file_name});
}

string UnsavablePointsMessage(const string& file_name, const ConsistencyVerdict& rule) {
  if (file_name.empty()) {
    return WithValues(
        TrText("Die Übung lässt sich nicht speichern: Die Stützstellen verletzen eine Regel, so "
               "ließe sich die Datei nicht wieder öffnen.\r\r%1"),
        {ConsistencyText(rule)});
  }
  return WithValues(
      TrText("Die Übung wurde nicht als »%1« gespeichert: Die Stützstellen verletzen eine Regel, "
             "so ließe sich die Datei nicht wieder öffnen.\r\r%2"),
      {file_name, ConsistencyText(rule)});
}

string TaskText(const string& title, const string& task) {
  if (title.empty()) return task;
  return WithValues(TrText("%1\r\r%2"), {title, task});
}

string TaskDialogTitle() { return TrText("Aufgabe"); }
string EditTaskDialogTitle() { return TrText("Aufgabe bearbeiten"); }
string TaskTitleLabel() { return TrText("&Titel:"); }
string TaskTextLabel() { return TrText("&Aufgabe:"); }
string SaveExerciseTitle() { return TrText("Übung speichern"); }

}  // namespace spektralyse
