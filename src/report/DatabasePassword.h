#pragma once

#include "platform/Result.h"

#include <QString>

namespace report {

// The database password, read from the first line of a file or of standard
// input (a line end, "\n" or "\r\n", is not part of it); at a terminal it is
// asked for and not shown. The failure names
// the file and the cause, never anything the file holds.
platform::Result<QString> readPasswordFile(const QString &path);
platform::Result<QString> readPasswordFromStdin();

} // namespace report
