#pragma once

// The checks of one typed entry: a support time or voltage (-1 ... +1, commas
// read as points) or the number of points (2 ... 20). Each returns the value
// or what is wrong with the text, and the text as it is to be quoted back.

#include <string>
#include <string_view>

namespace spektralyse {

inline constexpr long double kLowestValue = -1.0L;
inline constexpr long double kHighestValue = 1.0L;
inline constexpr int kFewestPoints = 2;

enum class EntryProblem {
  kNone,
  kConversionFailed,  // the number is too large for its type
  kInvalidCharacter,  // the text is not a number of the accepted form
  kOutOfRange,        // the number lies outside the accepted range
};

// Which range an entry was checked against.
enum class EntryKind { kValue, kCount };

struct ValueEntry {
  EntryProblem problem = EntryProblem::kNone;
  std::string text;  // the typed text with every ',' turned into '.'
  long double value = 0.0L;
};

struct CountEntry {
  EntryProblem problem = EntryProblem::kNone;
  std::string text;  // the typed text as it is
  int value = 0;
};

// A support time (s) or voltage (V).
ValueEntry CheckValueText(std::string_view typed);

// The number of support points.
CountEntry CheckCountText(std::string_view typed);

}  // namespace spektralyse
