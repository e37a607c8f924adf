#pragma once

// The German texts of choosing what of a measured file opens: which of its
// columns, and of a long or periodic record all of it, one period or a
// time range; and the renderer's words for the same choice made on its
// command line. Line breaks are '\r'.

#include <cstddef>
#include <string>

#include "measured_record.h"

namespace spektralyse {

// A column as the choice names it: its name, or its place where it has none.
std::string ColumnChoiceText(const MeasuredRecord& record, std::size_t column);
std::string ColumnQuestion(const std::string& file_name);

// The record's samples from first to last time, in the file's time unit.
std::string SectionQuestion(const std::string& file_name, const MeasuredRecord& record);
std::string WholeRecordChoice();
std::string OnePeriodChoice(double period_s);
std::string TimeRangeChoice();
// A time of the record (s) in the file's time unit, with the digits its
// span needs.
std::string TimeText(const MeasuredRecord& record, double seconds);
// The range typed as "from to" in the file's time unit; the record runs
// from first to last (s).
std::string TimeRangeQuestion(const MeasuredRecord& record, double first, double last);
std::string TimeRangeSuggestion(const MeasuredRecord& record, double first, double last);
std::string BadTimeRangeMessage(const std::string& typed, const MeasuredRecord& record,
                                double first, double last);
std::string NoPeriodMessage(const std::string& file_name);

// The renderer: a column named that the file does not have; the column it
// took without being told which.
std::string UnknownColumnMessage(const std::string& file_name, const std::string& asked,
                                 const MeasuredRecord& record);
std::string ColumnTakenNote(const std::string& file_name, const MeasuredRecord& record,
                            std::size_t column);

}  // namespace spektralyse
