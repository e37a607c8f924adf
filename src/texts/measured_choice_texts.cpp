#include "measured_choice_texts.h"

#include <algorithm>
#include <cmath>

#include "real_unit_texts.h"
#include "text_lookup.h"

namespace spektralyse {

using std::string;

namespace {

// A time of the record in its file's unit, with digits enough to tell
// ten-thousandths of the record's span apart.
string InFileUnit(const MeasuredRecord& record, double seconds) {
  const FileTimeUnit unit = TimeUnitOfFile(record);
  const ThinnedCurve& curve = record.columns.front().curve;
  const double span = unit.Of(curve.t.back() - curve.t.front());
  const int decimals =
      span > 0.0 ? std::max(0, static_cast<int>(std::ceil(4.0 - std::log10(span)))) : 6;
  return NumberWithDecimals(unit.Of(seconds), decimals);
}

}  // namespace

string ColumnChoiceText(const MeasuredRecord& record, std::size_t column) {
  const string& name = record.columns[column].name;
  const string place =
      WithValues(TrText("Spalte %1"), {std::to_string(record.layout.channels[column].cell + 1)});
  if (name.empty()) return place;
  // A name two columns share is told apart by the place.
  for (std::size_t k = 0; k < record.columns.size(); ++k) {
    if (k != column && record.columns[k].name == name) {
      return WithValues(TrText("%1 (%2)"), {name, place});
    }
  }
  return name;
}

string ColumnQuestion(const string& file_name) {
  return WithValues(
      TrText("Die Messwerte »%1« haben mehrere Spalten. Welche soll geöffnet werden?"),
      {file_name});
}

string SectionQuestion(const string& file_name, const MeasuredRecord& record) {
  const ThinnedCurve& curve = record.columns.front().curve;
  return WithValues(TrText("Die Messwerte »%1« sind eine lange Aufzeichnung: %2 Messwerte von %3 "
                           "bis %4 %5. Was davon soll geöffnet werden?"),
                    {file_name, std::to_string(record.samples), InFileUnit(record, curve.t.front()),
                     InFileUnit(record, curve.t.back()), TimeUnitOfFile(record).symbol});
}

string WholeRecordChoice() { return TrText("die ganze Aufzeichnung"); }

string OnePeriodChoice(double period_s) {
  return WithValues(TrText("eine Periode (erkannt: %1)"), {QuantityText(period_s, "s")});
}

string TimeRangeChoice() { return TrText("einen Zeitbereich …"); }

string TimeText(const MeasuredRecord& record, double seconds) {
  return InFileUnit(record, seconds);
}

string TimeRangeQuestion(const MeasuredRecord& record, double first, double last) {
  return WithValues(
      TrText("Zeitbereich in %1, von und bis mit einem Leerzeichen dazwischen "
             "(die Aufzeichnung reicht von %2 bis %3):"),
      {TimeUnitOfFile(record).symbol, InFileUnit(record, first), InFileUnit(record, last)});
}

string TimeRangeSuggestion(const MeasuredRecord& record, double first, double last) {
  return InFileUnit(record, first) + " " + InFileUnit(record, last);
}

string BadTimeRangeMessage(const string& typed, const MeasuredRecord& record, double first,
                           double last) {
  return WithValues(
      TrText("»%1« ist kein Zeitbereich der Aufzeichnung. Erwartet werden zwei "
             "Zahlen in %2, die erste kleiner als die zweite, zwischen %3 und %4."),
      {typed, TimeUnitOfFile(record).symbol, InFileUnit(record, first), InFileUnit(record, last)});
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
