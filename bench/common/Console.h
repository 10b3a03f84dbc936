#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// Prints a line on standard output at once, so that progress shows as it comes.
void printLine(const QString &line);

// The positive count given as the argument at the index, or the fallback.
int countArgument(const QStringList &arguments, qsizetype index, int fallback);

} // namespace bench
