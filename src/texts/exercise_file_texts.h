#pragma once

// The German texts of opening and saving exercises and measured points, as
// UTF-8 for every view: why a file was refused (naming the file, the line,
// the field and the rule), the question before unsaved points are
// replaced, why points were not saved, and the task's dialogs. Line breaks
// are '\r'.

#include <cstdint>
#include <string>
#include <vector>

#include "consistency_rules.h"
#include "exercise_file.h"
#include "measured_changes.h"
#include "measured_record.h"
#include "session.h"

namespace spektralyse {

// Why a file could not be read at all.
enum class ReadProblem { kNone, kMissing, kNoPermission, kFolder, kFailed, kTooLarge };
// A file larger than limit is refused with its size.
std::string FileUnreadableMessage(const std::string& file_name, ReadProblem problem,
                                  std::int64_t size, std::int64_t limit);

// A file that is no exercise of the known form.
std::string ExerciseFileMessage(const std::string& file_name, const FileVerdict& verdict);
// An exercise whose values break the session's rules.
std::string ExerciseRulesMessage(const std::string& file_name, const OpenVerdict& verdict,
                                 const Exercise& exercise);
// A file that holds no measured points of a form the program reads.
std::string MeasuredFileMessage(const std::string& file_name, const MeasuredRecord& record);
// Measured points (as opened, changed or not) that break the session's rules.
std::string MeasuredRulesMessage(const std::string& file_name, const OpenVerdict& verdict,
                                 const std::vector<WrittenPoint>& points);

// Asked before a file replaces points that were changed and not saved
// (before quitting: form_texts.h); answered with save, discard or cancel.
std::string ReplaceUnsavedPointsQuestion(const std::string& file_name);
// Points that break the rules, which no file could open again (an empty
// name: no file named yet).
std::string UnsavablePointsMessage(const std::string& file_name, const ConsistencyVerdict& rule);

// The task of an exercise with its title, as a message shows it.
std::string TaskText(const std::string& title, const std::string& task);
// The task's dialogs: shown, and edited with its two fields ('&' marks
// the key of a label).
std::string TaskDialogTitle();
std::string EditTaskDialogTitle();
std::string TaskTitleLabel();
std::string TaskTextLabel();
// The title of the dialog that names the file an exercise is saved as.
std::string SaveExerciseTitle();

}  // namespace spektralyse
