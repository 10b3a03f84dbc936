#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace bench {

// Prints a line on standard output at once, so that progress shows as it comes.
void printLine(const QString &line);

// Prints "benchmark: reason" on standard error and gives the exit code of a
// run that could not measure what it set out to.
int reportBrokenRun(const char *benchmark, const QString &reason);

// Benchmarks draw on the offscreen platform unless the caller chose another.
void useOffscreenPlatformByDefault();

// This process's environment, with the offscreen platform for a child.
QProcessEnvironment offscreenEnvironment();

// The positive count given as the argument at the index, or the fallback.
int countArgument(const QStringList &arguments, qsizetype index, int fallback);

} // namespace bench
