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
  Settings().setValue(QLatin1String(kLanguageKey),
                      QString::fromLatin1(LanguageCode(language).data(),
                                          static_cast<qsizetype>(LanguageCode(language).size())));
}

}  // namespace spektralyse
