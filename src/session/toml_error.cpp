#include "toml_error.h"

#include <array>
#include <charconv>
#include <utility>

namespace spektralyse {
namespace {

// The text between the first pair of single quotes after `from`.
std::string Quoted(std::string_view text, std::size_t from = 0) {
  const std::size_t open = text.find('\'', from);
  if (open == std::string_view::npos) return {};
  const std::size_t close = text.find('\'', open + 1);
  if (close == std::string_view::npos) return {};
  return std::string(text.substr(open + 1, close - open - 1));
}

SyntaxPlace PlaceOf(std::string_view scope) {
  constexpr std::array<std::pair<std::string_view, SyntaxPlace>, 7> kPlaces = {{
      {"array", SyntaxPlace::kArray},
      {"string", SyntaxPlace::kString},
      {"literal string", SyntaxPlace::kString},
      {"table header", SyntaxPlace::kTableHeader},
      {"key-value pair", SyntaxPlace::kKeyValue},
      {"inline table", SyntaxPlace::kInlineTable},
      {"value", SyntaxPlace::kValue},
  }};
  for (const auto& [name, place] : kPlaces) {
    if (scope == name) return place;
  }
  // Numbers of every kind are values too.
  if (scope.find("integer") != std::string_view::npos ||
      scope.find("floating-point") != std::string_view::npos) {
    return SyntaxPlace::kValue;
  }
  return SyntaxPlace::kOther;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The characters of a quoted detail: the reader writes a control
// character as an escape, "\u0007" or one of "\b", "\t", "\n", "\f", "\r".
std::string Unescaped(std::string_view quoted) {
  constexpr std::string_view kLetters = "btnfr";
  constexpr std::string_view kMeant = "\b\t\n\f\r";
  std::string text;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    const std::string_view rest = quoted.substr(i);
    unsigned code = 0;
    if (rest.size() >= 6 && rest.starts_with("\\u") &&
        std::from_chars(rest.data() + 2, rest.data() + 6, code, 16).ptr == rest.data() + 6 &&
        code < 0x80) {
      text += static_cast<char>(code);
      i += 5;
    } else if (rest.size() >= 2 && rest[0] == '\\' &&
               kLetters.find(rest[1]) != std::string_view::npos) {
      text += kMeant[kLetters.find(rest[1])];
      ++i;
    } else {
      text += quoted[i];
    }
  }
  return text;
}

}  // namespace

SyntaxError ClassifySyntaxError(std::string_view description) {
  SyntaxError error;
  constexpr std::string_view kPrefix = "Error while parsing ";
  std::string_view reason = description;
  if (description.starts_with(kPrefix)) {
    const std::size_t colon = description.find(": ");
    if (colon != std::string_view::npos) {
      error.place = PlaceOf(description.substr(kPrefix.size(), colon - kPrefix.size()));
      reason = description.substr(colon + 2);
    }
  }
  const bool number = Contains(description, "integer") || Contains(description, "floating-point");
  if (Contains(reason, "cannot redefine existing")) {
    error.problem = SyntaxProblem::kDuplicateKey;
    if (std::string key = Quoted(reason); !key.empty()) error.key.push_back(std::move(key));
  } else if (Contains(reason, "end-of-file") || Contains(reason, "saw EOF")) {
    error.problem = SyntaxProblem::kEndOfFile;
  } else if (Contains(reason, "control character")) {
    error.problem = SyntaxProblem::kControlCharacter;
  } else if (Contains(reason, "unknown escape sequence")) {
    error.problem = SyntaxProblem::kBadEscape;
    error.detail = Unescaped(Quoted(reason));
  } else if (Contains(reason, "could not determine value type")) {
    error.problem = SyntaxProblem::kNoValue;
  } else if (number) {
    error.problem = SyntaxProblem::kBadNumber;
  } else if (Contains(reason, "saw comma") || Contains(reason, "dangling comma")) {
    error.problem = SyntaxProblem::kUnexpected;
    error.detail.assign(1, ',');
  } else if (const std::size_t saw = reason.find("saw '"); saw != std::string_view::npos) {
    error.problem = SyntaxProblem::kUnexpected;
    error.detail = Unescaped(Quoted(reason, saw));
  }
  return error;
}

}  // namespace spektralyse
