#include "font_warning.h"

#include "arial_font.h"
#include "window_texts.h"

namespace spektralyse {

QString FontWarning(const QString& resolved_family) {
  return HasArialMetrics(resolved_family) ? QString() : MissingArialMessage();
}

}  // namespace spektralyse
