#include "file_texts.h"

#include "translation.h"

namespace spektralyse {

QString TaskText(const QString& title, const QString& task) {
  return QString::fromStdString(TaskText(title.toStdString(), task.toStdString()));
}

QString ShowTaskActionText() { return Tr("Aufgabe anzeigen"); }
QString EditTaskActionText() { return Tr("Aufgabe bearbeiten …"); }
QString OpenActionText() { return Tr("Öffnen …"); }
QString SaveActionText() { return Tr("Speichern"); }
QString SaveAsActionText() { return Tr("Speichern unter …"); }
QString OpenDialogTitle() { return Tr("Übung oder Messwerte öffnen"); }
QString SaveDialogTitle() { return Tr("Übung speichern"); }

QString OpenDialogFilters() {
  return Tr("SPEKTRALYSE-Übungen (*.spk);;Messwerte (*.csv *.txt *.dat *.tsv);;Alle Dateien (*)");
}

QString SaveDialogFilters() { return Tr("SPEKTRALYSE-Übungen (*.spk)"); }

}  // namespace spektralyse
