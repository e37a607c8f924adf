#pragma once

// The error texts of a refused entry; text is what the user typed (for a
// value edit with its commas already turned into points).

#include <string>
#include <string_view>

namespace spektralyse {

// The number is too large for its type.
std::string ConversionFailedMessage(std::string_view text);
// The text is not a number of the accepted form.
std::string InvalidCharacterMessage(std::string_view text);
// The number lies outside lower ... upper (the bounds as they are shown).
std::string OutOfRangeMessage(std::string_view text, std::string_view lower,
                              std::string_view upper);

}  // namespace spektralyse
