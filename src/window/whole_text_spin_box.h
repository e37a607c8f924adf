#pragma once

// A spin box wide enough to show each of its texts whole: the numbers of
// its range and its special value text ("keine"). Qt's size hint measures
// the numbers with a blank after them, which leaves room for the edit's
// margins and cursor, but the special value text without one, so that its
// first letter is scrolled out of sight; nor does it know of buttons that
// a style widens (scaled_style.h).

#include <QSpinBox>

namespace spektralyse {

class WholeTextSpinBox final : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  // The hint widened until the edit field holds the widest text.
  QSize Widened(QSize hint) const;
};

}  // namespace spektralyse
