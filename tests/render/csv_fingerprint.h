#pragma once

// Fingerprints of the renderer's output for the recorded view states: exact
// for bytes (pixels, messages), and for CSV text one that holds however the
// last bits of its numbers fall.
//
// The numbers of a CSV differ in their last bits between CPU makers: x87's
// fpatan and fyl2x (atan2l, log10l) round differently, so every dB value
// and many phases differ by a unit in the last place of the 80-bit type
// (about 1e-19 relative). The CSV fingerprint therefore hashes the text
// with every number field replaced by its value rounded to 51 significant
// bits. That grid is fine enough that any change of 1e-15 relative or more
// moves a number to another grid point (its spacing is at most 2^-50, 8.9e-16
// relative), and coarse enough that a few units in the last place move
// almost no number across a rounding boundary.
//
// "Almost": a number that lies within kFuzzyMargin (relative) of a boundary
// of that grid could cross it with any difference, so the recording lists
// those numbers ("fuzzy" ones, by their place among the number fields,
// about one in 150), and the check rounds them down on the same grid
// instead: that grid's boundaries lie half a spacing away from theirs. So
// every number may differ by up to kFuzzyMargin relative and the
// fingerprint stays; none may differ by 1e-15 relative.

#include <QByteArray>
#include <string>
#include <string_view>
#include <vector>

namespace spektralyse {

inline constexpr int kCsvSignificantBits = 51;
// Above the largest difference a recording must bear (1e-18 relative),
// with room for the 21 significant digits the CSV writes numbers with.
inline constexpr long double kFuzzyMargin = 2e-18L;

// The first 16 hex digits of the SHA-256 of the bytes.
QByteArray Fingerprint(const QByteArray& bytes);

struct CsvFingerprint {
  QByteArray hash;
  // Places among the number fields, ascending, of those rounded down.
  std::vector<int> fuzzy;
};

// The fingerprint of a CSV as recorded: which numbers are fuzzy, and the
// hash of the text with them rounded down and all others to nearest.
CsvFingerprint RecordCsvFingerprint(std::string_view csv);

// The hash of a CSV text to check against a recording, with the recorded
// fuzzy numbers rounded down.
QByteArray CsvHash(std::string_view csv, const std::vector<int>& fuzzy);

// The fuzzy places as the recording keeps them: the first place, then the
// distances to the next, comma-separated; "-" for none.
std::string EncodePlaces(const std::vector<int>& places);
std::vector<int> DecodePlaces(std::string_view text);

}  // namespace spektralyse
