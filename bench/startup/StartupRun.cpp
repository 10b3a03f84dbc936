#include "StartupRun.h"

#include "common/Console.h"
#include "common/Stopwatch.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace bench {
namespace {

constexpr int kRunTimeoutMilliseconds = 60'000;

// The moment the program printed as "shown <nanoseconds>", or -1.
std::int64_t shownMoment(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("shown ")) {
            bool ok = false;
            const qint64 moment = line.mid(6).trimmed().toLongLong(&ok);
            if (ok)
                return moment;
        }
    }
    return -1;
}

} // namespace

StartupRun runStartup(const QString &program)
{
    static const QProcessEnvironment environment = bench::offscreenEnvironment();

    QProcess process;
    process.setProcessEnvironment(environment);

    StartupRun run;
    const std::int64_t spawn = monotonicNanoseconds();
    process.start(program, {});
    if (!process.waitForFinished(kRunTimeoutMilliseconds)) {
        run.error = program + QStringLiteral(": ") + process.errorString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    const std::int64_t end = monotonicNanoseconds();

    // The platform's warnings are shown only with a failure, which they may explain.
    const QString warnings = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        run.error = program + QStringLiteral(" ended with code ") + QString::number(process.exitCode())
            + QStringLiteral("\n") + warnings;
        return run;
    }
    const std::int64_t shown = shownMoment(process.readAllStandardOutput());
    if (shown < 0) {
        run.error = program + QStringLiteral(" did not report its window shown\n") + warnings;
        return run;
    }
    run.toShown = millisecondsBetween(spawn, shown);
    run.wholeRun = millisecondsBetween(spawn, end);
    return run;
}

} // namespace bench
