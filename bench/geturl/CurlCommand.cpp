#include "CurlCommand.h"

#include "common/Stopwatch.h"

#include <QProcess>

namespace bench {

std::optional<double> timeCurlCommand(const QString &address)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    const Stopwatch stopwatch;
    process.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"), address});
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
