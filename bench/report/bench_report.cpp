// "verify --report" with every check on loopback against the sum of its
// parts done by bare tools in the same run: curl fetching the address, isql
// connecting with the same ODBC connection string, and a bare program that
// builds the Forms windows' widgets and loads the page in a QWebEngineView.
// Each is a whole process, as the report is; they run alternately.
//
// Usage: bench_report [rounds]   (7 by default, after 1 warm-up round)
// VERIFY_TEST_MARIADB_DIR names the running server's state directory.

#include "common/CommandTime.h"
#include "common/Console.h"
#include "common/Samples.h"
#include "geturl/CurlCommand.h"
#include "odbc/IsqlConnect.h"

#include "support/LoopbackHttpServer.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace {

constexpr int kDefaultRounds = 7;
constexpr int kWarmUpRounds = 1;
constexpr double kGoalRatio = 1.2;

int fail(const QString &reason)
{
    return bench::reportBrokenRun("bench_report", reason);
}

QString beside(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    bench::useOffscreenPlatformByDefault();
    const int rounds = bench::countArgument(QCoreApplication::arguments(), 1, kDefaultRounds);
    using testsupport::TestDatabase;
    if (TestDatabase::port() <= 0)
        return fail(QStringLiteral("no MariaDB server (VERIFY_TEST_MARIADB_DIR); bench/run.sh starts one"));

    testsupport::LoopbackHttpServer server;
    server.setResponse("/", testsupport::LoopbackHttpServer::document(
                                "<html><head><title>Korvel</title></head><body>Sveiki</body></html>",
                                "text/html; charset=utf-8"));
    const QString address = server.url("/");

    QTemporaryFile passwordFile;
    if (!passwordFile.open())
        return fail(QStringLiteral("cannot write a password file"));
    passwordFile.write(QByteArray(TestDatabase::kPassword) + '\n');
    passwordFile.close();

    const QString verify = beside(QStringLiteral("../src/verify"));
    const QString bare = beside(QStringLiteral("bench_report_bare"));
    const QString line = QStringLiteral("%1;%2;;%3;%4")
                             .arg(QString::fromUtf8(TestDatabase::kDatabase), QString::fromUtf8(TestDatabase::kUser),
                                  QString::fromUtf8(TestDatabase::kHost))
                             .arg(TestDatabase::port());
    const QStringList reportArguments{QStringLiteral("--report"), QStringLiteral("--url"), address,
                                      QStringLiteral("--page"), address, QStringLiteral("--odbc"), line,
                                      QStringLiteral("--odbc-password-file"), passwordFile.fileName(),
                                      QStringLiteral("--format"), QStringLiteral("json")};
    // The string that the check hands the driver manager, password and all.
    const QString isqlString = QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};server=%1;database=%2;uid=%3;"
                                              "password={%4};OPTION=149515;Port=%5")
                                   .arg(QString::fromUtf8(TestDatabase::kHost),
                                        QString::fromUtf8(TestDatabase::kDatabase),
                                        QString::fromUtf8(TestDatabase::kUser),
                                        QString::fromUtf8(TestDatabase::kPassword))
                                   .arg(TestDatabase::port());

    bench::Samples report, curl, isql, bareParts, sum;
    for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
        const std::optional<double> reportTime = bench::timeCommand(verify, reportArguments);
        const std::optional<double> curlTime = bench::timeCurlCommand(address);
        const std::optional<double> isqlTime = bench::timeIsqlConnect(isqlString);
        const std::optional<double> bareTime = bench::timeCommand(bare, {address});
        if (!reportTime)
            return fail(QStringLiteral("verify --report failed (run it by hand to see which check)"));
        if (!curlTime || !isqlTime || !bareTime)
            return fail(QStringLiteral("a bare tool failed: curl %1, isql %2, bare program %3")
                            .arg(bool(curlTime)).arg(bool(isqlTime)).arg(bool(bareTime)));
        if (round < kWarmUpRounds)
            continue;
        report.add(*reportTime);
        curl.add(*curlTime);
        isql.add(*isqlTime);
        bareParts.add(*bareTime);
        sum.add(*curlTime + *isqlTime + *bareTime);
    }

    bench::printLine(QStringLiteral("  parts: curl %1, isql %2, bare widgets + QWebEngineView page %3")
                         .arg(bench::formatMilliseconds(curl.median()), bench::formatMilliseconds(isql.median()),
                              bench::formatMilliseconds(bareParts.median())));
    bench::printLine(QStringLiteral("report: verify --report %1, sum of the bare parts %2, %3")
                         .arg(bench::formatMilliseconds(report.median()), bench::formatMilliseconds(sum.median()),
                              bench::formatRatio(report.median(), sum.median(), kGoalRatio)));
    return 0;
}
