// The report as a monitoring plugin gives it, from reports made here: the
// status, the first line and every performance data item read back by the
// plugin rules, and the lines of the failures.
#include "PluginOutput.h"

#include "report/NagiosWriter.h"
#include "report/Report.h"

#include <QLocale>
#include <QtTest>

using report::CheckResult;
using report::Outcome;
using report::Report;
using reporttesting::PluginOutput;

namespace {

CheckResult row(const QString &id, const QString &group, const QString &name, Outcome outcome, double seconds,
                const QString &message = {}, const QString &fix = {})
{
    CheckResult result;
    result.id = id;
    result.group = group;
    result.name = name;
    result.outcome = outcome;
    result.seconds = seconds;
    result.message = message;
    result.fix = fix;
    return result;
}

CheckResult passed(const QString &id, double seconds)
{
    return row(id, QStringLiteral("Forms"), id.section(u'/', 1), Outcome::Passed, seconds, QStringLiteral("Opened"));
}

Report reportOf(const QList<CheckResult> &results, bool strict = false)
{
    Report made;
    made.programVersion = QStringLiteral("1.3.0");
    made.host = QStringLiteral("ws-17");
    made.started = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);
    made.seconds = 2.25;
    made.results = results;
    made.strict = strict;
    return made;
}

const CheckResult kUrlPassed = row(QStringLiteral("url"), QStringLiteral("Get URL"), QStringLiteral("http://h/"),
                                   Outcome::Passed, 0.25, QStringLiteral("HTTP 200, 9 bytes"));
const CheckResult kQtInfo = row(QStringLiteral("environment/qt"), QStringLiteral("Environment"), QStringLiteral("Qt"),
                                Outcome::Info, 0, QStringLiteral("6.4.2"));
const CheckResult kNotFound = row(QStringLiteral("url"), QStringLiteral("Get URL"), QStringLiteral("http://h/x"),
                                  Outcome::Warning, 0.031, QStringLiteral("HTTP 404, 9 bytes"),
                                  QStringLiteral("Correct the address."));
const CheckResult kRefused = row(QStringLiteral("page"), QStringLiteral("Load URL"), QStringLiteral("http://h:1/"),
                                 Outcome::Failed, 1.5, QStringLiteral("connection refused"),
                                 QStringLiteral("Start the web server."));
const CheckResult kNoDatabase = row(QStringLiteral("odbc"), QStringLiteral("Check ODBC"), QStringLiteral("no database"),
                                    Outcome::Skipped, 0, QStringLiteral("Skipped: no --odbc line was given."));

} // namespace

Q_DECLARE_METATYPE(Report)

class TestNagiosFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pluginOutput_data();
    void pluginOutput();
    void unknownLineStaysOneLine_data();
    void unknownLineStaysOneLine();
};

// A decimal comma in the user's locale must not reach the numbers.
void TestNagiosFormat::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestNagiosFormat::pluginOutput_data()
{
    QTest::addColumn<Report>("input");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<int>("passed");
    QTest::addColumn<int>("ran");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("labels"); // of the rows' items, in the rows' order
    QTest::addColumn<QStringList>("lines");

    const QString fixMark = QStringLiteral(" \u2014 fix: ");
    QTest::newRow("all passed")
        << reportOf({kUrlPassed, passed(QStringLiteral("forms/frmPvmf"), 0.0004), kQtInfo}) << QStringLiteral("OK") << 0
        << 2 << 2 << QString() << QStringList{QStringLiteral("url"), QStringLiteral("forms/frmPvmf")} << QStringList();
    QTest::newRow("a warning only")
        << reportOf({kNotFound, passed(QStringLiteral("forms/frmPvmf"), 0.02), kQtInfo}) << QStringLiteral("WARNING")
        << 1 << 1 << 2 << QStringLiteral("Get URL http://h/x: HTTP 404, 9 bytes")
        << QStringList{QStringLiteral("url"), QStringLiteral("forms/frmPvmf")}
        << QStringList{QStringLiteral("WARNING: Get URL http://h/x: HTTP 404, 9 bytes") + fixMark
                       + QStringLiteral("Correct the address.")};
    // The first line names the failure even where a warning came before it.
    QTest::newRow("a warning, then a failure")
        << reportOf({kNotFound, kRefused, passed(QStringLiteral("forms/frmPvmf"), 0.02)}) << QStringLiteral("CRITICAL")
        << 2 << 1 << 3 << QStringLiteral("Load URL http://h:1/: connection refused")
        << QStringList{QStringLiteral("url"), QStringLiteral("page"), QStringLiteral("forms/frmPvmf")}
        << QStringList{QStringLiteral("WARNING: Get URL http://h/x: HTTP 404, 9 bytes") + fixMark
                           + QStringLiteral("Correct the address."),
                       QStringLiteral("CRITICAL: Load URL http://h:1/: connection refused") + fixMark
                           + QStringLiteral("Start the web server.")};
    QTest::newRow("a warning under --strict")
        << reportOf({kNotFound, kQtInfo}, true) << QStringLiteral("CRITICAL") << 2 << 0 << 1
        << QStringLiteral("Get URL http://h/x: HTTP 404, 9 bytes") << QStringList{QStringLiteral("url")}
        << QStringList{QStringLiteral("WARNING: Get URL http://h/x: HTTP 404, 9 bytes") + fixMark
                       + QStringLiteral("Correct the address.")};
    QTest::newRow("skipped checks")
        << reportOf({kUrlPassed, kNoDatabase,
                     row(QStringLiteral("readiness/trust"), QStringLiteral("Readiness"),
                         QStringLiteral("certificate trust"), Outcome::Skipped, 0.00003,
                         QStringLiteral("no https address given"))})
        << QStringLiteral("OK") << 0 << 1 << 1 << QString()
        << QStringList{QStringLiteral("url"), QStringLiteral("odbc"), QStringLiteral("readiness/trust")}
        << QStringList();
    QTest::newRow("a server's text with a pipe, line breaks and an escape")
        << reportOf({row(QStringLiteral("url"), QStringLiteral("Get URL"), QStringLiteral("http://h/a|b"),
                         Outcome::Failed, 0.5, QStringLiteral("refused | by\nthe server\r\nnow \x1B[31m'red'"),
                         QStringLiteral("Run: ss -tlnp | grep 80\u2028then retry."))})
        << QStringLiteral("CRITICAL") << 2 << 0 << 1
        << QStringLiteral("Get URL http://h/a\u00A6b: refused \u00A6 by / the server / now \\x1B[31m'red'")
        << QStringList{QStringLiteral("url")}
        << QStringList{QStringLiteral("CRITICAL: Get URL http://h/a\u00A6b: refused \u00A6 by / the server / now "
                                      "\\x1B[31m'red'")
                       + fixMark + QStringLiteral("Run: ss -tlnp \u00A6 grep 80 / then retry.")};
    QTest::newRow("labels with a quote, an equals sign and a space")
        << reportOf({row(QStringLiteral("component/O'Brien=1"), QStringLiteral("Components"), QStringLiteral("O'Brien"),
                         Outcome::Passed, 0.001, QStringLiteral("Created")),
                     row(QStringLiteral("readiness/odbc driver"), QStringLiteral("Readiness"), QStringLiteral("driver"),
                         Outcome::Passed, 0.002, QStringLiteral("loads"))})
        << QStringLiteral("OK") << 0 << 2 << 2 << QString()
        << QStringList{QStringLiteral("component/O'Brien_1"), QStringLiteral("readiness/odbc driver")} << QStringList();
    const QString longWords = QStringLiteral("Ąžuolas ").repeated(60);
    const QString headline = QStringLiteral("Get URL http://h/: ") + longWords;
    QTest::newRow("a long failure is cut")
        << reportOf({row(QStringLiteral("url"), QStringLiteral("Get URL"), QStringLiteral("http://h/"),
                         Outcome::Failed, 0.5, longWords)})
        << QStringLiteral("CRITICAL") << 2 << 0 << 1 << headline.left(99).trimmed() + QChar(0x2026)
        << QStringList{QStringLiteral("url")}
        << QStringList{QString(QStringLiteral("CRITICAL: ") + headline).left(399).trimmed() + QChar(0x2026)};
}

void TestNagiosFormat::pluginOutput()
{
    QFETCH(Report, input);
    QFETCH(QString, status);
    QFETCH(int, exitStatus);
    QFETCH(int, passed);
    QFETCH(int, ran);
    QFETCH(QString, problem);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, lines);

    const QByteArray output = report::writeNagios(input);
    QString error;
    const std::optional<PluginOutput> read = reporttesting::readPluginOutput(output, &error);
    QVERIFY2(read, qPrintable(error + QStringLiteral("\n") + QString::fromUtf8(output)));
    QCOMPARE(report::nagiosExitStatus(input), exitStatus);
    QCOMPARE(read->status, status);
    QCOMPARE(read->passed, passed);
    QCOMPARE(read->ran, ran);
    QCOMPARE(read->problem, problem);
    QVERIFY2(read->problem.size() <= 100, qPrintable(read->problem));
    QCOMPARE(read->lines, lines);

    // The counts and the run's time, then one item a row that is not an info row.
    QList<CheckResult> rows;
    for (const CheckResult &result : input.results) {
        if (result.outcome != Outcome::Info)
            rows.append(result);
    }
    QCOMPARE(read->perfdata.size(), 5 + rows.size());
    const auto count = [&](const QString &label) {
        const auto found = std::find_if(read->perfdata.begin(), read->perfdata.begin() + 5,
                                        [&](const reporttesting::PerfItem &item) { return item.label == label; });
        return found == read->perfdata.begin() + 5 ? QStringLiteral("(none)") : found->value;
    };
    QCOMPARE(count(QStringLiteral("passed")), QString::number(input.count(Outcome::Passed)));
    QCOMPARE(count(QStringLiteral("warning")), QString::number(input.count(Outcome::Warning)));
    QCOMPARE(count(QStringLiteral("failed")), QString::number(input.count(Outcome::Failed)));
    QCOMPARE(count(QStringLiteral("skipped")), QString::number(input.count(Outcome::Skipped)));
    QCOMPARE(count(QStringLiteral("seconds")), QStringLiteral("2.250"));
    // One failure is critical.
    QCOMPARE(read->perfdata.at(2).crit, QStringLiteral("0"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const reporttesting::PerfItem &item = read->perfdata.at(5 + i);
        QCOMPARE(item.label, labels.at(i));
        QCOMPARE(item.min, QStringLiteral("0"));
        if (rows.at(i).outcome == Outcome::Skipped) {
            QCOMPARE(item.value, QStringLiteral("U"));
        } else {
            QCOMPARE(item.unit, QStringLiteral("s"));
            QVERIFY2(qAbs(item.value.toDouble() - rows.at(i).seconds) < 0.0005, qPrintable(item.value));
        }
    }
}

void TestNagiosFormat::unknownLineStaysOneLine_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a pipe") << QStringLiteral("unknown format 'a|b'") << QStringLiteral("unknown format 'a\u00A6b'");
    QTest::newRow("line breaks") << QStringLiteral("cannot read\nthe file\r\n") << QStringLiteral("cannot read the file");
}

void TestNagiosFormat::unknownLineStaysOneLine()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromUtf8(report::nagiosUnknownLine(message)),
             QStringLiteral("KORVEL VERIFY UNKNOWN - ") + shown + u'\n');
}

QTEST_GUILESS_MAIN(TestNagiosFormat)
#include "tst_nagiosformat.moc"
