#pragma once

// The language chosen in the window's menu, kept between runs (QSettings,
// ~/.config/spektralyse/spektralyse.conf).

#include <optional>

#include "language.h"

namespace spektralyse {

std::optional<Language> RememberedLanguage();
void RememberLanguage(Language language);

}  // namespace spektralyse
