#pragma once

// The texts of the form's labels, buttons and table headers, by the object
// name of their control (UTF-8), for the window and the web page alike.
// The panel's labels are "Label3" (heading), "Label18" and "Label19" (the
// columns), "LabelT<k>" and "LabelU<k>" (before Et<k> and Eu<k>),
// "Label44" (the count) and "Label45" (the list of presets).

#include <string>
#include <string_view>

namespace spektralyse {

// The text of the label or button of that name; empty for another name.
std::string ControlText(std::string_view object_name);
// The coefficient table's header cells: column 0 ("N") ... 4, and the
// numbers of its rows, n = 0 ... 15.
std::string TableHeaderText(int column);
std::string TableRowText(int n);
// The captions of the message boxes: an error, a warning, information and
// a question.
std::string ErrorCaptionText();
std::string WarningCaptionText();
std::string InformationCaptionText();
std::string ConfirmationCaptionText();
// The buttons that accept and cancel a dialog.
std::string OkButtonLabel();
std::string CancelButtonLabel();
// The web page asks save, discard or cancel with its browser's OK and
// Cancel: first whether to save, then whether to let the changes go.
std::string SaveChoiceText();
std::string DiscardChoiceText();
// The page's button that opens the drawing's menu where no right click is
// (a touch screen).
std::string MenuButtonText();

}  // namespace spektralyse
