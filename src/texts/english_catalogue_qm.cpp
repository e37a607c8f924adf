#include <QTranslator>
#include <memory>

#include "english_catalogue.h"

namespace spektralyse {
namespace {

// The compiled catalogue, built into the library (see CMakeLists.txt).
constexpr char kEnglishCatalogue[] = ":/translations/spektralyse_en.qm";

std::unique_ptr<QTranslator>& English() {
  static std::unique_ptr<QTranslator> english;
  return english;
}

}  // namespace

bool LoadEnglishCatalogue() {
  if (English() != nullptr) return true;
  auto english = std::make_unique<QTranslator>();
  if (!english->load(QString::fromLatin1(kEnglishCatalogue))) return false;
  English() = std::move(english);
  return true;
}

std::optional<std::string> EnglishText(const char* german) {
  if (English() == nullptr) return std::nullopt;
  const QString translated = English()->translate("spektralyse", german);
  if (translated.isEmpty()) return std::nullopt;
  return translated.toStdString();
}

}  // namespace spektralyse
