// Start-up of the program against an empty QMainWindow program, measured in
// the same run: each is started alternately, on the offscreen platform, and
// timed from the spawn to its window shown.
//
// Usage: bench_startup [rounds]   (20 by default, after 2 warm-up rounds)

#include "common/Console.h"
#include "common/Samples.h"
#include "startup/StartupRun.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

constexpr int kDefaultRounds = 20;
constexpr int kWarmUpRounds = 2;
constexpr double kGoalRatio = 1.2;

struct Program {
    QString path;
    bench::Samples toShown;
    bench::Samples wholeRun;
};

bool runOnce(Program &program, bool record)
{
    const bench::StartupRun run = bench::runStartup(program.path);
    if (!run.ok()) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(run.error));
        return false;
    }
    if (record) {
        program.toShown.add(run.toShown);
        program.wholeRun.add(run.wholeRun);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = bench::countArgument(QCoreApplication::arguments(), 1, kDefaultRounds);
    const QDir here(QCoreApplication::applicationDirPath());
    Program verify{here.filePath(QStringLiteral("bench_start_verify")), {}, {}};
    Program empty{here.filePath(QStringLiteral("bench_start_empty")), {}, {}};

    bench::printLine(QStringLiteral("start-up: %1 rounds after %2 warm-up rounds, alternating, QT_QPA_PLATFORM=offscreen")
              .arg(rounds)
              .arg(kWarmUpRounds));
    for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
        const bool record = round >= kWarmUpRounds;
        // Alternate which goes first, so that neither always follows the other.
        Program &first = round % 2 ? empty : verify;
        Program &second = round % 2 ? verify : empty;
        if (!runOnce(first, record) || !runOnce(second, record))
            return 1;
    }

    const double verifyMedian = verify.toShown.median();
    const double emptyMedian = empty.toShown.median();
    bench::printLine(QStringLiteral("  to window shown, minimum: verify %1, empty QMainWindow %2")
              .arg(bench::formatMilliseconds(verify.toShown.minimum()),
                   bench::formatMilliseconds(empty.toShown.minimum())));
    bench::printLine(QStringLiteral("  whole process (to exit), median: verify %1, empty QMainWindow %2")
              .arg(bench::formatMilliseconds(verify.wholeRun.median()),
                   bench::formatMilliseconds(empty.wholeRun.median())));
    bench::printLine(QStringLiteral("start-up: verify %1, empty QMainWindow %2, %3")
              .arg(bench::formatMilliseconds(verifyMedian), bench::formatMilliseconds(emptyMedian),
                   bench::formatRatio(verifyMedian, emptyMedian, kGoalRatio)));
    return 0;
}
