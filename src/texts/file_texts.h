#pragma once

// The German texts of opening and saving exercises and measured points:
// why a file was refused (naming the file, the line, the field and the
// rule), the question before unsaved points are replaced, and the names of
// the menu's entries and the file dialogs. Line breaks are '\r'.

#include <QString>

#include "exercise_file.h"
#include "measured_changes.h"
#include "measured_points.h"
#include "session.h"

namespace spektralyse {

// Why a file could not be read at all.
enum class ReadProblem { kNone, kMissing, kNoPermission, kFolder, kFailed, kTooLarge };
// A file larger than limit is refused with its size.
QString FileUnreadableMessage(const QString& file_name, ReadProblem problem, qint64 size,
                              qint64 limit);

// A file that is no exercise of the known form.
QString ExerciseFileMessage(const QString& file_name, const FileVerdict& verdict);
// An exercise whose values break the session's rules.
QString ExerciseRulesMessage(const QString& file_name, const OpenVerdict& verdict,
                             const Exercise& exercise);
// A file that holds no measured points of the known form.
QString MeasuredFileMessage(const QString& file_name, const MeasuredPoints& measured);
// Measured points whose times go back.
QString MeasuredOrderMessage(const QString& file_name, const MeasuredChanges& changes);
// Measured points (as opened, changed or not) that break the session's rules.
QString MeasuredRulesMessage(const QString& file_name, const OpenVerdict& verdict,
                             const std::vector<WrittenPoint>& points);

// Asked before a file replaces points that were changed and not saved
// (before quitting: form_texts.h); answered with save, discard or cancel.
QString ReplaceUnsavedPointsQuestion(const QString& file_name);
// Points that break the rules, which no file could open again.
QString UnsavablePointsMessage(const QString& file_name, const ConsistencyVerdict& rule);
// The task of an exercise with its title, as a message shows it.
QString TaskText(const QString& title, const QString& task);
// The task's dialogs and the menu's entries for them.
QString TaskDialogTitle();
QString EditTaskDialogTitle();
QString TaskTitleLabel();
QString TaskTextLabel();
QString ShowTaskActionText();
QString EditTaskActionText();

QString OpenActionText();
QString SaveActionText();
QString SaveAsActionText();
QString OpenDialogTitle();
QString SaveDialogTitle();
// The file dialogs' filters, ";;" between them.
QString OpenDialogFilters();
QString SaveDialogFilters();

}  // namespace spektralyse
