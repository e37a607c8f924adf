#pragma once

// What a screen reader announces for the window's controls. Most of the
// panel's edits are known to a sighted user only by the label beside them,
// and two buttons have no caption at all, so every edit, combo box and
// button gets a German name and a description of what it does.

class QWidget;

namespace spektralyse {

// Names and describes the controls of the built window by their object names.
void DescribeControlsForScreenReaders(QWidget& form);

}  // namespace spektralyse
