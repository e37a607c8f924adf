#pragma once

// The fields of an exercise file one by one: which value each holds for an
// exercise, written as TOML, and which are left out. The whole file the
// program writes and the update of a file written by hand are built from
// the same values, so both read back to the same exercise.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "exercise.h"

namespace spektralyse {

// Every field in the order the program writes them; "view.period" and the
// like name a key of a section.
inline constexpr std::array<std::string_view, 17> kExerciseFields = {"format",
                                                                     "title",
                                                                     "task",
                                                                     "signal.preset",
                                                                     "signal.points",
                                                                     "view.period",
                                                                     "view.fmax",
                                                                     "view.scale",
                                                                     "view.scheme",
                                                                     "view.table",
                                                                     "measured.file",
                                                                     "measured.column",
                                                                     "measured.unit",
                                                                     "measured.time_scale_s",
                                                                     "measured.time_offset_s",
                                                                     "measured.voltage_scale_v",
                                                                     "measured.voltage_offset_v"};

// Whether an exercise was made from a measurement: it keeps its real units.
bool HasMeasurement(const Exercise& exercise);

// The value of the field as TOML text, or nullopt where the exercise leaves
// it out (no title, no preset, no period). Points are written one a line.
std::optional<std::string> FieldValue(std::string_view field, const Exercise& exercise);

// Whether a file without the field reads as the exercise holds it (f max
// 5 Hz, the linear scale, the white scheme, the table closed, a preset's
// own points).
bool FieldAtDefault(std::string_view field, const Exercise& exercise);

// The scheme's word in the file: "white", "mono" or "black" (the black
// background has no monochrome state of its own).
std::string_view SchemeWord(bool white_background, bool color_mode);
struct SchemeChoice {
  bool white_background = true;
  bool color_mode = true;
};
// The scheme a word names; nullopt for a word that is none of the three.
std::optional<SchemeChoice> SchemeOfWord(std::string_view word);

// A text as a TOML string, quotes and escapes included.
std::string TomlString(const std::string& text);

// Whether two exercises open to the same state: the same texts, preset and
// view, and points of the same values however their numbers are spelled.
bool SameExercise(const Exercise& a, const Exercise& b);

}  // namespace spektralyse
