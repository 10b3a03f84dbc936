// The report's command line: what it takes, and what it refuses before
// anything runs.
#include "report/ReportOptions.h"

#include <QtTest>

using report::EarlyExit;
using report::Format;
using report::ReportOptions;

class TestReportOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
};

void TestReportOptions::accepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("odbcLine");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("fromStdin");

    const QString site = QStringLiteral("https://www.korvel.lt");
    QTest::newRow("defaults: the window's site address, a table, no database")
        << QStringList{QStringLiteral("--report")} << site << QString() << int(Format::Table) << false;
    QTest::newRow("an address with words before it, as the window takes it")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--url"), QStringLiteral("see HTTP://x.lt")}
        << QStringLiteral("see HTTP://x.lt") << QString() << int(Format::Table) << false;
    QTest::newRow("database line with the password on standard input, JSON")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;user;;host;3306"),
                       QStringLiteral("--odbc-password-stdin"), QStringLiteral("--format"), QStringLiteral("json")}
        << site << QStringLiteral("db;user;;host;3306") << int(Format::Json) << true;
    QTest::newRow("spaces around an empty password field count as empty")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;user;  ;host"),
                       QStringLiteral("--format=junit")}
        << site << QStringLiteral("db;user;  ;host") << int(Format::Junit) << false;
}

void TestReportOptions::accepted()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, url);
    QFETCH(QString, odbcLine);
    QFETCH(int, format);
    QFETCH(bool, fromStdin);

    const auto parsed = report::parseCommandLine(QStringList{QStringLiteral("verify")} + arguments);
    const auto *options = std::get_if<ReportOptions>(&parsed);
    QVERIFY2(options, options ? "" : qPrintable(std::get<EarlyExit>(parsed).text));
    QCOMPARE(options->url, url);
    QCOMPARE(options->page, QStringLiteral("https://www.korvel.lt"));
    QCOMPARE(options->odbcLine, odbcLine);
    QCOMPARE(int(options->format), format);
    QCOMPARE(options->passwordFromStdin, fromStdin);
}

void TestReportOptions::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");

    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("verify " VERIFY_VERSION "\n");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("Usage: verify [options]");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--report"), QStringLiteral("-x")} << 2
                                    << QStringLiteral("verify: Unknown option 'x'; see verify --help\n");
    QTest::newRow("options without --report") << QStringList{QStringLiteral("--format"), QStringLiteral("json")} << 2
                                              << QStringLiteral("the checks run with --report");
    QTest::newRow("an argument that is no option") << QStringList{QStringLiteral("--report"), QStringLiteral("now")}
                                                   << 2 << QStringLiteral("unexpected argument 'now'");
    QTest::newRow("page without a scheme") << QStringList{QStringLiteral("--report"), QStringLiteral("--page"),
                                                          QStringLiteral("www.korvel.lt")}
                                           << 2 << QStringLiteral("--page needs an address with http:// or https://");
    QTest::newRow("a database line the window passes over")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QString()} << 2
        << QStringLiteral("--odbc needs the line");
    QTest::newRow("a password in the database line, never repeated")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;u;Slaptas1;h")} << 2
        << QStringLiteral("--odbc takes no password");
    QTest::newRow("a password without a database")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc-password-stdin")} << 2
        << QStringLiteral("only together with --odbc");
    QTest::newRow("a password from two places")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;u;;h"),
                       QStringLiteral("--odbc-password-stdin"), QStringLiteral("--odbc-password-file"),
                       QStringLiteral("/tmp/x")}
        << 2 << QStringLiteral("not both");
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--report"), QStringLiteral("--format"),
                                                   QStringLiteral("xml")}
                                    << 2 << QStringLiteral("unknown format 'xml'");
}

void TestReportOptions::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, text);

    const auto parsed = report::parseCommandLine(QStringList{QStringLiteral("verify")} + arguments);
    const auto *early = std::get_if<EarlyExit>(&parsed);
    QVERIFY(early);
    QCOMPARE(early->status, status);
    QVERIFY2(early->text.contains(text), qPrintable(early->text));
    if (status == 2) {
        QCOMPARE(early->text.count(QLatin1Char('\n')), 1);
        QVERIFY(!early->text.contains(QStringLiteral("Slaptas1")));
    }
}

QTEST_GUILESS_MAIN(TestReportOptions)
#include "tst_reportoptions.moc"
