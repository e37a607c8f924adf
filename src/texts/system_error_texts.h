#pragma once

// The system's reasons for a failed file operation (errno), in the
// program's own German: the C library's texts follow the system's language
// and are not the program's.

#include <string>

namespace spektralyse {

// The reason for errno `error`; 0 stands for a cause the system did not name.
std::string SystemErrorText(int error);

}  // namespace spektralyse
