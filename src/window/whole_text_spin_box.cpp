#include "whole_text_spin_box.h"

#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

namespace spektralyse {
namespace {

// Beside its text, an edit shows a margin of 2 pixels on either side and
// the cursor's pixel.
constexpr int kEditRoom = 2 + 2 + 1;

}  // namespace

QSize WholeTextSpinBox::sizeHint() const { return Widened(QSpinBox::sizeHint()); }

QSize WholeTextSpinBox::minimumSizeHint() const { return Widened(QSpinBox::minimumSizeHint()); }

QSize WholeTextSpinBox::Widened(QSize hint) const {
  const QFontMetrics metrics = fontMetrics();
  int text = metrics.horizontalAdvance(specialValueText());
  for (const int value : {minimum(), maximum()}) {
    text = std::max(text, metrics.horizontalAdvance(prefix() + textFromValue(value) + suffix()));
  }
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  // Twice: a wider box can have wider buttons.
  for (int round = 0; round < 2; ++round) {
    option.rect = QRect(QPoint(0, 0), hint);
    const int field =
        style()
            ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this)
            .width();
    hint.rwidth() += std::max(0, text + kEditRoom - field);
  }
  return hint;
}

}  // namespace spektralyse
