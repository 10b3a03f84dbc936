// The built program as a monitoring system runs it: --format nagios against
// web servers on loopback, its status word and exit status, and the UNKNOWN
// line where it cannot run its checks.
#include "PluginOutput.h"
#include "ReportProcess.h"

#include "support/LoopbackHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using reporttesting::PluginOutput;
using reporttesting::ReportRun;
using testsupport::LoopbackHttpServer;

namespace {

const QString kProgram = QStringLiteral(VERIFY_PROGRAM);
const QByteArray kPage = "<html><head><title>Korvel</title></head><body>Sveiki</body></html>";

} // namespace

class TestNagiosPlugin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void statusOfTheChecks_data();
    void statusOfTheChecks();
    void everyCheckHasItsPerformanceData();
    void unknownWhereNothingRan_data();
    void unknownWhereNothingRan();

private:
    QStringList arguments(const QString &url) const;

    LoopbackHttpServer m_http;
    quint16 m_refusedPort = 0;
};

void TestNagiosPlugin::initTestCase()
{
    m_http.setResponse("/", LoopbackHttpServer::document(kPage, "text/html; charset=utf-8"));
    QTcpServer closed; // only to find a port where nothing listens
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    m_refusedPort = closed.serverPort();
}

// The page is always the one that loads: only the fetched address changes.
QStringList TestNagiosPlugin::arguments(const QString &url) const
{
    return {QStringLiteral("--report"), QStringLiteral("--format"), QStringLiteral("nagios"), QStringLiteral("--url"),
            url, QStringLiteral("--page"), m_http.url("/")};
}

void TestNagiosPlugin::statusOfTheChecks_data()
{
    QTest::addColumn<QString>("path"); // on the server; empty: a port where nothing listens
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("toFile");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("problem"); // how the first line's failure starts

    QTest::newRow("every server answers") << QStringLiteral("/") << QStringList() << false << QStringLiteral("OK") << 0
                                          << QString();
    QTest::newRow("a page that is not there")
        << QStringLiteral("/missing") << QStringList() << false << QStringLiteral("WARNING") << 1
        << QStringLiteral("Get URL %1: HTTP 404");
    QTest::newRow("a page that is not there, into a file")
        << QStringLiteral("/missing") << QStringList() << true << QStringLiteral("WARNING") << 1
        << QStringLiteral("Get URL %1: HTTP 404");
    QTest::newRow("a page that is not there, under --strict")
        << QStringLiteral("/missing") << QStringList{QStringLiteral("--strict")} << false << QStringLiteral("CRITICAL")
        << 2 << QStringLiteral("Get URL %1: HTTP 404");
    QTest::newRow("a port where nothing listens")
        << QString() << QStringList() << false << QStringLiteral("CRITICAL") << 2 << QStringLiteral("Get URL %1: ");
}

void TestNagiosPlugin::statusOfTheChecks()
{
    QFETCH(QString, path);
    QFETCH(QStringList, options);
    QFETCH(bool, toFile);
    QFETCH(QString, status);
    QFETCH(int, exitStatus);
    QFETCH(QString, problem);

    const QString url =
        path.isEmpty() ? QStringLiteral("http://127.0.0.1:%1/").arg(m_refusedPort) : m_http.url(path.toUtf8());
    QTemporaryDir folder;
    const QString outputFile = folder.filePath(QStringLiteral("plugin.txt"));
    QStringList command = arguments(url) + options;
    if (toFile)
        command << QStringLiteral("--output") << outputFile;
    const ReportRun run = reporttesting::runProgram(kProgram, command);
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QByteArray output = run.standardOutput;
    if (toFile) {
        QVERIFY2(output.isEmpty(), output.constData());
        output = reporttesting::contentOf(QFile::encodeName(outputFile));
    }
    QString error;
    const std::optional<PluginOutput> read = reporttesting::readPluginOutput(output, &error);
    QVERIFY2(read, qPrintable(error + u'\n' + QString::fromUtf8(output) + QString::fromLocal8Bit(run.standardError)));
    QCOMPARE(read->status, status);
    QCOMPARE(run.exitStatus, exitStatus);
    if (problem.isEmpty()) {
        QCOMPARE(read->passed, read->ran);
        QVERIFY2(read->problem.isEmpty(), qPrintable(read->problem));
        QCOMPARE(read->lines, QStringList());
    } else {
        QVERIFY2(read->problem.startsWith(problem.arg(url)), qPrintable(read->problem));
        QCOMPARE(read->passed, read->ran - 1);
        // The one failed or warned row has its line, its own status word first.
        const QString word = status == u"CRITICAL" && !options.contains(QStringLiteral("--strict"))
            ? QStringLiteral("CRITICAL: ")
            : QStringLiteral("WARNING: ");
        QCOMPARE(read->lines.size(), 1);
        QVERIFY2(read->lines.first().startsWith(word + problem.arg(url)), qPrintable(read->lines.first()));
        QVERIFY2(read->lines.first().contains(QStringLiteral(" \u2014 fix: ")), qPrintable(read->lines.first()));
    }
}

// The same run in JSON: every row that is not an info row has its item,
// in the report's order, "U" exactly where the check was skipped.
void TestNagiosPlugin::everyCheckHasItsPerformanceData()
{
    const QStringList command = arguments(m_http.url("/"));
    const ReportRun plugin = reporttesting::runProgram(kProgram, command);
    QStringList jsonCommand = command;
    jsonCommand[2] = QStringLiteral("json");
    const ReportRun json = reporttesting::runProgram(kProgram, jsonCommand);
    QVERIFY2(plugin.error.isEmpty() && json.error.isEmpty(), qPrintable(plugin.error + json.error));
    QString error;
    const std::optional<PluginOutput> read = reporttesting::readPluginOutput(plugin.standardOutput, &error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY2(reporttesting::schemaFaults(json.standardOutput).isEmpty(), json.standardOutput.constData());

    QStringList expected;
    QStringList labels;
    int ran = 0;
    for (const QJsonValue &check : QJsonDocument::fromJson(json.standardOutput)[u"checks"].toArray()) {
        const QString status = check[u"status"].toString();
        if (status == u"info")
            continue;
        if (status != u"skipped")
            ++ran;
        expected << check[u"id"].toString() + (status == u"skipped" ? QStringLiteral("=U") : QStringLiteral("=s"));
    }
    for (const reporttesting::PerfItem &item : read->perfdata.mid(5))
        labels << item.label + u'=' + (item.value == u"U" ? item.value : item.unit);
    QCOMPARE(labels, expected);
    QVERIFY(expected.contains(QStringLiteral("odbc=U"))); // no --odbc line
    QCOMPARE(read->ran, ran);
}

void TestNagiosPlugin::unknownWhereNothingRan_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("message"); // what the UNKNOWN line says, in part
    QTest::newRow("an address without a scheme")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--format"), QStringLiteral("nagios"),
                       QStringLiteral("--url"), QStringLiteral("nohttp")}
        << QStringLiteral("--url");
    QTest::newRow("an unknown option, the format given with =")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--format=nagios"), QStringLiteral("--no-such-option")}
        << QStringLiteral("no-such-option");
    QTest::newRow("an output folder that does not exist")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--format"), QStringLiteral("nagios"),
                       QStringLiteral("--url"), QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("--output"),
                       QStringLiteral("/nonexistent-folder-of-the-test/plugin.txt")}
        << QStringLiteral("nonexistent-folder-of-the-test");
}

void TestNagiosPlugin::unknownWhereNothingRan()
{
    QFETCH(QStringList, command);
    QFETCH(QString, message);
    const ReportRun run = reporttesting::runProgram(kProgram, command);
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QCOMPARE(run.exitStatus, 3);
    const QString output = QString::fromUtf8(run.standardOutput);
    QVERIFY2(output.startsWith(QStringLiteral("KORVEL VERIFY UNKNOWN - ")), qPrintable(output));
    QVERIFY2(output.endsWith(u'\n') && output.count(u'\n') == 1 && !output.contains(u'|'), qPrintable(output));
    QVERIFY2(output.contains(message), qPrintable(output));
    QVERIFY2(!run.standardError.isEmpty(), "the terminal's line is missing");
}

QTEST_GUILESS_MAIN(TestNagiosPlugin)
#include "tst_nagiosplugin.moc"
