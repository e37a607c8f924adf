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
// The range typed as "from to" in the file's time unit.
std::string TimeRangeQuestion(const std::string& unit, double from, double to);
std::string BadTimeRangeMessage(const std::string& typed, const std::string& unit, double from,
                                double to);
std::string NoPeriodMessage(const std::string& file_name);

// The renderer: a column named that the file does not have; the column it
// took without being told which.
std::string UnknownColumnMessage(const std::string& file_name, const std::string& asked,
                                 const MeasuredRecord& record);
std::string ColumnTakenNote(const std::string& file_name, const MeasuredRecord& record,
                            std::size_t column);

}  // namespace spektralyse
