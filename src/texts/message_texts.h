#pragma once

// The messages of verdict_texts.h as QString, for the Qt views.

#include <QString>

#include "consistency_rules.h"
#include "entry_rules.h"

namespace spektralyse {

// Why "Rechnen" drew nothing; empty for a verdict that passed.
QString ConsistencyMessage(const ConsistencyVerdict& verdict);

// Why a typed entry was refused: text is the entry as it is quoted back.
QString EntryMessage(EntryProblem problem, EntryKind kind, const QString& text);

}  // namespace spektralyse
