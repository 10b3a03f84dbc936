#pragma once

#include "platform/Result.h"

#include <QByteArray>

namespace report {

// Where --output puts the report. It is opened before any check runs, so
// that a name that cannot be written costs nothing, and written once at the
// end:
// - A regular file, or a name not yet taken, is replaced whole: the report
//   goes into a new file in the same folder, which is synced and then
//   renamed over the old one. Until then the old file stays as it was, also
//   when the disk is full. The new file keeps the old one's mode, and its
//   owner and group where the user may give them. A symbolic link is
//   followed to the file it names; the link stays.
// - Anything else (a device such as /dev/null, a FIFO, a terminal) and a
//   name for an open stream (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is
//   written to directly, after what it holds, and never replaced: so
//   "--output /dev/stdout >> log" adds to the log.
// A failure names the file and the cause.
class ReportOutput {
public:
    ReportOutput() = default;
    ~ReportOutput();
    ReportOutput(const ReportOutput &) = delete;
    ReportOutput &operator=(const ReportOutput &) = delete;

    // The name's bytes as the user gave them.
    platform::Status open(const QByteArray &path);
    platform::Status write(const QByteArray &text);

    // Whether the report replaces a file (rather than going into one).
    bool replaces() const { return !m_target.isEmpty(); }

private:
    platform::Status writeAll(const QByteArray &text);
    platform::Failure failure(const char *what, int error) const;

    QByteArray m_path;      // as given
    QByteArray m_target;    // the file replaced, links followed; empty when written directly
    QByteArray m_temporary; // the new file beside it
    int m_descriptor = -1;
};

} // namespace report
