#include "csv_fingerprint.h"

#include <QCryptographicHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace spektralyse {
namespace {

// value = scaled * 2^exponent with |scaled| in [2^50, 2^51): the grid's
// points are the whole values of scaled.
struct OnGrid {
  long double scaled;
  int exponent;
};

OnGrid Scale(long double value) {
  int exponent = 0;
  const long double fraction = std::frexp(value, &exponent);
  return {std::ldexp(fraction, kCsvSignificantBits), exponent - kCsvSignificantBits};
}

bool IsFuzzy(long double value) {
  const OnGrid v = Scale(value);
  const long double boundary = std::floor(v.scaled) + 0.5L;
  return std::fabs(v.scaled - boundary) < kFuzzyMargin * std::fabs(v.scaled);
}

// The grid point as an odd whole number times a power of two, so that the
// same value reads the same whichever side of a power of two it was rounded
// from.
void AppendGridPoint(std::string& out, long double value, bool down) {
  const OnGrid v = Scale(value);
  long long whole = static_cast<long long>(down ? std::floor(v.scaled) : std::round(v.scaled));
  if (whole == 0) {
    out += '0';
    return;
  }
  int exponent = v.exponent;
  while (whole % 2 == 0) {
    whole /= 2;
    ++exponent;
  }
  out += std::to_string(whole);
  out += 'p';
  out += std::to_string(exponent);
}

// A field that is a finite number, read whatever the locale.
std::optional<long double> NumberField(std::string_view field) {
  long double value = 0.0L;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Calls visit(field, number, place) for every field between commas and line
// ends: number holds the value of a number field, place counts those.
template <typename Visit>
void ForEachField(std::string_view csv, Visit visit) {
  int place = 0;
  std::size_t start = 0;
  while (start < csv.size()) {
    const std::size_t end = std::min(csv.find_first_of(",\n", start), csv.size());
    const std::string_view field = csv.substr(start, end - start);
    const std::optional<long double> number = NumberField(field);
    visit(field, number, place);
    if (number) ++place;
    if (end < csv.size()) visit(csv.substr(end, 1), std::nullopt, place);
    start = end + 1;
  }
}

}  // namespace

QByteArray Fingerprint(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
}

CsvFingerprint RecordCsvFingerprint(std::string_view csv) {
  CsvFingerprint recorded;
  ForEachField(csv, [&](std::string_view, std::optional<long double> number, int place) {
    if (number && IsFuzzy(*number)) recorded.fuzzy.push_back(place);
  });
  recorded.hash = CsvHash(csv, recorded.fuzzy);
  return recorded;
}

QByteArray CsvHash(std::string_view csv, const std::vector<int>& fuzzy) {
  std::string text;
  text.reserve(csv.size());
  auto next_fuzzy = fuzzy.begin();
  ForEachField(csv, [&](std::string_view field, std::optional<long double> number, int place) {
    if (!number) {
      text += field;
      return;
    }
    const bool down = next_fuzzy != fuzzy.end() && *next_fuzzy == place;
    if (down) ++next_fuzzy;
    AppendGridPoint(text, *number, down);
  });
  return Fingerprint(QByteArray::fromStdString(text));
}

std::string EncodePlaces(const std::vector<int>& places) {
  if (places.empty()) return "-";
  std::string text;
  int previous = 0;
  for (int place : places) {
    if (!text.empty()) text += ',';
    text += std::to_string(place - previous);
    previous = place;
  }
  return text;
}

std::vector<int> DecodePlaces(std::string_view text) {
  std::vector<int> places;
  if (text == "-") return places;
  int place = 0;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  while (at < end) {
    int distance = 0;
    const auto [after, error] = std::from_chars(at, end, distance);
    if (error != std::errc()) break;  // a damaged list, whose hash will not match
    place += distance;
    places.push_back(place);
    at = after + 1;  // past the comma
  }
  return places;
}

}  // namespace spektralyse
