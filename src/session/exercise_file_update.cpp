#include "exercise_file_update.h"

#include <toml++/toml.h>

#include <algorithm>
#include <vector>

#include "exercise_fields.h"
#include "exercise_file.h"
#include "number_text.h"

namespace spektralyse {
namespace {

// One change of the text: the bytes from begin to end give way to text.
struct Edit {
  std::size_t begin;
  std::size_t end;
  std::string text;
  int order = 0;  // lines inserted at one place keep the order of their fields
};

// The text's lines, to turn toml++'s positions (lines and columns of
// characters, from 1) into byte offsets.
class Positions {
 public:
  explicit Positions(std::string_view text) : text_(text) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') starts_.push_back(i + 1);
    }
  }

  std::size_t Offset(const toml::source_position& position) const {
    const std::size_t line = std::min<std::size_t>(position.line, starts_.size()) - 1;
    std::size_t byte = starts_[line];
    for (toml::source_index column = 1; column < position.column && byte < text_.size(); ++column) {
      ++byte;
      while (byte < text_.size() && (static_cast<unsigned char>(text_[byte]) & 0xC0) == 0x80) {
        ++byte;
      }
    }
    return byte;
  }
  std::size_t LineStart(toml::source_index line) const { return starts_[line - 1]; }
  // The first byte of the next line (the text's end after its last line).
  std::size_t NextLineStart(toml::source_index line) const {
    return line < starts_.size() ? starts_[line] : text_.size();
  }

 private:
  std::string_view text_;
  std::vector<std::size_t> starts_;
};

bool OnlyBlanks(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Blanks, then nothing or a comment up to the line's end.
bool OnlyBlanksOrComment(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first == std::string_view::npos || text[first] == '#';
}

class Updater {
 public:
  Updater(std::string_view original, const Exercise& exercise, const toml::table& root)
      : text_(original), positions_(original), exercise_(exercise), root_(root) {}

  std::optional<std::string> Run() {
    for (std::string_view field : kExerciseFields) {
      if (!Update(field)) return std::nullopt;
    }
    // From the end backwards, so that every offset still holds.
    std::sort(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) {
      return a.begin != b.begin ? a.begin > b.begin : a.order > b.order;
    });
    std::string result(text_);
    for (const Edit& edit : edits_) result.replace(edit.begin, edit.end - edit.begin, edit.text);
    for (const auto& [section, lines] : new_sections_) {
      if (!result.empty() && result.back() != '\n') result += '\n';
      result += "\n[" + section + "]\n" + lines;
    }
    return result;
  }

 private:
  // The section of a field, nullptr for the top level; the section must be
  // a table of its own [header], the header alone on its line.
  std::optional<const toml::table*> Section(std::string_view name) const {
    if (name.empty()) return &root_;
    const toml::node* node = root_.get(name);
    if (node == nullptr) return nullptr;
    const toml::table* table = node->as_table();
    if (table == nullptr || table->is_inline()) return std::nullopt;
    const toml::source_region& header = table->source();
    if (header.begin.line == 0) return std::nullopt;
    const std::size_t start = positions_.LineStart(header.begin.line);
    const std::string_view line =
        text_.substr(start, positions_.NextLineStart(header.begin.line) - start);
    std::string_view rest = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!rest.starts_with('[')) return std::nullopt;
    rest.remove_prefix(1);
    if (!rest.starts_with(name) || rest.substr(name.size(), 1) != "]") return std::nullopt;
    return table;
  }

  // The key and value's lines hold nothing else (but a comment after it).
  bool StandsAlone(const toml::key& key, const toml::node& value) const {
    const toml::source_region& where = value.source();
    const std::size_t line_start = positions_.LineStart(key.source().begin.line);
    const std::size_t key_start = positions_.Offset(key.source().begin);
    const std::size_t value_end = positions_.Offset(where.end);
    const std::size_t line_end = positions_.NextLineStart(where.end.line);
    return OnlyBlanks(text_.substr(line_start, key_start - line_start)) &&
           OnlyBlanksOrComment(text_.substr(value_end, line_end - value_end));
  }

  bool Update(std::string_view field) {
    const std::size_t dot = field.find('.');
    const std::string_view section_name = dot == std::string_view::npos ? "" : field.substr(0, dot);
    const std::string key_name(dot == std::string_view::npos ? field : field.substr(dot + 1));
    const std::optional<const toml::table*> section = Section(section_name);
    if (!section) return false;
    const std::optional<std::string> wanted = FieldValue(field, exercise_);

    if (*section == nullptr) {
      if (!FieldAtDefault(field, exercise_))
        NewSectionLines(section_name) += key_name + " = " + *wanted + "\n";
      return true;
    }
    const toml::table& table = **section;
    const auto found = table.find(key_name);
    if (found == table.end()) {
      if (FieldAtDefault(field, exercise_) || !wanted) return true;
      return Insert(table, section_name, key_name + " = " + *wanted + "\n");
    }
    const toml::key& key = found->first;
    const toml::node& value = found->second;
    if (key.source().begin.line == 0 || !StandsAlone(key, value)) return false;
    if (!wanted) {
      Change(positions_.LineStart(key.source().begin.line),
             positions_.NextLineStart(value.source().end.line), "");
      return true;
    }
    if (field == "signal.points") return UpdatePoints(value, *wanted);
    if (SameValue(field, value)) return true;
    Replace(value, *wanted);
    return true;
  }

  std::string& NewSectionLines(std::string_view section_name) {
    for (auto& [name, lines] : new_sections_) {
      if (name == section_name) return lines;
    }
    return new_sections_.emplace_back(std::string(section_name), "").second;
  }

  // Whether the file's value reads as the exercise holds it.
  bool SameValue(std::string_view field, const toml::node& value) const {
    if (field == "format") return true;
    if (field == "title" || field == "task") {
      return value.value<std::string>() == (field == "title" ? exercise_.title : exercise_.task);
    }
    if (field == "signal.preset") return value.value<std::int64_t>() == exercise_.preset + 1;
    if (field == "view.period" || field == "view.fmax") {
      const long double wanted = field == "view.period"
                                     ? PeriodOf(exercise_.period)
                                     : FrequencyRangeOf(exercise_.frequency_range);
      const ExtendedEntry written = ParseExtendedEntry(Token(value));
      return written.status == EntryStatus::kOk && written.value == wanted;
    }
    if (field == "view.table") return value.value<bool>() == exercise_.table;
    const std::optional<std::string> word = value.value<std::string>();
    if (field == "view.scale") return word == (exercise_.linear_scale ? "lin" : "db");
    const std::optional<SchemeChoice> scheme = SchemeOfWord(word.value_or(""));
    return scheme && SchemeWord(scheme->white_background, scheme->color_mode) ==
                         SchemeWord(exercise_.white_background, exercise_.color_mode);
  }

  // Points of the same number keep their lines: only a changed number is
  // written anew. Another number of points rewrites the list.
  bool UpdatePoints(const toml::node& value, const std::string& wanted) {
    const toml::array* pairs = value.as_array();
    if (pairs == nullptr) return false;
    if (pairs->size() != exercise_.points.size()) {
      Replace(value, wanted);
      return true;
    }
    for (std::size_t i = 0; i < pairs->size(); ++i) {
      const toml::array* pair = pairs->get(i)->as_array();
      if (pair == nullptr || pair->size() != 2) return false;
      const WrittenPoint& point = exercise_.points[i];
      for (std::size_t j = 0; j < 2; ++j) {
        const toml::node& number = *pair->get(j);
        const std::string& now = j == 0 ? point.t : point.u;
        const ExtendedEntry written = ParseExtendedEntry(Token(number));
        const ExtendedEntry saved = ParseExtendedEntry(now);
        if (written.status != EntryStatus::kOk || written.value != saved.value) {
          Replace(number, now);
        }
      }
    }
    return true;
  }

  std::string Token(const toml::node& node) const {
    const std::size_t begin = positions_.Offset(node.source().begin);
    return std::string(text_.substr(begin, positions_.Offset(node.source().end) - begin));
  }

  void Replace(const toml::node& node, const std::string& text) {
    Change(positions_.Offset(node.source().begin), positions_.Offset(node.source().end), text);
  }

  void Change(std::size_t begin, std::size_t end, std::string text) {
    edits_.push_back({begin, end, std::move(text), static_cast<int>(edits_.size())});
  }

  // A new line after the section's last value (after its header when it has
  // none); a top-level key goes before the first section.
  bool Insert(const toml::table& table, std::string_view section_name, const std::string& line) {
    toml::source_index last = 0;
    for (const auto& [key, value] : table) {
      if (value.is_table() && section_name.empty()) continue;
      last = std::max(last, value.source().end.line);
    }
    if (last == 0) {
      if (section_name.empty()) return false;
      last = table.source().begin.line;
    }
    const std::size_t at = positions_.NextLineStart(last);
    const bool needs_break = at == text_.size() && !text_.empty() && text_.back() != '\n';
    Change(at, at, (needs_break ? "\n" : "") + line);
    return true;
  }

  std::string_view text_;
  Positions positions_;
  const Exercise& exercise_;
  const toml::table& root_;
  std::vector<Edit> edits_;
  // Sections the file lacks, with their new lines, in the fields' order.
  std::vector<std::pair<std::string, std::string>> new_sections_;
};

}  // namespace

std::optional<std::string> UpdatedExerciseText(std::string_view original,
                                               const Exercise& exercise) {
  if (!ParseExerciseText(original).verdict.ok()) return std::nullopt;
  const toml::parse_result parsed = toml::parse(original);
  if (!parsed) return std::nullopt;
  const std::optional<std::string> updated = Updater(original, exercise, parsed.table()).Run();
  // Whatever the layout, the file must read back to the exercise saved.
  if (!updated) return std::nullopt;
  const ReadExercise read = ParseExerciseText(*updated);
  if (!read.verdict.ok() || !SameExercise(read.exercise, exercise)) return std::nullopt;
  return updated;
}

std::string ExerciseFileText(const SessionState& state) {
  const Exercise exercise = ExerciseOf(state);
  if (state.file.exercise && state.file.text) {
    if (std::optional<std::string> kept = UpdatedExerciseText(*state.file.text, exercise)) {
      return *std::move(kept);
    }
  }
  return ExerciseText(exercise);
}

}  // namespace spektralyse
