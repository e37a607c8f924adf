#pragma once

// The warning given once at the start of the program and of the renderer's
// pictures when "Arial" is drawn in a typeface of other widths (see
// arial_font.h).

#include <QString>

namespace spektralyse {

// The warning for the family the toolkit draws for "Arial"; empty where it
// has Arial's metrics.
QString FontWarning(const QString& resolved_family);

}  // namespace spektralyse
