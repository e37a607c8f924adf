#include "file_texts.h"

#include <QCoreApplication>

#include "message_texts.h"

namespace spektralyse {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("spektralyse", text); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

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

// The choices a field of the file offers.
QString ChoicesOf(const std::string& field) {
  if (field == "signal.preset") return Tr("die Vorgaben 1 bis 16");
  if (field == "view.period") return Tr("2, 2.5, 3, 3.5, 4, 5, 6, 8 und 10 (Sekunden)");
  if (field == "view.fmax") return Tr("0.25, 0.5, 1, 2 und 5 (Hz)");
  if (field == "view.scale") return Tr("\"lin\" und \"db\"");
  return Tr("\"white\", \"mono\" und \"black\"");
}

QString Where(int line, const std::string& field) {
  if (line == 0) return Tr("»%1«: ").arg(Q(field));
  return Tr("Zeile %1, »%2«: ").arg(line).arg(Q(field));
}

QString ExerciseIntro(const QString& file_name) {
  return Tr("Die Übung »%1« lässt sich nicht öffnen.\r\r").arg(file_name);
}

QString MeasuredIntro(const QString& file_name) {
  return Tr("Die Messwerte »%1« lassen sich nicht öffnen.\r\r").arg(file_name);
}

// Where a refusal of the rules names its place: before the refused point,
// before the count, and before a rule the points break as a whole.
struct RulePlaces {
  QString point;
  QString count;
  QString rule;
};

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
      return places.rule + ConsistencyMessage(verdict.rule);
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

QString FileUnreadableMessage(const QString& file_name, ReadProblem problem, qint64 size) {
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
      why = Tr("Sie ist %1 MB groß; eine Übung oder eine Messwert-Datei hat höchstens 1 MB.")
                .arg(static_cast<double>(size) / (1024.0 * 1024.0), 0, 'f', 1);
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
      detail = Tr("Zeile %1, Spalte %2: Hier ist die Datei kein gültiges TOML (%3).")
                   .arg(verdict.line)
                   .arg(verdict.column)
                   .arg(Q(verdict.detail));
      break;
    case FileProblem::kNoFormat:
      detail = Tr("Es fehlt die Angabe der Version: format = 1.");
      break;
    case FileProblem::kUnknownFormat:
      detail = Where(verdict.line, verdict.field) +
               Tr("Die Version %1 kennt dieses Programm nicht; es liest die Version 1.")
                   .arg(Q(verdict.detail));
      break;
    case FileProblem::kUnknownKeys:
      detail = Tr("Zeile %1: Unbekannte Angaben: %2.").arg(verdict.line).arg(Q(verdict.detail));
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
                   .arg(Q(verdict.detail), ChoicesOf(verdict.field));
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
    return ExerciseIntro(file_name) +
           Tr("»signal.points«: Die Stützstellen sind nicht die der Vorgabe %1 (preset).")
               .arg(exercise.preset + 1);
  }
  const int line = LineOfPoint(exercise.points, verdict.point);
  const std::string field = "signal.points";
  return ExerciseIntro(file_name) +
         RulesDetail(verdict, {Where(line, field), Where(0, field), Tr("»%1«:\r").arg(Q(field))});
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
                   .arg(Q(measured.text));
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
  const int line = LineOfPoint(points, verdict.point);
  return MeasuredIntro(file_name) +
         RulesDetail(verdict, {Tr("Zeile %1, ").arg(line), Tr("Die Datei enthält "), {}});
}

QString ReplaceUnsavedPointsQuestion(const QString& file_name) {
  return Tr("Die Stützstellen wurden geändert und nicht gespeichert.\r\rSollen sie gespeichert "
            "werden, bevor die Datei »%1« sie ersetzt?")
      .arg(file_name);
}

QString QuitWithUnsavedPointsQuestion() {
  return Tr(
      "Die Stützstellen wurden geändert und nicht gespeichert.\r\rSollen sie vor dem "
      "Beenden gespeichert werden?");
}

QString UnsavablePointsMessage(const QString& file_name, const ConsistencyVerdict& rule) {
  return Tr("Die Übung wurde nicht als »%1« gespeichert: Die Stützstellen verletzen eine Regel, "
            "so ließe sich die Datei nicht wieder öffnen.\r\r%2")
      .arg(file_name, ConsistencyMessage(rule));
}

QString CaptionWithFile(const QString& caption, const QString& file_name) {
  return Tr("%1 – %2").arg(caption, file_name);
}

QString TaskText(const QString& title, const QString& task) {
  if (title.isEmpty()) return task;
  return Tr("%1\r\r%2").arg(title, task);
}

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
