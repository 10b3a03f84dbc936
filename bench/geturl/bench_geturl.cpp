// "Get URL" of a 10 MiB page from a loopback server, against the least any
// program must do for the same page (a bare libcurl fetch, QString::fromUtf8,
// QPlainTextEdit::setPlainText), measured alternately in the same run. The
// curl command line is timed too, for reference. Two pages: one of short
// lines, and the same text as one line (where the baseline edit is given the
// short lines to show, since a plain edit wraps one long line in time that
// grows with the square of its length).
//
// Under callgrind (bench/run.sh) the window and the baseline are counted in
// instructions instead, on the short lines alone.
//
// Usage: bench_geturl [rounds]   (15 by default, after 1 warm-up round)

#include "common/Console.h"
#include "common/Instructions.h"
#include "common/Samples.h"
#include "geturl/BaselineFetch.h"
#include "geturl/CurlCommand.h"
#include "geturl/TextPage.h"
#include "geturl/WindowFetch.h"

#include "support/LoopbackHttpServer.h"
#include "application/Application.h"
#include "shell/FormMain.h"

#include <QApplication>

namespace {

constexpr qsizetype kPageBytes = 10 * 1024 * 1024;
constexpr int kDefaultRounds = 15;
constexpr int kWarmUpRounds = 1;
constexpr double kGoalRatio = 1.1;

struct Measurements {
    bench::Samples window;
    bench::Samples windowInstructions;
    bench::Samples baselineInstructions;
    bench::Samples transferOnly;
    bench::Samples baseline;
    bench::Samples baselineFetch;
    bench::Samples baselineDecode;
    bench::Samples baselineShow;
    bench::Samples curlCommand;
};

int fail(const QString &reason)
{
    return bench::reportBrokenRun("bench_geturl", reason);
}

QString ms(double milliseconds)
{
    return bench::formatMilliseconds(milliseconds);
}

struct Page {
    QString name;
    QByteArray body;
    QString baselineShows; // empty: the page's own text
};

// Measures one page, alternating the window and the baseline; an empty
// string when the run went through, else why it did not.
QString measurePage(const Page &page, int rounds, bench::WindowFetch &window, bench::BaselineFetch &baseline)
{
    const QString expected = QString::fromLatin1(page.body);
    testsupport::LoopbackHttpServer server;
    testsupport::LoopbackHttpServer::Response response;
    response.body = page.body;
    server.setResponse("/page.txt", response);
    const QString address = server.url("/page.txt");
    const QString baselineExpected = page.baselineShows.isEmpty() ? expected : page.baselineShows;

    bench::printLine(QStringLiteral("get-url %1: %2 bytes from %3, %4 rounds after %5 warm-up round, alternating")
                         .arg(page.name)
                         .arg(page.body.size())
                         .arg(address)
                         .arg(rounds)
                         .arg(kWarmUpRounds));
    Measurements measured;
    for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
        const bool record = round >= kWarmUpRounds;
        double windowTime = 0.0;
        bench::BaselineTimes baselineTimes;
        // Alternate which goes first, so that neither always follows the other.
        for (int turn = 0; turn < 2; ++turn) {
            const bench::InstructionCount instructions;
            if ((turn + round) % 2 == 0) {
                windowTime = window.run(address);
                if (const std::optional<double> count = instructions.count(); count && record)
                    measured.windowInstructions.add(*count);
                if (window.shownText() != expected)
                    return QStringLiteral("Text2 does not hold the whole page");
            } else {
                baselineTimes = baseline.run(address, page.baselineShows);
                if (const std::optional<double> count = instructions.count(); count && record)
                    measured.baselineInstructions.add(*count);
                if (!baselineTimes.error.isEmpty())
                    return QStringLiteral("libcurl: ") + baselineTimes.error;
                if (baseline.shownText() != baselineExpected)
                    return QStringLiteral("the baseline edit does not hold the whole page");
            }
        }
        if (bench::countingInstructions())
            continue;
        qsizetype characters = 0;
        const double transferTime = window.runTransferOnly(address, &characters);
        if (characters != expected.size())
            return QStringLiteral("Inet1.openUrl did not return the whole page");
        const std::optional<double> curlTime = bench::timeCurlCommand(address);

        bench::printLine(QStringLiteral("  %1 %2: window %3, baseline %4, curl command %5")
                             .arg(record ? QStringLiteral("round") : QStringLiteral("warm-up"))
                             .arg(record ? round - kWarmUpRounds + 1 : round + 1)
                             .arg(ms(windowTime), ms(baselineTimes.total),
                                  curlTime ? ms(*curlTime) : QStringLiteral("not available")));
        if (!record)
            continue;
        measured.window.add(windowTime);
        measured.transferOnly.add(transferTime);
        measured.baseline.add(baselineTimes.total);
        measured.baselineFetch.add(baselineTimes.fetch);
        measured.baselineDecode.add(baselineTimes.decode);
        measured.baselineShow.add(baselineTimes.show);
        if (curlTime)
            measured.curlCommand.add(*curlTime);
    }

    if (bench::countingInstructions()) {
        const double windowCount = measured.windowInstructions.median();
        const double baselineCount = measured.baselineInstructions.median();
        bench::printLine(QStringLiteral("get-url 10 MiB %1, instructions: window %2, libcurl + fromUtf8 + setPlainText %3, %4")
                             .arg(page.name, bench::formatInstructions(windowCount),
                                  bench::formatInstructions(baselineCount),
                                  bench::formatRatio(windowCount, baselineCount, kGoalRatio)));
        return QString();
    }
    bench::printLine(QStringLiteral("  baseline parts, medians: libcurl fetch %1, fromUtf8 %2, setPlainText %3%4")
                         .arg(ms(measured.baselineFetch.median()), ms(measured.baselineDecode.median()),
                              ms(measured.baselineShow.median()),
                              page.baselineShows.isEmpty() ? QString() : QStringLiteral(" (of the short lines)")));
    bench::printLine(QStringLiteral("  window parts, medians: Inet1.openUrl alone %1, the rest (showing) %2")
                         .arg(ms(measured.transferOnly.median()),
                              ms(measured.window.median() - measured.transferOnly.median())));
    bench::printLine(QStringLiteral("  curl -s -o /dev/null, median: %1")
                         .arg(measured.curlCommand.isEmpty() ? QStringLiteral("not available")
                                                             : ms(measured.curlCommand.median())));
    bench::printLine(QStringLiteral("get-url 10 MiB %1: window %2, libcurl + fromUtf8 + setPlainText %3, %4")
                         .arg(page.name, ms(measured.window.median()), ms(measured.baseline.median()),
                              bench::formatRatio(measured.window, measured.baseline, kGoalRatio)));
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    bench::useOffscreenPlatformByDefault();
    QApplication application(argc, argv);
    application::configureApplication(application);
    const int rounds = bench::countArgument(QCoreApplication::arguments(), 1, kDefaultRounds);

    shell::FormMain frame;
    frame.show();
    bench::WindowFetch window(frame);
    if (!window.error().isEmpty())
        return fail(window.error());
    bench::BaselineFetch baseline(window.resultSize());

    const QByteArray shortLines = bench::makeTextPage(kPageBytes);
    QByteArray oneLine = shortLines;
    oneLine.replace('\n', ' ');
    const Page pages[] = {
        {QStringLiteral("short lines"), shortLines, QString()},
        {QStringLiteral("one line"), oneLine, QString::fromLatin1(shortLines)},
    };
    for (const Page &page : pages) {
        if (bench::countingInstructions() && page.baselineShows.size() > 0)
            break; // the short lines alone, which have a goal
        const QString error = measurePage(page, rounds, window, baseline);
        if (!error.isEmpty())
            return fail(page.name + QStringLiteral(": ") + error);
    }
    return 0;
}
