#include "exercise_file.h"

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "exercise_fields.h"
#include "number_text.h"
#include "presets.h"
#include "toml_bare_text.h"
#include "toml_key_path.h"

namespace spektralyse {
namespace {

constexpr std::array<std::string_view, 6> kTopKeys = {"format", "title", "task",
                                                      "signal", "view",  "measured"};
constexpr std::array<std::string_view, 2> kSignalKeys = {"preset", "points"};
constexpr std::array<std::string_view, 5> kViewKeys = {"period", "fmax", "scale", "scheme",
                                                       "table"};
constexpr std::array<std::string_view, 7> kMeasuredKeys = {"file",
                                                           "column",
                                                           "unit",
                                                           "time_scale_s",
                                                           "time_offset_s",
                                                           "voltage_scale_v",
                                                           "voltage_offset_v"};

// UTF-8 text: no NUL byte and no broken sequence (overlong forms and
// surrogates included).
bool IsUtf8Text(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == 0) return false;
    int length = 1;
    char32_t code = byte;
    if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
      code = byte & 0x07;
    } else if (byte >= 0xE0) {
      length = 3;
      code = byte & 0x0F;
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
      code = byte & 0x1F;
    } else if (byte >= 0x80) {
      return false;
    }
    if (i + static_cast<std::size_t>(length) > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += static_cast<std::size_t>(length);
  }
  return true;
}

// The file's lines, for the number tokens: a number is read from its own
// text, not from the double the TOML reader made of it.
class SourceText {
 public:
  explicit SourceText(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      lines_.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }

  // The text between two positions of one line; columns count characters
  // from 1, the end is the first character after the token.
  std::string Token(const toml::source_region& region) const {
    const auto line = static_cast<std::size_t>(region.begin.line);
    if (line == 0 || line > lines_.size() || region.end.line != region.begin.line) return {};
    const std::string_view text = lines_[line - 1];
    const std::size_t from = ByteOf(text, region.begin.column);
    const std::size_t to = ByteOf(text, region.end.column);
    return std::string(text.substr(from, to - from));
  }

 private:
  static std::size_t ByteOf(std::string_view text, toml::source_index column) {
    std::size_t byte = 0;
    for (toml::source_index character = 1; character < column && byte < text.size(); ++character) {
      ++byte;
      while (byte < text.size() && (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80) ++byte;
    }
    return byte;
  }

  std::vector<std::string_view> lines_;
};

int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// Reads one file, stopping at the first problem.
class ExerciseReader {
 public:
  explicit ExerciseReader(std::string_view text) : source_(text) {}

  ReadExercise Read(const toml::table& root) {
    if (!CheckKeys(root, kTopKeys, "")) return Done();
    if (!ReadFormat(root) || !ReadTexts(root) || !ReadSignal(root) || !ReadView(root) ||
        !ReadMeasured(root)) {
      return Done();
    }
    return Done();
  }

 private:
  ReadExercise Done() { return {verdict_, exercise_}; }

  bool Fail(FileProblem problem, const toml::node* node, std::string field,
            std::string detail = {}) {
    verdict_.problem = problem;
    if (node != nullptr) {
      verdict_.line = LineOf(*node);
      verdict_.column = static_cast<int>(node->source().begin.column);
    }
    verdict_.field = std::move(field);
    verdict_.detail = std::move(detail);
    return false;
  }

  bool WrongType(const toml::node& node, std::string field, ValueKind expected) {
    verdict_.expected = expected;
    return Fail(FileProblem::kWrongType, &node, std::move(field));
  }

  template <std::size_t N>
  bool CheckKeys(const toml::table& table, const std::array<std::string_view, N>& known,
                 std::string_view section) {
    // Named in the order they stand in the file.
    std::vector<std::pair<const toml::node*, std::vector<std::string>>> unknown;
    for (const auto& [key, node] : table) {
      if (std::find(known.begin(), known.end(), key.str()) != known.end()) continue;
      std::vector<std::string> parts;
      if (!section.empty()) parts.emplace_back(section);
      parts.emplace_back(key.str());
      unknown.emplace_back(&node, std::move(parts));
    }
    if (unknown.empty()) return true;
    std::sort(unknown.begin(), unknown.end(), [](const auto& a, const auto& b) {
      const toml::source_position& p = a.first->source().begin;
      const toml::source_position& q = b.first->source().begin;
      return p.line != q.line ? p.line < q.line : p.column < q.column;
    });
    Fail(FileProblem::kUnknownKeys, unknown.front().first, std::string(section));
    for (auto& [node, parts] : unknown) verdict_.keys.push_back(std::move(parts));
    return false;
  }

  bool ReadFormat(const toml::table& root) {
    const toml::node* format = root.get("format");
    if (format == nullptr) return Fail(FileProblem::kNoFormat, nullptr, "format");
    const auto version = format->value<std::int64_t>();
    if (!format->is_integer() || !version) return WrongType(*format, "format", ValueKind::kInteger);
    if (*version != kExerciseFormat) {
      return Fail(FileProblem::kUnknownFormat, format, "format", std::to_string(*version));
    }
    return true;
  }

  bool ReadText(const toml::table& root, const char* key, std::string& text) {
    const toml::node* node = root.get(key);
    if (node == nullptr) return true;
    if (!node->is_string()) return WrongType(*node, key, ValueKind::kText);
    text = *node->value<std::string>();
    return true;
  }

  bool ReadTexts(const toml::table& root) {
    return ReadText(root, "title", exercise_.title) && ReadText(root, "task", exercise_.task);
  }

  // A section of the file; a missing one stands for its defaults.
  const toml::table* Section(const toml::table& root, const char* name) {
    const toml::node* node = root.get(name);
    if (node == nullptr) return nullptr;
    if (!node->is_table()) {
      WrongType(*node, name, ValueKind::kSection);
      return nullptr;
    }
    return node->as_table();
  }

  // A number as its token in the file; empty when the node is no number.
  std::optional<std::string> NumberText(const toml::node& node) const {
    if (!node.is_integer() && !node.is_floating_point()) return std::nullopt;
    return source_.Token(node.source());
  }

  bool ReadSignal(const toml::table& root) {
    const toml::table* signal = Section(root, "signal");
    if (!verdict_.ok()) return false;
    if (signal == nullptr) return Fail(FileProblem::kNoSignal, nullptr, "signal");
    if (!CheckKeys(*signal, kSignalKeys, "signal")) return false;
    if (const toml::node* preset = signal->get("preset")) {
      const auto number = preset->value<std::int64_t>();
      if (!preset->is_integer() || !number) {
        return WrongType(*preset, "signal.preset", ValueKind::kInteger);
      }
      if (*number < 1 || *number > kPresetCount) {
        return Fail(FileProblem::kBadChoice, preset, "signal.preset", std::to_string(*number));
      }
      exercise_.preset = static_cast<int>(*number) - 1;
      exercise_.preset_line = LineOf(*preset);
    }
    const toml::node* points = signal->get("points");
    if (points == nullptr) {
      if (exercise_.preset == kNoPreset) return Fail(FileProblem::kNoSignal, nullptr, "signal");
      exercise_.points = WrittenPointsOf(PresetPoints(exercise_.preset));
      return true;
    }
    if (!points->is_array()) return WrongType(*points, "signal.points", ValueKind::kList);
    for (const toml::node& entry : *points->as_array()) {
      const toml::array* pair = entry.as_array();
      if (pair == nullptr || pair->size() != 2) {
        return Fail(FileProblem::kNotAPoint, &entry, "signal.points");
      }
      const std::optional<std::string> t = NumberText(*pair->get(0));
      const std::optional<std::string> u = NumberText(*pair->get(1));
      if (!t || !u) return Fail(FileProblem::kNotAPoint, &entry, "signal.points");
      exercise_.points.push_back({*t, *u, LineOf(entry)});
    }
    return true;
  }

  // A number of the view that must be one of the list's values.
  template <typename ValueOf>
  bool ReadChoice(const toml::table& view, const char* key, int count, ValueOf value_of,
                  int& choice) {
    const toml::node* node = view.get(key);
    if (node == nullptr) return true;
    const std::string field = std::string("view.") + key;
    const std::optional<std::string> text = NumberText(*node);
    if (!text) return WrongType(*node, field, ValueKind::kNumber);
    const ExtendedEntry number = ParseExtendedEntry(*text);
    for (int i = 0; i < count; ++i) {
      if (number.status == EntryStatus::kOk && number.value == value_of(i)) {
        choice = i;
        return true;
      }
    }
    return Fail(FileProblem::kBadChoice, node, field, *text);
  }

  bool ReadWord(const toml::table& view, const char* key, std::string& word) {
    const toml::node* node = view.get(key);
    if (node == nullptr) return true;
    if (!node->is_string()) return WrongType(*node, std::string("view.") + key, ValueKind::kText);
    word = *node->value<std::string>();
    return true;
  }

  bool ReadView(const toml::table& root) {
    const toml::table* view = Section(root, "view");
    if (!verdict_.ok()) return false;
    if (view == nullptr) return true;
    if (!CheckKeys(*view, kViewKeys, "view")) return false;
    if (!ReadChoice(*view, "period", kPeriodChoiceCount, PeriodOf, exercise_.period) ||
        !ReadChoice(*view, "fmax", kFrequencyRangeCount, FrequencyRangeOf,
                    exercise_.frequency_range)) {
      return false;
    }
    std::string scale = "lin";
    std::string scheme = "white";
    if (!ReadWord(*view, "scale", scale) || !ReadWord(*view, "scheme", scheme)) return false;
    if (scale != "lin" && scale != "db") {
      return Fail(FileProblem::kBadChoice, view->get("scale"), "view.scale", scale);
    }
    exercise_.linear_scale = scale == "lin";
    const std::optional<SchemeChoice> found = SchemeOfWord(scheme);
    if (!found) return Fail(FileProblem::kBadChoice, view->get("scheme"), "view.scheme", scheme);
    exercise_.white_background = found->white_background;
    exercise_.color_mode = found->color_mode;
    if (const toml::node* table = view->get("table")) {
      if (!table->is_boolean()) return WrongType(*table, "view.table", ValueKind::kTruth);
      exercise_.table = *table->value<bool>();
      if (exercise_.table && exercise_.period == kNoPeriod) {
        return Fail(FileProblem::kTableWithoutPeriod, table, "view.table");
      }
    }
    return true;
  }

  // The real units of a measurement the exercise was made from.
  bool ReadMeasured(const toml::table& root) {
    const toml::table* measured = Section(root, "measured");
    if (!verdict_.ok()) return false;
    if (measured == nullptr) return true;
    if (!CheckKeys(*measured, kMeasuredKeys, "measured")) return false;
    MeasuredScale& scale = exercise_.measured;
    const auto text = [&](const char* key, std::string& value) {
      const toml::node* node = measured->get(key);
      if (node == nullptr) return true;
      if (!node->is_string()) {
        return WrongType(*node, std::string("measured.") + key, ValueKind::kText);
      }
      value = *node->value<std::string>();
      return true;
    };
    const auto number = [&](const char* key, long double& value, bool positive) {
      const toml::node* node = measured->get(key);
      if (node == nullptr) return true;
      const std::string field = std::string("measured.") + key;
      const std::optional<std::string> token = NumberText(*node);
      if (!token) return WrongType(*node, field, ValueKind::kNumber);
      const ExtendedEntry entry = ParseExtendedEntry(*token);
      if (entry.status != EntryStatus::kOk || (positive && !(entry.value > 0.0L))) {
        return Fail(FileProblem::kNotPositive, node, field, *token);
      }
      value = entry.value;
      return true;
    };
    if (!text("file", scale.file) || !text("column", scale.column) || !text("unit", scale.unit)) {
      return false;
    }
    if (scale.unit != "V" && scale.unit != "A") {
      return Fail(FileProblem::kBadChoice, measured->get("unit"), "measured.unit", scale.unit);
    }
    return number("time_scale_s", scale.time_scale_s, true) &&
           number("time_offset_s", scale.time_offset_s, false) &&
           number("voltage_scale_v", scale.voltage_scale_v, true) &&
           number("voltage_offset_v", scale.voltage_offset_v, false);
  }

  const SourceText source_;
  FileVerdict verdict_;
  Exercise exercise_;
};

}  // namespace

ReadExercise ParseExerciseText(std::string_view text) {
  ReadExercise result;
  if (!IsUtf8Text(text)) {
    result.verdict.problem = FileProblem::kNotText;
    return result;
  }
  if (const std::optional<BareCharacter> bare = FirstRefusedBareCharacter(text)) {
    result.verdict.problem = FileProblem::kSyntax;
    result.verdict.line = bare->line;
    result.verdict.column = bare->column;
    result.verdict.syntax.problem = SyntaxProblem::kUnexpected;
    result.verdict.syntax.place = bare->place;
    result.verdict.syntax.detail = bare->character;
    return result;
  }
  // toml++ reports a syntax error in its result, not by throwing (see
  // CMakeLists.txt): the browser's build has no exceptions.
  const toml::parse_result parsed = toml::parse(text);
  if (parsed) return ExerciseReader(text).Read(parsed.table());
  const toml::parse_error& error = parsed.error();
  result.verdict.problem = FileProblem::kSyntax;
  result.verdict.line = static_cast<int>(error.source().begin.line);
  result.verdict.column = static_cast<int>(error.source().begin.column);
  result.verdict.syntax = ClassifySyntaxError(error.description());
  if (result.verdict.syntax.problem == SyntaxProblem::kDuplicateKey) {
    if (std::optional<std::vector<std::string>> key =
            DuplicateKeyAt(text, result.verdict.line, result.verdict.column)) {
      result.verdict.syntax.key = std::move(*key);
    }
  }
  return result;
}

bool LooksLikeExercise(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.starts_with("format")) {
      line.remove_prefix(6);
      line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
      if (line.starts_with('=')) return true;
    }
    start = end + 1;
  }
  return false;
}

std::string ExerciseText(const Exercise& exercise) {
  // Each field on a line of its own, with its unit or its form as comment.
  const auto line = [&exercise](std::string_view field, std::string_view comment = {}) {
    const std::optional<std::string> value = FieldValue(field, exercise);
    if (!value) return std::string();
    const std::string key(field.substr(field.find('.') + 1));
    return key + " = " + *value + (comment.empty() ? "" : "  # " + std::string(comment)) + "\n";
  };
  std::string text = "# SPEKTRALYSE\n" + line("format") + line("title") + line("task") +
                     "\n[signal]\n" + line("signal.preset") + "# [t in s, u in V]\n" +
                     line("signal.points") + "\n[view]\n" + line("view.period", "s") +
                     line("view.fmax", "Hz") + line("view.scale") + line("view.scheme") +
                     line("view.table");
  if (!HasMeasurement(exercise)) return text;
  return text + "\n[measured]\n# the file's value = offset + scale x the program's value\n" +
         line("measured.file") + line("measured.column") + line("measured.unit") +
         line("measured.time_scale_s", "s per program second") +
         line("measured.time_offset_s", "s") +
         line("measured.voltage_scale_v", "per program volt") + line("measured.voltage_offset_v");
}

}  // namespace spektralyse
