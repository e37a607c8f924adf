#pragma once

// The cells of a line of a measured table and the numbers in them.

#include <optional>
#include <string_view>
#include <vector>

namespace spektralyse {

// What stands between the cells of a table's lines.
enum class Separator {
  kTab,
  kSemicolon,
  kComma,
  kBlanks,  // blanks or tabs, a run of them counting as one
};

// The text without the blanks, tabs and carriage returns around it.
std::string_view Trimmed(std::string_view text);

// The cells of a line apart by the separator outside double quotes, each
// without the blanks around it and one pair of double quotes. Empty cells
// count (a spreadsheet writes them for its empty columns), but for runs of
// blanks.
void SplitCells(std::string_view line, Separator separator, std::vector<std::string_view>& cells);

// The number a cell holds, whole: a sign, digits with a decimal point (or
// a comma, where comma_decimal), at least one digit, an exponent; blanks
// around it. The nearest double, as the C library reads it.
std::optional<double> ReadNumber(std::string_view cell, bool comma_decimal);

}  // namespace spektralyse
