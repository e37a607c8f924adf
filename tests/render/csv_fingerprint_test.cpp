// The CSV fingerprint holds when numbers differ in their last bits, as they
// do between CPU makers, and breaks when one of them changes by 1e-15
// relative: on a real CSV, every number moved, and on numbers placed on
// and around the rounding boundaries of its grid.

#include "csv_fingerprint.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "number_text.h"
#include "session.h"
#include "spectrum_csv.h"
#include "view.h"

namespace spektralyse {
namespace {

// As the CSV writes its numbers.
constexpr int kSignificantDigits = 21;

// A CSV as the renderer writes it: the general signal on the dB scale with
// a period of 3 s, so densities and coefficients, dB values, phases, and
// numbers from 1e-6 to a thousand, exact powers of two among them.
std::string DrawnCsv() {
  Session session;
  session.LoadPreset(15);
  session.ChooseScale(1);
  session.ChoosePeriod(2);
  return SpectrumCsv(ComputeView(session.State()));
}

// A number as the CSV writes it, read whatever the locale.
long double ReadNumber(const std::string& text) {
  long double value = 0.0L;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The CSV's rows, each as its fields: a section, the index and the cells,
// numbers or empty.
using Rows = std::vector<std::vector<std::string>>;

Rows SplitRows(const std::string& csv) {
  Rows rows;
  std::size_t start = csv.find('\n') + 1;  // past the header
  while (start < csv.size()) {
    const std::size_t end = csv.find('\n', start);
    std::vector<std::string>& row = rows.emplace_back();
    std::size_t field = start;
    for (std::size_t comma; (comma = csv.find(',', field)) < end; field = comma + 1) {
      row.push_back(csv.substr(field, comma - field));
    }
    row.push_back(csv.substr(field, end - field));
    start = end + 1;
  }
  return rows;
}

// The CSV with the number at each place (counted over the rows, index
// included, empty cells not) replaced by move(place, value), written as the
// CSV writes it.
std::string Moved(const std::string& csv,
                  const std::function<long double(int, long double)>& move) {
  std::string moved = csv.substr(0, csv.find('\n') + 1);
  int place = 0;
  for (const std::vector<std::string>& row : SplitRows(csv)) {
    moved += row[0];
    for (std::size_t column = 1; column < row.size(); ++column) {
      moved += ',';
      if (row[column].empty()) continue;
      AppendScientific(moved, move(place++, ReadNumber(row[column])), kSignificantDigits);
    }
    moved += '\n';
  }
  return moved;
}

// x moved by count units in its last place. A zero stays: its last place
// is that of the tiniest subnormal, and no rounding makes one of an exact 0.
long double Ulps(long double x, int count) {
  if (x == 0) return x;
  const long double towards = count > 0 ? INFINITY : -INFINITY;
  for (int i = 0; i < std::abs(count); ++i) x = std::nextafter(x, towards);
  return x;
}

std::vector<long double> Numbers(const std::string& csv) {
  std::vector<long double> numbers;
  for (const std::vector<std::string>& row : SplitRows(csv)) {
    for (std::size_t column = 1; column < row.size(); ++column) {
      if (!row[column].empty()) numbers.push_back(ReadNumber(row[column]));
    }
  }
  return numbers;
}

// The place of the nonzero number whose |log_base| lies nearest a whole one.
int NearestPower(const std::vector<long double>& numbers, long double (*log_base)(long double)) {
  int best = -1;
  long double best_distance = INFINITY;
  for (int place = 0; place < static_cast<int>(numbers.size()); ++place) {
    if (numbers[place] == 0) continue;
    const long double exponent = log_base(std::fabs(numbers[place]));
    const long double distance = std::fabs(exponent - std::round(exponent));
    if (distance < best_distance) {
      best = place;
      best_distance = distance;
    }
  }
  return best;
}

TEST(CsvFingerprintTest, HoldsForEveryNumberMovedByTwoUnitsInTheLastPlace) {
  const std::string csv = DrawnCsv();
  ASSERT_EQ(SplitRows(csv).size(), 1201u + 61u);
  const CsvFingerprint recorded = RecordCsvFingerprint(csv);
  // About one number in 150 lies within the margin of a rounding boundary.
  EXPECT_GT(recorded.fuzzy.size(), 0u);
  EXPECT_LT(recorded.fuzzy.size(), Numbers(csv).size() / 50);
  EXPECT_EQ(CsvHash(csv, recorded.fuzzy), recorded.hash);

  const std::pair<const char*, std::function<long double(int, long double)>> moves[] = {
      {"2 ulp up", [](int, long double x) { return Ulps(x, 2); }},
      {"2 ulp down", [](int, long double x) { return Ulps(x, -2); }},
      {"2 ulp, alternating", [](int place, long double x) { return Ulps(x, place % 2 ? 2 : -2); }},
      {"1e-18 up", [](int, long double x) { return x * (1 + 1e-18L); }},
      {"1e-18 down", [](int, long double x) { return x * (1 - 1e-18L); }},
  };
  for (const auto& [name, move] : moves) {
    const std::string moved = Moved(csv, move);
    EXPECT_NE(moved, csv) << name;
    EXPECT_EQ(CsvHash(moved, recorded.fuzzy), recorded.hash) << name;
  }
}

TEST(CsvFingerprintTest, BreaksForOneNumberMovedBy1e15) {
  const std::string csv = DrawnCsv();
  const CsvFingerprint recorded = RecordCsvFingerprint(csv);
  ASSERT_GE(recorded.fuzzy.size(), 2u);
  const std::vector<long double> numbers = Numbers(csv);
  int largest = 0;
  int tiniest = -1;
  for (int place = 0; place < static_cast<int>(numbers.size()); ++place) {
    const long double x = std::fabs(numbers[place]);
    if (x > std::fabs(numbers[largest])) largest = place;
    if (x > 0 && (tiniest < 0 || x < std::fabs(numbers[tiniest]))) tiniest = place;
  }
  const std::pair<const char*, int> chosen[] = {
      {"the largest", largest},
      {"the tiniest", tiniest},
      {"the nearest to a power of two",
       NearestPower(numbers, [](long double x) { return std::log2(x); })},
      {"the nearest to a power of ten",
       NearestPower(numbers, [](long double x) { return std::log10(x); })},
      {"a fuzzy one", recorded.fuzzy.front()},
      {"another fuzzy one", recorded.fuzzy.back()},
  };
  for (const auto& [name, chosen_place] : chosen) {
    for (const long double factor : {1 + 1e-15L, 1 - 1e-15L}) {
      const std::string moved = Moved(
          csv, [&](int place, long double x) { return place == chosen_place ? x * factor : x; });
      EXPECT_NE(CsvHash(moved, recorded.fuzzy), recorded.hash)
          << name << " (" << static_cast<double>(numbers[chosen_place]) << ") times "
          << static_cast<double>(factor);
    }
  }
}

// The worst cases for the margin: numbers on a rounding boundary of the
// grid, and just within and beyond the margin on either side, moved by
// 1e-18 relative (which must pass) and by 1e-15 (which must not).
TEST(CsvFingerprintTest, HoldsAroundTheGridsBoundaries) {
  const auto boundary_near = [](long double x) {
    int exponent = 0;
    const long double scaled = std::ldexp(std::frexp(x, &exponent), kCsvSignificantBits);
    return std::ldexp(std::floor(scaled) + 0.5L, exponent - kCsvSignificantBits);
  };
  for (const long double near : {3.7L, -1234.5L, 6.1e-5L, 0.99999999999999999L}) {
    const long double boundary = boundary_near(near);
    for (const long double offset : {0.0L, 0.5e-18L, -0.5e-18L, 1.5e-18L, -1.5e-18L, 1.99e-18L,
                                     -1.99e-18L, 2.01e-18L, -2.01e-18L, 3e-18L, -3e-18L}) {
      std::string csv;
      AppendScientific(csv, boundary * (1 + offset), kSignificantDigits);
      const CsvFingerprint recorded = RecordCsvFingerprint(csv);
      const auto hash_of = [&](long double factor) {
        std::string moved;
        AppendScientific(moved, ReadNumber(csv) * factor, kSignificantDigits);
        return CsvHash(moved, recorded.fuzzy);
      };
      const std::string what = csv + " (offset " + std::to_string(offset * 1e18L) + "e-18)";
      EXPECT_EQ(hash_of(1 + 1e-18L), recorded.hash) << what;
      EXPECT_EQ(hash_of(1 - 1e-18L), recorded.hash) << what;
      EXPECT_NE(hash_of(1 + 1e-15L), recorded.hash) << what;
      EXPECT_NE(hash_of(1 - 1e-15L), recorded.hash) << what;
    }
  }
}

TEST(CsvFingerprintTest, PlacesReadBackAsWritten) {
  for (const std::vector<int>& places : {std::vector<int>{}, {0}, {3, 17, 18, 5000}}) {
    EXPECT_EQ(DecodePlaces(EncodePlaces(places)), places);
  }
  EXPECT_EQ(EncodePlaces({3, 17, 18}), "3,14,1");
}

}  // namespace
}  // namespace spektralyse
