#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace bench {

// What one run of a command cost: the time from spawning it to its end, and
// its peak resident memory, which the kernel keeps for each child (wait4).
struct ChildUsage {
    double milliseconds = 0;
    long peakKibibytes = 0;
    int exitStatus = -1;
};

// Runs the command with nothing on its input and both its outputs thrown away
// (the summary names each host's older report on standard error);
// nothing when it cannot be started or does not end normally.
std::optional<ChildUsage> runMeasured(const QList<QByteArray> &command);

} // namespace bench
