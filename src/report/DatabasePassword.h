#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

namespace report {

// The longest password line read; a longer first line (or a stream with no
// line end, such as /dev/zero) is refused after this many bytes, not read on.
inline constexpr qsizetype kPasswordLineLimit = 4096;

// The database password, read from the first line of a file or of standard
// input (a line end, "\n" or "\r\n", is not part of it); at a terminal it is
// asked for and not shown. A source that gives nothing at all (an empty
// file, standard input at its end) is refused, as is a first line longer
// than kPasswordLineLimit. The failure names the file and the cause, never
// anything the file holds.
platform::Result<QString> readPasswordFile(const QByteArray &path);
platform::Result<QString> readPasswordFromStdin();

} // namespace report
