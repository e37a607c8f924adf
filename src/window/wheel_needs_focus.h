#pragma once

// A list that changes on the mouse wheel only while it has the keyboard
// focus. The toolkit gives a combo box the focus on the first wheel notch
// over it and changes its item at once, as if the user had chosen it; over
// the preset list that would throw typed points away without a question.

class QComboBox;

namespace spektralyse {

// Takes the list off wheel focus and has it ignore the wheel while
// unfocused (the wheel then scrolls whatever lies beneath).
void ChangeOnWheelOnlyWithFocus(QComboBox& list);

}  // namespace spektralyse
