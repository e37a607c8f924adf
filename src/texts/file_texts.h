#pragma once

// The German texts of opening and saving in the window: the file dialogs,
// and the task as a QString for the Qt views.
// The messages and the task's dialogs are the same for every view
// (exercise_file_texts.h).

#include <QString>

#include "exercise_file_texts.h"

namespace spektralyse {

// The task of an exercise with its title, as a message shows it.
QString TaskText(const QString& title, const QString& task);

QString OpenDialogTitle();
QString SaveDialogTitle();
// The file dialogs' filters, ";;" between them.
QString OpenDialogFilters();
QString SaveDialogFilters();

}  // namespace spektralyse
