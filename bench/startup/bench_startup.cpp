// Start-up of the program against an empty QMainWindow program, measured in
// the same run: each is started in turn, on the offscreen platform, and
// timed from the spawn to its window shown. A main window with an MDI area
// and four menus runs beside them for reference, and so does the program
// started without its browser plugin, which it must not need to start.
//
// Usage: bench_startup [rounds]   (20 by default, after 2 warm-up rounds)

#include "common/Console.h"
#include "common/Samples.h"
#include "startup/StartupRun.h"
#include "support/ProgramCopy.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <iterator>

#include <cstdio>

namespace {

constexpr int kDefaultRounds = 20;
constexpr int kWarmUpRounds = 2;
constexpr double kGoalRatio = 1.2;
constexpr double kBrowserPluginGoalRatio = 1.05;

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
    Program menus{here.filePath(QStringLiteral("bench_start_menus")), {}, {}};
    // The same start on a workstation without the browser engine.
    const testsupport::ProgramCopy withoutBrowser(verify.path, here.filePath(QStringLiteral("../plugins")),
                                                  {QStringLiteral("verify_webengine")});
    if (withoutBrowser.program().isEmpty()) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(withoutBrowser.error()));
        return 1;
    }
    Program verifyWithoutBrowser{withoutBrowser.program(), {}, {}};

    bench::printLine(QStringLiteral("start-up: %1 rounds after %2 warm-up rounds, alternating, QT_QPA_PLATFORM=offscreen")
              .arg(rounds)
              .arg(kWarmUpRounds));
    for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
        const bool record = round >= kWarmUpRounds;
        // Rotate which goes first, so that none always follows another.
        Program *order[] = {&verify, &empty, &menus, &verifyWithoutBrowser};
        std::rotate(std::begin(order), std::begin(order) + round % std::size(order), std::end(order));
        for (Program *program : order) {
            if (!runOnce(*program, record))
                return 1;
        }
    }

    const double verifyMedian = verify.toShown.median();
    const double emptyMedian = empty.toShown.median();
    bench::printLine(QStringLiteral("  to window shown, minimum: verify %1, empty QMainWindow %2")
              .arg(bench::formatMilliseconds(verify.toShown.minimum()),
                   bench::formatMilliseconds(empty.toShown.minimum())));
    bench::printLine(QStringLiteral("  whole process (to exit), median: verify %1, empty QMainWindow %2")
              .arg(bench::formatMilliseconds(verify.wholeRun.median()),
                   bench::formatMilliseconds(empty.wholeRun.median())));
    const double menusMedian = menus.toShown.median();
    bench::printLine(QStringLiteral("  reference, QMainWindow with an MDI area and four menus: %1; verify / it: %2")
              .arg(bench::formatMilliseconds(menusMedian))
              .arg(verifyMedian / menusMedian, 0, 'f', 2));
    bench::printLine(QStringLiteral("start-up: verify %1, empty QMainWindow %2, %3")
              .arg(bench::formatMilliseconds(verifyMedian), bench::formatMilliseconds(emptyMedian),
                   bench::formatRatio(verifyMedian, emptyMedian, kGoalRatio)));
    const double withoutBrowserMedian = verifyWithoutBrowser.toShown.median();
    bench::printLine(QStringLiteral("start-up with the browser plugin: present %1, absent %2, %3")
              .arg(bench::formatMilliseconds(verifyMedian), bench::formatMilliseconds(withoutBrowserMedian),
                   bench::formatRatio(verifyMedian, withoutBrowserMedian, kBrowserPluginGoalRatio)));
    return 0;
}
