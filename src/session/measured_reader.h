#pragma once

// Measured points read as a stream: a table of numbers as scopes,
// simulators, lab programs, spreadsheets, Octave and Python write it, fed
// piece by piece in any sizes, in memory bounded whatever the file's
// length. The first lines decide the layout (table_layout.h); every later
// line must be a data line of that layout, or a comment (# or %), or
// empty. Each signal column is thinned as it is read (sample_thinning.h).
//
//   MeasuredReader reader;
//   while (more) reader.Feed(next_piece);
//   const MeasuredRecord record = reader.Finish();

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "measured_record.h"
#include "sample_thinning.h"

namespace spektralyse {

class MeasuredReader {
 public:
  // most_candidates: each column's cap of candidate vertices.
  explicit MeasuredReader(std::size_t most_candidates = SampleThinning::kDefaultMostCandidates)
      : most_candidates_(most_candidates) {}

  void Feed(std::string_view bytes);
  MeasuredRecord Finish();

 private:
  void TakeLine(std::string_view line);
  bool EnoughToDecide() const;
  void Decide();
  // Why a data line could not be read.
  struct Failure {
    MeasuredProblem problem = MeasuredProblem::kNone;
    int cells = 0;
    std::string text;
  };
  // The time and values of a data line whose cells are apart by the
  // separator; false with the failure where it holds no such sample.
  bool ReadCells(std::string_view line, Separator separator, double& time, Failure& failure);
  void DataLine(std::string_view line, int number);
  void Fail(MeasuredProblem problem, int line);

  std::size_t most_candidates_;
  bool started_ = false;
  std::string pending_;
  int line_number_ = 0;
  // The lines before the layout is decided, and their size.
  std::vector<std::string> prefix_;
  std::size_t prefix_bytes_ = 0;
  bool decided_ = false;
  MeasuredRecord record_;
  std::vector<SampleThinning> thinnings_;
  std::vector<std::string_view> cells_;
  std::vector<double> values_;
  double last_time_ = 0.0;
  int last_time_line_ = 0;
};

// The whole text at once.
MeasuredRecord ReadMeasuredText(std::string_view text);

}  // namespace spektralyse
