#pragma once

// The coefficient table as a classic string grid behaves: its first row and
// column are fixed headers that a click does not select as data, and the
// user resizes a column by dragging its right edge in the header row. The
// grid's own header views stay hidden, so its geometry is the window's.

class QTableWidget;

namespace spektralyse {

void MakeHeadersFixedAndColumnsResizable(QTableWidget& table);

}  // namespace spektralyse
