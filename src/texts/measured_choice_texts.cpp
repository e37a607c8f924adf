#include "measured_choice_texts.h"

#include <cmath>

#include "real_unit_texts.h"
#include "text_lookup.h"

namespace spektralyse {

using std::string;

namespace {

// The file's time unit and its power of ten against the second.
struct TimeUnit {
  string symbol;
  int power = 0;
};

TimeUnit TimeUnitOf(const MeasuredRecord& record) {
  if (record.layout.time_source != TimeSource::kColumn) return {"s", 0};
  return {record.layout.time.unit.symbol, record.layout.time.unit.power};
}

string InFileUnit(double seconds, const TimeUnit& unit) {
  return PlainNumberText(seconds / std::pow(10.0, unit.power));
}

}  // namespace

string ColumnChoiceText(const MeasuredRecord& record, std::size_t column) {
  const string& name = record.columns[column].name;
  if (!name.empty()) return name;
  return WithValues(TrText("Spalte %1"), {std::to_string(record.layout.channels[column].cell + 1)});
}

string ColumnQuestion(const string& file_name) {
  return WithValues(
      TrText("Die Messwerte »%1« haben mehrere Spalten. Welche soll geöffnet werden?"),
      {file_name});
}

string SectionQuestion(const string& file_name, const MeasuredRecord& record) {
  const ThinnedCurve& curve = record.columns.front().curve;
  const TimeUnit unit = TimeUnitOf(record);
  return WithValues(TrText("Die Messwerte »%1« sind eine lange Aufzeichnung: %2 Messwerte von %3 "
                           "bis %4 %5. Was davon soll geöffnet werden?"),
                    {file_name, std::to_string(record.samples), InFileUnit(curve.t.front(), unit),
                     InFileUnit(curve.t.back(), unit), unit.symbol});
}

string WholeRecordChoice() { return TrText("die ganze Aufzeichnung"); }

string OnePeriodChoice(double period_s) {
  return WithValues(TrText("eine Periode (erkannt: %1)"), {QuantityText(period_s, "s")});
}

string TimeRangeChoice() { return TrText("einen Zeitbereich …"); }

string TimeRangeQuestion(const string& unit, double from, double to) {
  return WithValues(TrText("Zeitbereich in %1, von und bis mit einem Leerzeichen dazwischen "
                           "(die Aufzeichnung reicht von %2 bis %3):"),
                    {unit, PlainNumberText(from), PlainNumberText(to)});
}

string BadTimeRangeMessage(const string& typed, const string& unit, double from, double to) {
  return WithValues(TrText("»%1« ist kein Zeitbereich der Aufzeichnung. Erwartet werden zwei "
                           "Zahlen in %2, die erste kleiner als die zweite, zwischen %3 und %4."),
                    {typed, unit, PlainNumberText(from), PlainNumberText(to)});
}

string NoPeriodMessage(const string& file_name) {
  return WithValues(TrText("In den Messwerten »%1« ist keine Periode zu erkennen: Sie wiederholen "
                           "sich nicht mindestens zweimal gleich."),
                    {file_name});
}

string UnknownColumnMessage(const string& file_name, const string& asked,
                            const MeasuredRecord& record) {
  string names;
  for (std::size_t k = 0; k < record.columns.size(); ++k) {
    names +=
        (k == 0 ? "" : ", ") + std::to_string(k + 1) + " »" + ColumnChoiceText(record, k) + "«";
  }
  return WithValues(TrText("Die Messwerte »%1« haben keine Spalte »%2«. Sie haben: %3."),
                    {file_name, asked, names});
}

string ColumnTakenNote(const string& file_name, const MeasuredRecord& record, std::size_t column) {
  return WithValues(TrText("Aus »%1« wird die Spalte »%2« genommen (eine andere wählt --column)."),
                    {file_name, ColumnChoiceText(record, column)});
}

}  // namespace spektralyse
