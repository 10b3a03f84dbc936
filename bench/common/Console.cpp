#include "Console.h"

#include <cstdio>

namespace bench {

void printLine(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int reportBrokenRun(const char *benchmark, const QString &reason)
{
    std::fprintf(stderr, "%s: %s\n", benchmark, qPrintable(reason));
    return 1;
}

void useOffscreenPlatformByDefault()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QProcessEnvironment offscreenEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

int countArgument(const QStringList &arguments, qsizetype index, int fallback)
{
    if (arguments.size() <= index)
        return fallback;
    bool ok = false;
    const int count = arguments.at(index).toInt(&ok);
    return ok && count > 0 ? count : fallback;
}

} // namespace bench
