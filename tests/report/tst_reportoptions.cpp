// The report's command line: what it takes, and what it refuses before
// anything runs.
#include "report/ReportOptions.h"

#include <QtTest>

using report::EarlyExit;
using report::Format;
using report::ReportOptions;
using report::SummaryFormat;
using report::SummaryOptions;

// Each *_data slot fills a table whose column names the matching test slot reads back with QFETCH.
// Each test slot passes the row's arguments to report::parseCommandLine and takes the result apart
// with std::get_if on ReportOptions, SummaryOptions or EarlyExit.
class TestReportOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void summary_data();
    void summary();
};

void TestReportOptions::accepted_data()
{
    // The column names must match the QFETCH names in accepted(). Format is carried as an int so
    // the column needs no registered metatype, and accepted() casts the parsed enum the same way
    // before comparing.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("odbcLine");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("fromStdin");

    // This is both the url expected when no --url is given and the page that accepted() expects on
    // every row, because no row passes --page.
    const QString site = QStringLiteral("https://www.korvel.lt");
    QTest::newRow("defaults: the window's site address, a table, no database")
        << QStringList{QStringLiteral("--report")} << site << QString() << int(Format::Table) << false;
    // The argument is expected back unchanged, leading words and upper-case scheme included, so
    // the parser must not trim or rewrite it.
    QTest::newRow("an address with words before it, as the window takes it")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--url"), QStringLiteral("see HTTP://x.lt")}
        << QStringLiteral("see HTTP://x.lt") << QString() << int(Format::Table) << false;
    // The third field of the line is empty, so the line carries no password and the password is
    // read from standard input instead.
    QTest::newRow("database line with the password on standard input, JSON")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;user;;host;3306"),
                       QStringLiteral("--odbc-password-stdin"), QStringLiteral("--format"), QStringLiteral("json")}
        << site << QStringLiteral("db;user;;host;3306") << int(Format::Json) << true;
    // The "--format=junit" form is used here. The password field holds only spaces, so it is not
    // refused, and the line is expected back verbatim, spaces and all.
    QTest::newRow("spaces around an empty password field count as empty")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;user;  ;host"),
                       QStringLiteral("--format=junit")}
        << site << QStringLiteral("db;user;  ;host") << int(Format::Junit) << false;
    QTest::newRow("a monitoring plugin")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--format"), QStringLiteral("nagios")} << site
        << QString() << int(Format::Nagios) << false;
    QTest::newRow("node_exporter's textfile")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--format=prometheus")} << site << QString()
        << int(Format::Prometheus) << false;
}

void TestReportOptions::accepted()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, url);
    QFETCH(QString, odbcLine);
    QFETCH(int, format);
    QFETCH(bool, fromStdin);

    // The program name goes first, as in argv. The version row expects its text to start with that
    // name.
    const auto parsed = report::parseCommandLine(QStringList{QStringLiteral("verify")} + arguments);
    const auto *options = std::get_if<ReportOptions>(&parsed);
    // When the parse ended early instead, its text becomes the failure message, so a refused row
    // shows why.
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
    // The status is the early exit's code: 0 for --version and --help, 2 for usage errors, and 3
    // for rows that ask for the nagios format.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");

    // VERIFY_VERSION comes from the build. refused() only checks that this text is contained, so
    // the whole version line, newline included, must appear.
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("verify " VERIFY_VERSION "\n");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("Usage: verify [options]");
    // The short option is named without its dash, and the message points to --help.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--report"), QStringLiteral("-x")} << 2
                                    << QStringLiteral("verify: Unknown option 'x'; see verify --help\n");
    // Report options are refused unless --report is also given.
    QTest::newRow("options without --report") << QStringList{QStringLiteral("--format"), QStringLiteral("json")} << 2
                                              << QStringLiteral("the checks run with --report");
    QTest::newRow("an argument that is no option") << QStringList{QStringLiteral("--report"), QStringLiteral("now")}
                                                   << 2 << QStringLiteral("unexpected argument 'now'");
    QTest::newRow("page without a scheme") << QStringList{QStringLiteral("--report"), QStringLiteral("--page"),
                                                          QStringLiteral("www.korvel.lt")}
                                           << 2 << QStringLiteral("--page needs an address with http:// or https://");
    // An empty string after --odbc is refused as a missing line, not accepted as an empty one.
    QTest::newRow("a database line the window passes over")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QString()} << 2
        << QStringLiteral("--odbc needs the line");
    // A non-empty third field is refused. refused() also checks that "Slaptas1" never shows up in
    // the message.
    QTest::newRow("a password in the database line, never repeated")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;u;Slaptas1;h")} << 2
        << QStringLiteral("--odbc takes no password");
    QTest::newRow("a password without a database")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc-password-stdin")} << 2
        << QStringLiteral("only together with --odbc");
    // Reading the password both from standard input and from a file is refused.
    QTest::newRow("a password from two places")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;u;;h"),
                       QStringLiteral("--odbc-password-stdin"), QStringLiteral("--odbc-password-file"),
                       QStringLiteral("/tmp/x")}
        << 2 << QStringLiteral("not both");
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--report"), QStringLiteral("--format"),
                                                   QStringLiteral("xml")}
                                    << 2 << QStringLiteral("unknown format 'xml'");
    // A monitoring system reads the plugin's status: its usage errors are UNKNOWN.
    QTest::newRow("a usage error of a monitoring plugin")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--format"), QStringLiteral("nagios"),
                       QStringLiteral("--url"), QStringLiteral("www.korvel.lt")}
        << 3 << QStringLiteral("--url needs an address");
    // --format=nagios comes before --report here, yet the unknown option still exits with 3, so
    // the format counts wherever it stands.
    QTest::newRow("an unknown option of a monitoring plugin")
        << QStringList{QStringLiteral("--format=nagios"), QStringLiteral("--report"), QStringLiteral("--warn")} << 3
        << QStringLiteral("Unknown option 'warn'");
    // --summarize needs at least one file argument.
    QTest::newRow("a summary without reports") << QStringList{QStringLiteral("--summarize")} << 2
                                               << QStringLiteral("at least one report file");
    QTest::newRow("a report option in a summary")
        << QStringList{QStringLiteral("--summarize"), QStringLiteral("--strict"), QStringLiteral("a.json")} << 2
        << QStringLiteral("--strict belongs to the report");
    // nagios is a report format but not a summary format. The status is still 3, as on the other
    // rows that name nagios.
    QTest::newRow("a report format in a summary")
        << QStringList{QStringLiteral("--summarize"), QStringLiteral("--format"), QStringLiteral("nagios"),
                       QStringLiteral("a.json")}
        << 3 << QStringLiteral("unknown summary format 'nagios'");
    // The two modes are refused together whatever their order.
    QTest::newRow("both a report and a summary")
        << QStringList{QStringLiteral("--summarize"), QStringLiteral("--report"), QStringLiteral("a.json")} << 2
        << QStringLiteral("do not go together");
}

void TestReportOptions::summary_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The files are expected in the order given on the command line.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("output");

    QTest::newRow("a table of two reports")
        << QStringList{QStringLiteral("--summarize"), QStringLiteral("a.json"), QStringLiteral("b.json")}
        << QStringList{QStringLiteral("a.json"), QStringLiteral("b.json")} << int(SummaryFormat::Table) << QString();
    // Options that come after the file names are still read as options.
    QTest::newRow("a page, options after the files")
        << QStringList{QStringLiteral("--summarize"), QStringLiteral("reports/ws-1.json"), QStringLiteral("--format"),
                       QStringLiteral("html"), QStringLiteral("--output"), QStringLiteral("summary.html")}
        << QStringList{QStringLiteral("reports/ws-1.json")} << int(SummaryFormat::Html)
        << QStringLiteral("summary.html");
    // A format given before "--" still applies, and after it a name that starts with a dash is
    // taken as a file.
    QTest::newRow("a file whose name begins with a dash, after --")
        << QStringList{QStringLiteral("--summarize"), QStringLiteral("--format=junit"), QStringLiteral("--"),
                       QStringLiteral("-ws.json")}
        << QStringList{QStringLiteral("-ws.json")} << int(SummaryFormat::Junit) << QString();
    // After "--", even option names are files. So the format stays Table, and nagios is not
    // refused as a summary format.
    QTest::newRow("files named like options after --, no format for it")
        << QStringList{QStringLiteral("--summarize"), QStringLiteral("--"), QStringLiteral("--format"),
                       QStringLiteral("nagios")}
        << QStringList{QStringLiteral("--format"), QStringLiteral("nagios")} << int(SummaryFormat::Table) << QString();
}

void TestReportOptions::summary()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(int, format);
    QFETCH(QString, output);

    const auto parsed = report::parseCommandLine(QStringList{QStringLiteral("verify")} + arguments);
    const auto *options = std::get_if<SummaryOptions>(&parsed);
    // When the parse ended early, its text becomes the failure message. Otherwise the message is
    // empty.
    QVERIFY2(options, std::holds_alternative<EarlyExit>(parsed) ? qPrintable(std::get<EarlyExit>(parsed).text) : "");
    QCOMPARE(options->files, files);
    QCOMPARE(int(options->format), format);
    // With no --output, the output file is expected to be empty.
    QCOMPARE(options->outputFile, output);
}

void TestReportOptions::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, text);

    const auto parsed = report::parseCommandLine(QStringList{QStringLiteral("verify")} + arguments);
    // Every refused row must end early. None may yield options.
    const auto *early = std::get_if<EarlyExit>(&parsed);
    QVERIFY(early);
    QCOMPARE(early->status, status);
    // Only a part of the text is matched, so rows give the key phrase rather than the whole
    // message.
    QVERIFY2(early->text.contains(text), qPrintable(early->text));
    // Usage errors, status 2 or 3, must be a single line with exactly one newline, and must never
    // echo the password. The help text at status 0 may run over many lines.
    if (status >= 2) {
        QCOMPARE(early->text.count(QLatin1Char('\n')), 1);
        QVERIFY(!early->text.contains(QStringLiteral("Slaptas1")));
    }
}

QTEST_GUILESS_MAIN(TestReportOptions)
#include "tst_reportoptions.moc"
