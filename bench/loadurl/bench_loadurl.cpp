// "Load URL": the time from choosing the entry to about:blank loaded in the
// browser. Each round starts a fresh program (bench_open_loadurl), so that
// the first opening pays what a user's first one does: loading the browser
// plugin and starting the engine. Later openings in the same program show
// what opening the window costs once the engine runs.
//
// Usage: bench_loadurl [rounds]   (5 by default, after 1 warm-up round)

#include "common/Console.h"
#include "common/Samples.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

constexpr int kDefaultRounds = 5;
constexpr int kWarmUpRounds = 1;
constexpr int kRunTimeoutMs = 180'000;

struct Openings {
    bench::Samples cold;
    bench::Samples warm;
};

// Runs the program once and adds what it printed; the reason on failure.
QString runOnce(const QString &program, Openings *openings)
{
    QProcess process;
    process.setProcessEnvironment(bench::offscreenEnvironment());
    process.start(program, {});
    if (!process.waitForFinished(kRunTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return program + QStringLiteral(": ") + process.errorString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return program + QStringLiteral(" ended with code ") + QString::number(process.exitCode())
            + QStringLiteral("\n") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() != 2 || !openings)
            continue;
        const double milliseconds = fields.at(1).toDouble();
        if (fields.at(0) == "cold")
            openings->cold.add(milliseconds);
        else if (fields.at(0) == "warm")
            openings->warm.add(milliseconds);
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = bench::countArgument(QCoreApplication::arguments(), 1, kDefaultRounds);
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_open_loadurl"));

    bench::printLine(QStringLiteral("load-url: %1 programs after %2 warm-up, QT_QPA_PLATFORM=offscreen").arg(rounds).arg(kWarmUpRounds));
    Openings openings;
    for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
        const QString error = runOnce(program, round >= kWarmUpRounds ? &openings : nullptr);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "bench_loadurl: %s\n", qPrintable(error));
            return 1;
        }
    }
    bench::printLine(QStringLiteral("  first opening, minimum %1; later openings (%2), minimum %3")
                         .arg(bench::formatMilliseconds(openings.cold.minimum()))
                         .arg(openings.warm.size())
                         .arg(bench::formatMilliseconds(openings.warm.minimum())));
    bench::printLine(QStringLiteral("load-url: \"Load URL\" to about:blank, median: first opening (engine starts) %1, "
                                    "later openings %2")
                         .arg(bench::formatMilliseconds(openings.cold.median()),
                              bench::formatMilliseconds(openings.warm.median())));
    return 0;
}
