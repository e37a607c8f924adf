#include "file_texts.h"

#include "exercise_file_texts.h"
#include "translation.h"

namespace spektralyse {

QString TaskText(const QString& title, const QString& task) {
  return QString::fromStdString(TaskText(title.toStdString(), task.toStdString()));
}

QString OpenDialogTitle() { return Tr("Übung oder Messwerte öffnen"); }
QString SaveDialogTitle() { return QString::fromStdString(SaveExerciseTitle()); }

QString OpenDialogFilters() {
  return Tr("SPEKTRALYSE-Übungen (*.spk);;Messwerte (*.csv *.txt *.dat *.tsv);;Alle Dateien (*)");
}

QString SaveDialogFilters() { return Tr("SPEKTRALYSE-Übungen (*.spk)"); }

}  // namespace spektralyse
