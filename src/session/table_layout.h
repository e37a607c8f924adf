#pragma once

// How a measured table is laid out, decided from its first lines: what
// separates the cells, which cells of the data lines hold numbers, where
// the data begin, what the columns are called and in which units, and
// where the time comes from.
//
// The data are the last run of lines whose cells hold numbers at the same
// places (the places every line of the run has in common): lines above it
// are the header, also where they hold numbers of their own (a scope's
// "Sample Interval,4.0E-04", a lab program's "MIN=0 -10 -10"), and cells
// beside the data that hold no number of every line are a header too (a
// scope that writes its settings in the first three columns of the data
// lines). Of the separators, the one that finds the most data lines wins,
// then the one with more columns: tab, semicolon, comma, then blanks.
//
// The rows right above the data name the columns: a row of units alone
// ("Sequence,Volt", "(ms),(V),(mV)", "second,Volt,Volt"), and above it the
// names ("X,CH1", "Time,Channel A,Channel B"). A column's own unit, in its
// name or its unit row, wins over the header's "Horizontal Units" and
// "Vertical Units"; a free header line ("# t [ms]  u [mV]") names the
// units of the first and second column.
//
// The time: the first data column, where its name or unit says time (or
// nothing says otherwise); a sample's number there ("index", "X" over
// "Sequence") or no time column at all (only channels) take the time from
// the header: its start ("Start") and the time between samples ("Sample
// Interval", "Time interval", "Increment", or the inverse of "Sample
// Rate").

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "table_cells.h"
#include "unit_words.h"

namespace spektralyse {

enum class TimeSource {
  kColumn,       // the first data column holds the time
  kIndexColumn,  // it holds the sample's number: start + number x interval
  kHeader,       // no such column: start + k x interval for the k-th sample
};

struct TableColumn {
  std::size_t cell = 0;  // the place in the line, from 0
  std::string name;      // as the file names it (UTF-8); empty where it names none
  Unit unit;             // the unit of the numbers as written
};

enum class LayoutProblem {
  kNone,
  kNoNumbers,   // no line holds a number
  kNoTimeBase,  // one column, or numbers of samples, and no time between samples
  // A line of text among the data (first_data_line: that line).
  kTextAmongData,
};

struct TableLayout {
  LayoutProblem problem = LayoutProblem::kNone;
  Separator separator = Separator::kComma;
  std::size_t first_data_line =
      0;                  // among the lines decided from, from 0 (kTextAmongData: the line)
  std::size_t cells = 0;  // the cells of the first data line
  TimeSource time_source = TimeSource::kColumn;
  TableColumn time;  // kColumn and kIndexColumn
  std::vector<TableColumn> channels;
  double start = 0.0;     // s; kIndexColumn and kHeader
  double interval = 0.0;  // s
};

// The layout of the table whose first lines these are (without their line
// ends); whole where they are all of it.
TableLayout DecideLayout(const std::vector<std::string>& lines);

// Whether a line is a comment: '#' or '%' first.
bool IsCommentLine(std::string_view line);

}  // namespace spektralyse
