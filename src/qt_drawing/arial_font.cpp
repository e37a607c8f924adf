#include "arial_font.h"

#include <QFontInfo>

namespace spektralyse {

QString ResolvedArialFamily() { return QFontInfo(ArialFont(kWindowFontPixels)).family(); }

bool HasArialMetrics(const QString& family) {
  return family == QStringLiteral("Arial") || family == QStringLiteral("Liberation Sans");
}

}  // namespace spektralyse
