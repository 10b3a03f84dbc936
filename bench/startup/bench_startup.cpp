// Start-up of the program against the same frame made bare (a main window
// with an MDI area and four menus, the toolkit alone), measured in the same
// run: each is started in turn, on the offscreen platform, and timed from
// the spawn to its window shown. An empty QMainWindow runs beside them for
// reference, and so does the program started without its browser plugin,
// which it must not need to start. With --instructions, each is started
// once under callgrind and the instructions to its window shown are
// compared instead.
//
// Usage: bench_startup [rounds]   (20 by default, after 2 warm-up rounds)
//        bench_startup --instructions

#include "common/Console.h"
#include "common/Instructions.h"
#include "common/Samples.h"
#include "startup/StartupRun.h"
#include "support/ProgramCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>

#include <cstdio>

namespace {

constexpr int kDefaultRounds = 20;
constexpr int kWarmUpRounds = 2;
constexpr double kGoalRatio = 1.1;
constexpr double kBrowserPluginGoalRatio = 1.05;

struct Program {
    QString path;
    bench::Samples toShown;
    bench::Samples wholeRun;
    bench::Samples instructions;
};

// Counting: the folder of callgrind's output files.
QString g_countingFolder;

bool runOnce(Program &program, bool record)
{
    static int runs = 0;
    const QString callgrindOutput =
        g_countingFolder.isEmpty() ? QString() : g_countingFolder + QStringLiteral("/start-%1").arg(++runs);
    const bench::StartupRun run = bench::runStartup(program.path, callgrindOutput);
    if (!run.ok()) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(run.error));
        return false;
    }
    if (record) {
        program.toShown.add(run.toShown);
        program.wholeRun.add(run.wholeRun);
        program.instructions.add(run.instructions);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QTemporaryDir countingFolder;
    const bool counting = QCoreApplication::arguments().value(1) == QLatin1StringView("--instructions");
    if (counting)
        g_countingFolder = countingFolder.path();
    const int rounds = counting ? 1 : bench::countArgument(QCoreApplication::arguments(), 1, kDefaultRounds);
    const int warmUpRounds = counting ? 0 : kWarmUpRounds;
    const QDir here(QCoreApplication::applicationDirPath());
    Program verify{here.filePath(QStringLiteral("bench_start_verify")), {}, {}, {}};
    Program empty{here.filePath(QStringLiteral("bench_start_empty")), {}, {}, {}};
    Program menus{here.filePath(QStringLiteral("bench_start_menus")), {}, {}, {}};
    // The same start on a workstation without the browser engine.
    const testsupport::ProgramCopy withoutBrowser(verify.path, here.filePath(QStringLiteral("../plugins")),
                                                  {QStringLiteral("verify_webengine")});
    if (withoutBrowser.program().isEmpty()) {
        std::fprintf(stderr, "bench_startup: %s\n", qPrintable(withoutBrowser.error()));
        return 1;
    }
    Program verifyWithoutBrowser{withoutBrowser.program(), {}, {}, {}};

    bench::printLine(QStringLiteral("start-up: %1 rounds after %2 warm-up rounds, alternating, QT_QPA_PLATFORM=offscreen")
              .arg(rounds)
              .arg(warmUpRounds));
    for (int round = 0; round < warmUpRounds + rounds; ++round) {
        const bool record = round >= warmUpRounds;
        // Rotate which goes first, so that none always follows another.
        Program *order[] = {&verify, &empty, &menus, &verifyWithoutBrowser};
        std::rotate(std::begin(order), std::begin(order) + round % std::size(order), std::end(order));
        for (Program *program : order) {
            if (!runOnce(*program, record))
                return 1;
        }
    }

    if (counting) {
        const auto count = [](const Program &program) { return program.instructions.median(); };
        bench::printLine(QStringLiteral("  empty QMainWindow, for reference: %1")
                             .arg(bench::formatInstructions(count(empty))));
        bench::printLine(QStringLiteral("start-up, instructions: verify %1, the frame made bare %2, %3")
                             .arg(bench::formatInstructions(count(verify)), bench::formatInstructions(count(menus)),
                                  bench::formatRatio(count(verify), count(menus), kGoalRatio)));
        bench::printLine(QStringLiteral("start-up with the browser plugin, instructions: present %1, absent %2, %3")
                             .arg(bench::formatInstructions(count(verify)),
                                  bench::formatInstructions(count(verifyWithoutBrowser)),
                                  bench::formatRatio(count(verify), count(verifyWithoutBrowser),
                                                     kBrowserPluginGoalRatio)));
        return 0;
    }
    const double verifyMedian = verify.toShown.median();
    const double emptyMedian = empty.toShown.median();
    const double menusMedian = menus.toShown.median();
    bench::printLine(QStringLiteral("  to window shown, minimum: verify %1, the frame made bare %2")
              .arg(bench::formatMilliseconds(verify.toShown.minimum()),
                   bench::formatMilliseconds(menus.toShown.minimum())));
    bench::printLine(QStringLiteral("  whole process (to exit), median: verify %1, the frame made bare %2")
              .arg(bench::formatMilliseconds(verify.wholeRun.median()),
                   bench::formatMilliseconds(menus.wholeRun.median())));
    bench::printLine(QStringLiteral("  reference, an empty QMainWindow: %1; verify / it: %2")
              .arg(bench::formatMilliseconds(emptyMedian))
              .arg(verifyMedian / emptyMedian, 0, 'f', 2));
    bench::printLine(QStringLiteral("start-up: verify %1, the frame made bare (MDI area, four menus) %2, %3")
              .arg(bench::formatMilliseconds(verifyMedian), bench::formatMilliseconds(menusMedian),
                   bench::formatRatio(verify.toShown, menus.toShown, kGoalRatio)));
    const double withoutBrowserMedian = verifyWithoutBrowser.toShown.median();
    bench::printLine(QStringLiteral("start-up with the browser plugin: present %1, absent %2, %3")
              .arg(bench::formatMilliseconds(verifyMedian), bench::formatMilliseconds(withoutBrowserMedian),
                   bench::formatRatio(verify.toShown, verifyWithoutBrowser.toShown, kBrowserPluginGoalRatio)));
    return 0;
}
