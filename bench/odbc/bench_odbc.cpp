// "Check ODBC" from Enter to "Connected" against unixODBC's isql connecting
// with the same ODBC connection string, alternately in the same run, both to
// the MariaDB server that bench/run.sh starts on loopback.
//
// Usage: bench_odbc [rounds]   (20 by default, after 1 warm-up round)
// VERIFY_TEST_MARIADB_DIR names the running server's state directory.

#include "common/Console.h"
#include "common/Samples.h"
#include "odbc/IsqlConnect.h"
#include "odbc/WindowConnect.h"

#include "checks/OdbcParameters.h"
#include "support/TestDatabase.h"
#include "application/Application.h"
#include "shell/FormMain.h"

#include <QApplication>

namespace {

constexpr int kDefaultRounds = 20;
constexpr int kWarmUpRounds = 1;
constexpr double kGoalRatio = 1.1;

int fail(const QString &reason)
{
    return bench::reportBrokenRun("bench_odbc", reason);
}

// The part of the check's connection string that reaches the driver manager.
QString odbcPartOf(const QString &parameterLine)
{
    const checks::OdbcParameters parameters = checks::splitOdbcParameters(parameterLine);
    const QString withDataProvider =
        checks::odbcConnectionString(parameters) + checks::odbcPortAttribute(parameters.port);
    return withDataProvider.mid(withDataProvider.indexOf(QLatin1Char(';')) + 1);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::useOffscreenPlatformByDefault();
    QApplication application(argc, argv);
    application::configureApplication(application);
    const int rounds = bench::countArgument(QCoreApplication::arguments(), 1, kDefaultRounds);

    using testsupport::TestDatabase;
    if (TestDatabase::port() == 0)
        return fail(QStringLiteral("no MariaDB server: run bench/run.sh, which starts one"));
    const QString line = TestDatabase::parameterLine(QString::fromUtf8(TestDatabase::kUser),
                                                     QString::fromUtf8(TestDatabase::kPassword));
    const QString odbcString = odbcPartOf(line);

    shell::FormMain frame;
    frame.show();
    bench::WindowConnect window(frame);

    bench::printLine(QStringLiteral("check-odbc: 127.0.0.1:%1, %2 rounds after %3 warm-up round, alternating")
                         .arg(TestDatabase::port())
                         .arg(rounds)
                         .arg(kWarmUpRounds));
    bench::Samples windowTimes;
    bench::Samples isqlTimes;
    bench::Samples isqlStartTimes;
    for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
        double windowTime = 0.0;
        std::optional<double> isqlTime;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn + round) % 2 == 0) {
                windowTime = window.run(line);
                if (window.result() != QStringLiteral("Connected"))
                    return fail(QStringLiteral("the check did not connect: ") + window.result());
            } else {
                isqlTime = bench::timeIsqlConnect(odbcString);
                if (!isqlTime)
                    return fail(QStringLiteral("isql did not connect"));
            }
        }
        const std::optional<double> isqlStartTime = bench::timeIsqlStart();
        const bool record = round >= kWarmUpRounds;
        bench::printLine(QStringLiteral("  %1 %2: window %3, isql %4")
                             .arg(record ? QStringLiteral("round") : QStringLiteral("warm-up"))
                             .arg(record ? round - kWarmUpRounds + 1 : round + 1)
                             .arg(bench::formatMilliseconds(windowTime), bench::formatMilliseconds(*isqlTime)));
        if (record) {
            windowTimes.add(windowTime);
            isqlTimes.add(*isqlTime);
            if (isqlStartTime)
                isqlStartTimes.add(*isqlStartTime);
        }
    }

    bench::printLine(QStringLiteral("  isql --version (its start and exit alone), median: %1")
                         .arg(isqlStartTimes.isEmpty() ? QStringLiteral("not available")
                                                       : bench::formatMilliseconds(isqlStartTimes.median())));
    bench::printLine(QStringLiteral("check-odbc Enter to Connected: window %1, isql -k %2, %3")
                         .arg(bench::formatMilliseconds(windowTimes.median()),
                              bench::formatMilliseconds(isqlTimes.median()),
                              bench::formatRatio(windowTimes.median(), isqlTimes.median(), kGoalRatio)));
    return 0;
}
