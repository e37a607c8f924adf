#pragma once

// The edits of the input panel. They report the three events the window
// handles: a click, Enter, and being left for another control of the window.

#include <QLineEdit>

namespace spektralyse {

class EntryEdit final : public QLineEdit {
  Q_OBJECT

 public:
  explicit EntryEdit(QWidget* parent = nullptr);

 signals:
  void Clicked();
  // Enter was typed; it inserts nothing.
  void EnterPressed();
  // The focus went to another control of the same window. Another window
  // taking the focus (a message box, a popup) does not count.
  void Exited();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace spektralyse
