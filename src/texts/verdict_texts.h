#pragma once

// The German messages for the session's verdicts, with '\r' as line break,
// as UTF-8 for every view (message_texts.h gives them to the Qt views).

#include <string>
#include <string_view>

#include "consistency_rules.h"
#include "entry_rules.h"

namespace spektralyse {

// Why "Rechnen" drew nothing; empty for a verdict that passed.
std::string ConsistencyText(const ConsistencyVerdict& verdict);

// Why a typed entry was refused: text is the entry as it is quoted back.
std::string EntryText(EntryProblem problem, EntryKind kind, std::string_view text);

}  // namespace spektralyse
