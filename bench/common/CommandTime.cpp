#include "CommandTime.h"

#include "Stopwatch.h"

#include <QProcess>

namespace bench {

std::optional<double> timeCommand(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const Stopwatch stopwatch;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    const double elapsed = stopwatch.elapsedMilliseconds();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return elapsed;
}

} // namespace bench
