#pragma once

// Reading a file for opening on the desktop: the file read with the size
// limit and the system's reasons for a failure, then judged as every view
// judges it (opened_file.h). Saving goes through saved_exercise.h with the
// writer of atomic_file.h.

#include <QString>

#include "opened_file.h"

namespace spektralyse {

// The file read in blocks (measured points as a stream, in bounded
// memory), unless it is larger than any the program reads (a file that
// grows while it is read is cut off at the limit and refused), and judged
// for opening; refused with the system's reason where it could not be read.
FileForOpening ReadFileForOpening(const QString& path);

}  // namespace spektralyse
