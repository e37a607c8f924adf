#pragma once

// The full name of a key that TOML's reader reports as given twice. Its
// description names the key only as written where it stands (within its
// section, "period" for view.period), or not at all (a dotted key whose
// first part is already a value: a = 1, then a.b = 2), so the text is read
// again up to the place the reader stopped, following its sections and
// inline tables.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spektralyse {

// The key's parts from the top (["view", "period"]), of the key-value pair
// or section header at (line, column) (from 1, in characters): where the
// reader stops for a key given twice, at the value after the '=', at the
// part of a dotted key that is given twice, or at or just after a header.
// Nothing where no key stands there. The text before the place must be
// valid TOML, as it is up to the reader's first error.
std::optional<std::vector<std::string>> DuplicateKeyAt(std::string_view text, int line, int column);

}  // namespace spektralyse
