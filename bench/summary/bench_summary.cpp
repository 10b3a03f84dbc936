// "verify --summarize" over a fleet's reports against python3 loading the
// same files with json.load, one process each, alternately in the same run.
// Both read every file whole; the summary also sorts out the hosts and
// writes its table (to /dev/null, as python's result goes nowhere).
//
// Usage: bench_summary [rounds] [reports]   (5 rounds of 4,000 reports by
// default, after 1 warm-up round that also fills the page cache)

#include "ChildUsage.h"
#include "FleetReports.h"

#include "common/Console.h"
#include "common/Samples.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int kDefaultRounds = 5;
constexpr int kDefaultReports = 4000;
constexpr int kRowsPerReport = 40;
constexpr int kWarmUpRounds = 1;
constexpr double kGoalRatio = 1.5;
constexpr double kGoalMilliseconds = 2000;

int fail(const QString &reason)
{
    return bench::reportBrokenRun("bench_summary", reason);
}

QString mebibytes(long kibibytes)
{
    return QStringLiteral("%1 MiB").arg(double(kibibytes) / 1024, 0, 'f', 1);
}

qint64 bytesIn(const QList<QByteArray> &files)
{
    qint64 bytes = 0;
    for (const QByteArray &file : files)
        bytes += QFileInfo(QFile::decodeName(file)).size();
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = bench::countArgument(QCoreApplication::arguments(), 1, kDefaultRounds);
    const int reports = bench::countArgument(QCoreApplication::arguments(), 2, kDefaultReports);

    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(QStringLiteral("cannot make a temporary folder"));
    const QList<QByteArray> files = bench::writeFleetReports(folder.path(), reports, kRowsPerReport);
    if (files.isEmpty())
        return fail(QStringLiteral("cannot write the reports into %1").arg(folder.path()));
    bench::printLine(QStringLiteral("  fleet: %1 reports of %2 rows, %3")
                         .arg(reports)
                         .arg(kRowsPerReport)
                         .arg(mebibytes(long(bytesIn(files) / 1024))));

    const QByteArray verify =
        QFile::encodeName(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/verify")));
    const QList<QByteArray> summarize = QList<QByteArray>{verify, "--summarize"} + files;
    const QList<QByteArray> python =
        QList<QByteArray>{"python3", "-c", "import json,sys; [json.load(open(f)) for f in sys.argv[1:]]"} + files;

    bench::Samples summaryTimes, pythonTimes;
    long summaryPeak = 0;
    long pythonPeak = 0;
    for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
        const std::optional<bench::ChildUsage> summary = bench::runMeasured(summarize);
        const std::optional<bench::ChildUsage> baseline = bench::runMeasured(python);
        // 1: some host did not pass, as in any real fleet.
        if (!summary || summary->exitStatus > 1)
            return fail(QStringLiteral("verify --summarize failed (run it by hand on the files to see why)"));
        if (!baseline || baseline->exitStatus != 0)
            return fail(QStringLiteral("python3 could not load the reports"));
        if (round < kWarmUpRounds)
            continue;
        summaryTimes.add(summary->milliseconds);
        pythonTimes.add(baseline->milliseconds);
        summaryPeak = std::max(summaryPeak, summary->peakKibibytes);
        pythonPeak = std::max(pythonPeak, baseline->peakKibibytes);
    }

    const double summaryMedian = summaryTimes.median();
    bench::printLine(QStringLiteral("  peak memory: verify --summarize %1, python3 json.load %2")
                         .arg(mebibytes(summaryPeak), mebibytes(pythonPeak)));
    bench::printLine(QStringLiteral("fleet summary: verify --summarize of %1 reports %2 (goal < %3, %4), "
                                    "python3 json.load %5, %6")
                         .arg(reports)
                         .arg(bench::formatMilliseconds(summaryMedian), bench::formatMilliseconds(kGoalMilliseconds),
                              summaryMedian < kGoalMilliseconds ? QStringLiteral("met") : QStringLiteral("missed"),
                              bench::formatMilliseconds(pythonTimes.median()),
                              bench::formatRatio(summaryMedian, pythonTimes.median(), kGoalRatio)));
    return 0;
}
