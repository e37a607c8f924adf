#include "language_setting.h"

#include <QSettings>

namespace spektralyse {
namespace {

QSettings Settings() {
  return QSettings(QStringLiteral("spektralyse"), QStringLiteral("spektralyse"));
}

constexpr char kLanguageKey[] = "language";

}  // namespace

std::optional<Language> RememberedLanguage() {
  const QString code = Settings().value(QLatin1String(kLanguageKey)).toString();
  return LanguageOfCode(code.toStdString());
}

void RememberLanguage(Language language) {
  const std::string_view code = LanguageCode(language);
  Settings().setValue(QLatin1String(kLanguageKey),
                      QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

}  // namespace spektralyse
