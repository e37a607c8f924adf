#pragma once

// The program's number text: printf-like formats with '.' as the decimal
// point whatever the locale, the exponent written as E, sign, and at least
// three digits (1.00E+000), and the two conversions of typed entries.

#include <cstdint>
#include <string>
#include <string_view>

namespace spektralyse {

// "%<width>.<decimals>f": fixed notation, blank-padded on the left to width.
std::string FormatFixed(long double value, int width, int decimals);

// "%.<significant>e" as the program writes it: one digit, the point,
// significant - 1 digits, 'E', the exponent's sign and at least three
// exponent digits. FormatScientific(0.5, 6) is "5.00000E-001".
std::string FormatScientific(long double value, int significant);
// The same appended to out.
void AppendScientific(std::string& out, long double value, int significant);

// A support time or voltage in the panel: "+0.000" for 0 (also -0),
// otherwise "%.4f" with '+' before a positive value.
std::string FormatSupportValue(long double value);

// The point count in the panel: two blanks, then the number.
std::string FormatCount(int count);

enum class EntryStatus {
  kOk,
  kInvalidCharacter,  // the text does not follow the grammar
  kConversionFailed,  // the number is too large for its type
};

struct ExtendedEntry {
  EntryStatus status = EntryStatus::kInvalidCharacter;
  long double value = 0.0L;
};

struct IntegerEntry {
  EntryStatus status = EntryStatus::kInvalidCharacter;
  std::int32_t value = 0;
};

// Every ',' turned into '.', so "0,25" reads as 0.25.
std::string CommaToPoint(std::string_view text);

// Leading blanks, optional sign, digits, optional '.' and digits, optional
// exponent (E or e, optional sign, at least one digit), end of text. Either
// run of digits may be empty ("." and "e3" are 0), but something must follow
// the sign. A magnitude beyond the extended range fails the conversion.
ExtendedEntry ParseExtendedEntry(std::string_view text);

// Leading blanks, optional sign, then decimal digits or a hexadecimal prefix
// ('$', 'x', 'X', "0x", "0X") with at least one hexadecimal digit, end of
// text. A decimal value outside the 32-bit range is an invalid character; a
// hexadecimal one wider than 32 bits fails the conversion, and one of up to
// 32 bits is read as a 32-bit two's complement pattern.
IntegerEntry ParseIntegerEntry(std::string_view text);

}  // namespace spektralyse
