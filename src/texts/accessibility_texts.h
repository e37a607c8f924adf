#pragma once

// What a screen reader announces for the window's controls: a German name
// and a description of what each one does.

#include <QString>
#include <QStringList>

namespace spektralyse {

struct SpokenText {
  QString name;
  QString description;
};

// The object names of the controls that have a spoken text of their own.
QStringList SpokenControlNames();
// The spoken text of one of them.
SpokenText SpokenTextOf(const QString& object_name);
// The time and voltage edits of point k, named as the labels beside them
// read ("t 3", "u 3").
SpokenText SpokenTimeEdit(int k);
SpokenText SpokenVoltageEdit(int k);
// The items of the scale, 0 linear and 1 logarithmic.
SpokenText SpokenScaleItem(int item);

}  // namespace spektralyse
