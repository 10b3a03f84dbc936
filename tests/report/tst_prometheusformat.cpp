// The report in Prometheus' text format, as its readers take it: the Python
// client's parser for every report, and node_exporter's textfile collector
// (the Go parser a Prometheus server meets) for text from outside.
#include "report/CheckResult.h"
#include "report/PrometheusWriter.h"
#include "report/Report.h"
#include "report/ReportText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <algorithm>
#include <limits>

using report::CheckResult;
using report::Outcome;

// Tests the Prometheus text that report::writePrometheus makes by handing it to real readers and
// comparing what they read back. Each report goes through the Python client's parser, run as a
// child process that prints the families as JSON. formatFaults adds the format's rules that the
// parser lets pass. The samples on both sides are turned into sorted one-line strings by
// sampleLine, so lists compare whole. The hostile report also goes through node_exporter's
// textfile collector, fetched over HTTP with curl and parsed again. The registered metatype lets
// QTest data columns carry whole reports.
Q_DECLARE_METATYPE(report::Report)

namespace {

// The Python client's parser reads the text; its families come back as JSON,
// the values as Python writes them, so that NaN survives the trip.
const QString kParse = QStringLiteral(R"(
import json, sys
from prometheus_client.parser import text_string_to_metric_families
text = sys.stdin.buffer.read().decode('utf-8')
families = [{'name': family.name, 'type': family.type, 'help': family.documentation,
             'samples': [{'name': sample.name, 'labels': sample.labels, 'value': repr(sample.value),
                          'timestamp': sample.timestamp} for sample in family.samples]}
            for family in text_string_to_metric_families(text)]
json.dump(families, sys.stdout)
)");

// Returns an empty array and fills *error when Python cannot run, exits with an error, or takes
// more than 60 s; the error text is Python's stderr, the parser's own complaint.
QJsonArray parsedFamilies(const QByteArray &text, QString *error)
{
    QProcess parser;
    parser.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), kParse});
    // The whole text is written and the channel closed before waiting, so the script's read of
    // stdin ends at end of file instead of blocking.
    parser.write(text);
    parser.closeWriteChannel();
    if (!parser.waitForFinished(60'000) || parser.exitStatus() != QProcess::NormalExit || parser.exitCode() != 0) {
        *error = QStringLiteral("the parser refused the text: ") + QString::fromUtf8(parser.readAllStandardError());
        return {};
    }
    // Output that is not a JSON array also yields an empty array, which later shows up as missing
    // samples rather than as an error.
    return QJsonDocument::fromJson(parser.readAllStandardOutput()).array();
}

// A sample as one line that compares whole: the labels as a JSON object
// (sorted, every character unambiguous), the value with all its digits.
QString sampleLine(const QString &name, const QJsonObject &labels, double value)
{
    // The value is printed with 17 significant digits so that two doubles give the same string
    // only if they are equal; for example 0.1 prints as 0.10000000000000001 on both sides.
    // QString::number ignores the default locale, so this stays unaffected by the German locale
    // set in initTestCase. QJsonObject keeps its keys sorted, so label order never matters.
    return name + QString::fromUtf8(QJsonDocument(labels).toJson(QJsonDocument::Compact)) + QLatin1Char(' ')
        + QString::number(value, 'g', 17);
}

// Builds the expected line, for example ("korvel_verify_check_success",
// {{"check","url"},{"group","Get URL"}}, 1) gives
// korvel_verify_check_success{"check":"url","group":"Get URL"} 1. A repeated label name keeps its
// last value.
QString expected(const char *name, const QList<QPair<QString, QString>> &labels, double value)
{
    QJsonObject object;
    for (const auto &[label, labelValue] : labels)
        object.insert(label, labelValue);
    return sampleLine(QString::fromLatin1(name), object, value);
}

// The samples of the families whose names start with the prefix, sorted.
QStringList samplesOf(const QJsonArray &families, const QString &prefix)
{
    QStringList lines;
    for (const QJsonValue &family : families) {
        for (const QJsonValue &value : family[QStringLiteral("samples")].toArray()) {
            const QJsonObject sample = value.toObject();
            const QString name = sample[QStringLiteral("name")].toString();
            // Filters on the sample name, not the family name, so one prefix picks samples across
            // several families.
            if (name.startsWith(prefix))
                lines.append(sampleLine(name, sample[QStringLiteral("labels")].toObject(),
                                        sample[QStringLiteral("value")].toString().toDouble()));
        }
    }
    lines.sort();
    return lines;
}

// What the format asks beyond what a lax parser checks: each family's HELP
// and TYPE once and before its samples, a family's samples together, no
// sample timestamps, a final line feed.
QStringList formatFaults(const QByteArray &text, const QJsonArray &families)
{
    QStringList faults;
    if (!text.endsWith('\n'))
        faults << QStringLiteral("no final line feed");
    QStringList familiesSeen;
    QString current;
    qsizetype helpLines = 0;
    qsizetype typeLines = 0;
    // Splitting on raw line feeds is sound only because a written label value carries a line feed
    // as the two characters backslash and n.
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> words = line.split(' ');
        const bool comment = line.startsWith('#');
        // A sample's name ends where its labels or its value begin.
        const qsizetype nameEnd = std::min(line.indexOf('{') < 0 ? line.size() : line.indexOf('{'), line.indexOf(' '));
        // On a comment line such as # HELP name text, the third word is the family name; sample
        // lines use the name cut at nameEnd.
        const QString name = QString::fromUtf8(comment ? words.value(2) : line.left(nameEnd));
        // A bool adds 0 or 1, so these counters total the HELP and TYPE lines over the whole text.
        helpLines += comment && words.value(1) == "HELP";
        typeLines += comment && words.value(1) == "TYPE";
        if (comment && words.value(1) == "TYPE" && words.value(3) != "gauge")
            faults << QStringLiteral("not a gauge: ") + name;
        // A new name opens a family, so its first line must be HELP: a TYPE before HELP, or
        // samples with no comments, are reported here.
        if (name != current) {
            if (familiesSeen.contains(name))
                faults << QStringLiteral("family met again: ") + name;
            if (!comment || words.value(1) != "HELP")
                faults << QStringLiteral("family does not open with its HELP: ") + name;
            // A name met again is appended once more, which also throws the HELP and TYPE totals
            // off against familiesSeen.
            familiesSeen << name;
            current = name;
        }
    }
    // The second pass checks what the parser understood: the family must be a gauge with non-empty
    // help, and each sample must have a null timestamp, which is Python's None in the JSON.
    for (const QJsonValue &family : families) {
        const QString name = family[QStringLiteral("name")].toString();
        if (family[QStringLiteral("type")].toString() != u"gauge"
            || family[QStringLiteral("help")].toString().isEmpty())
            faults << QStringLiteral("the parser found no HELP and TYPE for ") + name;
        for (const QJsonValue &sample : family[QStringLiteral("samples")].toArray()) {
            if (!sample[QStringLiteral("timestamp")].isNull())
                faults << QStringLiteral("a sample with a timestamp in ") + name;
        }
    }
    // One HELP and one TYPE per family keeps both totals equal to the number of families; any
    // extra or missing line breaks the equality.
    if (helpLines != familiesSeen.size() || typeLines != familiesSeen.size())
        faults << QStringLiteral("HELP or TYPE more than once in a family");
    return faults;
}

CheckResult row(const QString &id, const QString &group, Outcome outcome, double seconds = 0,
                const QString &message = {})
{
    // The id is used twice, and makeTextValid is applied just as the program's own rows get it, so
    // expected ids and groups match what the writer receives.
    CheckResult result{id, group, id, outcome, message, {}, seconds, {}};
    report::makeTextValid(result);
    return result;
}

// The fixed start, 06:38:54.250 UTC, and the 2.5 s run give the last-run timestamp that
// runSamples_data expects; host and version are fixed too.
report::Report reportOf(const QList<CheckResult> &results, bool strict = false)
{
    report::Report report;
    report.programVersion = QStringLiteral("1.3.0");
    report.host = QStringLiteral("ws-01");
    report.started = QDateTime(QDate(2026, 12, 13), QTime(6, 38, 54, 250), QTimeZone::utc());
    report.seconds = 2.5;
    report.results = results;
    report.strict = strict;
    return report;
}

// The samples one check makes: success and duration when it ran, one outcome sample per state.
QStringList checkSamples(const QString &id, const QString &group, Outcome outcome, double seconds)
{
    QStringList samples;
    // Passed, Warning and Failed rows get a success sample, 1 only for Passed, and a duration
    // sample; Skipped gets only the four outcome samples. A Warning at 1.5 s thus gives success 0,
    // duration 1.5, outcome warning 1 and three outcome samples at 0.
    if (outcome == Outcome::Passed || outcome == Outcome::Warning || outcome == Outcome::Failed) {
        samples << expected("korvel_verify_check_success", {{"check", id}, {"group", group}},
                            outcome == Outcome::Passed ? 1 : 0);
        samples << expected("korvel_verify_check_duration_seconds", {{"check", id}}, seconds);
    }
    // Callers never pass Info, since this loop would still make four zero outcome samples for it,
    // while Info rows must make none.
    for (const Outcome state : {Outcome::Passed, Outcome::Warning, Outcome::Failed, Outcome::Skipped})
        samples << expected("korvel_verify_check_outcome", {{"check", id}, {"outcome", report::outcomeName(state)}},
                            outcome == state ? 1 : 0);
    return samples;
}

// Ids and groups with every character the format escapes, and those it must carry as they are.
const QList<QPair<QString, QString>> kHostile{
    {QStringLiteral("forms/\"quoted\""), QStringLiteral("Forms \"A\"")},
    {QStringLiteral("component/back\\slash\\"), QStringLiteral("C:\\Korvel\\")},
    {QStringLiteral("line\nfeed\n"), QStringLiteral("two\nlines")},
    {QStringLiteral("a\\n\\\"b"), QStringLiteral("\\\"")},
    {QStringLiteral("readiness/x\",outcome=\"failed\"} 1"), QStringLiteral("g{}=,#")},
    {QStringLiteral("tab\tand\rreturn"), QStringLiteral("Prekės ąčęėįšųūž €")},
};

// Port 0 lets the system choose a free port; the server closes on return and the number is handed
// to the exporter.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

class TestPrometheusFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void checkSamplesAsParsed_data();
    void checkSamplesAsParsed();
    void runSamples_data();
    void runSamples();
    void collectorReadsHostileText();
};

void TestPrometheusFormat::initTestCase()
{
    // A locale that writes 1.234.567,5: the numbers must not follow it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestPrometheusFormat::checkSamplesAsParsed_data()
{
    QTest::addColumn<report::Report>("report");
    QTest::addColumn<QStringList>("samples");

    QTest::newRow("every outcome")
        << reportOf({row(QStringLiteral("url"), QStringLiteral("Get URL"), Outcome::Passed, 0.25),
                     row(QStringLiteral("page"), QStringLiteral("Load URL"), Outcome::Warning, 1.5),
                     row(QStringLiteral("odbc"), QStringLiteral("Check ODBC"), Outcome::Failed, 3),
                     row(QStringLiteral("forms/frmPvmf"), QStringLiteral("Forms"), Outcome::Skipped),
                     row(QStringLiteral("environment/qt"), QStringLiteral("Environment"), Outcome::Info)})
        << checkSamples(QStringLiteral("url"), QStringLiteral("Get URL"), Outcome::Passed, 0.25)
               + checkSamples(QStringLiteral("page"), QStringLiteral("Load URL"), Outcome::Warning, 1.5)
               + checkSamples(QStringLiteral("odbc"), QStringLiteral("Check ODBC"), Outcome::Failed, 3)
               + checkSamples(QStringLiteral("forms/frmPvmf"), QStringLiteral("Forms"), Outcome::Skipped, 0);

    // Info rows alone must produce no check samples at all.
    QTest::newRow("only info rows")
        << reportOf({row(QStringLiteral("environment/qt"), QStringLiteral("Environment"), Outcome::Info)})
        << QStringList();

    QList<CheckResult> hostileRows;
    QStringList hostileSamples;
    // Each hostile pair becomes a failed row at 0.5 s. The id that ends in a label list and a
    // value would open a second label and a sample of its own if the quote and brace were left
    // unescaped.
    for (const auto &[id, group] : kHostile) {
        hostileRows << row(id, group, Outcome::Failed, 0.5);
        hostileSamples << checkSamples(id, group, Outcome::Failed, 0.5);
    }
    QTest::newRow("hostile ids and groups") << reportOf(hostileRows) << hostileSamples;

    const QString lone = QStringLiteral("forms/") + QChar(0xD800);
    // This row skips row() and so skips makeTextValid; the replacement character expected here has
    // to come from what writePrometheus itself produces.
    QTest::newRow("lone surrogate becomes U+FFFD")
        << reportOf({CheckResult{lone, QStringLiteral("Forms"), lone, Outcome::Passed, {}, {}, 1, {}}})
        << checkSamples(QStringLiteral("forms/\uFFFD"), QStringLiteral("Forms"), Outcome::Passed, 1);

    // The collector refuses a file that holds a series twice: the first row of an id stands.
    QTest::newRow("an id twice")
        << reportOf({row(QStringLiteral("url"), QStringLiteral("Get URL"), Outcome::Failed, 2),
                     row(QStringLiteral("url"), QStringLiteral("Get URL"), Outcome::Passed, 1)})
        << checkSamples(QStringLiteral("url"), QStringLiteral("Get URL"), Outcome::Failed, 2);

    QStringList durationSamples;
    QList<CheckResult> durationRows;
    const double durations[] = {1e-05, 1234567.5, 0.1, 0, 5e-324, std::numeric_limits<double>::quiet_NaN()};
    for (const double seconds : durations) {
        // The suffix is the count of rows before this one, so the ids run readiness/0 to
        // readiness/5.
        const QString id = QStringLiteral("readiness/%1").arg(durationRows.size());
        // The values cover a subnormal, a number that locale grouping would split, 0.1, which has
        // no exact binary value, zero and NaN; each must read back to the same 17-digit string.
        durationRows << row(id, QStringLiteral("Readiness"), Outcome::Passed, seconds);
        durationSamples << checkSamples(id, QStringLiteral("Readiness"), Outcome::Passed, seconds);
    }
    QTest::newRow("durations read back exactly") << reportOf(durationRows) << durationSamples;
}

void TestPrometheusFormat::checkSamplesAsParsed()
{
    QFETCH(report::Report, report);
    QFETCH(QStringList, samples);

    const QByteArray text = report::writePrometheus(report);
    QString error;
    const QJsonArray families = parsedFamilies(text, &error);
    // The written text goes into the failure message, so a refused report can be read in the test
    // log.
    QVERIFY2(error.isEmpty(), qPrintable(error + QStringLiteral("\n") + QString::fromUtf8(text)));
    QCOMPARE(formatFaults(text, families), QStringList());
    // samplesOf returns its lines sorted, so the expected list is sorted the same way.
    samples.sort();
    QCOMPARE(samplesOf(families, QStringLiteral("korvel_verify_check_")), samples);
}

void TestPrometheusFormat::runSamples_data()
{
    QTest::addColumn<report::Report>("report");
    QTest::addColumn<QStringList>("samples");

    const CheckResult passed = row(QStringLiteral("url"), QStringLiteral("Get URL"), Outcome::Passed, 0.5);
    const CheckResult warned = row(QStringLiteral("page"), QStringLiteral("Load URL"), Outcome::Warning, 0.5);
    const CheckResult failed = row(QStringLiteral("odbc"), QStringLiteral("Check ODBC"), Outcome::Failed, 0.5);
    // Skipped shares the odbc id with failed, but no data row holds both, so no id is repeated in
    // a report.
    const CheckResult skipped = row(QStringLiteral("odbc"), QStringLiteral("Check ODBC"), Outcome::Skipped);
    const auto info = [](const char *id, const char *message) {
        return row(QString::fromLatin1(id), QStringLiteral("Environment"), Outcome::Info, 0,
                   QString::fromUtf8(message));
    };
    // As the environment rows read on a workstation.
    const QList<CheckResult> environment{info("environment/qt", "6.8.1 (built with 6.4.2), platform offscreen"),
                                         info("environment/http/libcurl", "7.88.1"),
                                         info("environment/browser/qtwebengine", "6.8.1"),
                                         info("environment/browser/chromium", "122.0.6261.171")};
    // When no environment/qt row is present, the expected qt label is the version of the Qt
    // library running the test.
    const QString qt = QString::fromLatin1(qVersion());
    // 2026-12-13T06:38:54.250Z and 2.5 s of the run.
    const double ended = 1797143936.75;
    const auto run = [&](const QString &qtLabel, const QString &engine, int ready) {
        return QStringList{expected("korvel_verify_build_info",
                                    {{"version", QStringLiteral("1.3.0")}, {"qt", qtLabel}, {"engine", engine}}, 1),
                           expected("korvel_verify_ready", {}, ready),
                           expected("korvel_verify_last_run_timestamp_seconds", {}, ended)};
    };

    // The expected labels take the qt label as the version before the first space of
    // environment/qt's message and the engine as the Chromium version when that row exists.
    QTest::newRow("passed, with the environment rows")
        << reportOf(QList<CheckResult>{passed, skipped} + environment)
        << run(QStringLiteral("6.8.1"), QStringLiteral("122.0.6261.171"), 1);
    QTest::newRow("a warning passes")
        << reportOf({passed, warned}) << run(qt, QString(), 1);
    // Under strict, a warning makes the ready gauge 0, as a failure does.
    QTest::newRow("a warning fails under --strict")
        << reportOf({passed, warned}, true) << run(qt, QString(), 0);
    QTest::newRow("a failure")
        << reportOf({passed, failed}) << run(qt, QString(), 0);
    // Without a Chromium row, the Qt WebEngine version becomes the engine label.
    QTest::newRow("Qt WebEngine's version without Chromium's")
        << reportOf({info("environment/browser/qtwebengine", "6.4.2")}) << run(qt, QStringLiteral("6.4.2"), 1);
    // An environment/browser row that reports absence leaves the engine label empty.
    QTest::newRow("no browser engine")
        << reportOf({info("environment/qt", "6.4.2 (built with 6.4.2), platform offscreen"),
                     info("environment/browser", "absent: libverify_webengine.so: cannot open shared object file")})
        << run(QStringLiteral("6.4.2"), QString(), 1);
}

void TestPrometheusFormat::runSamples()
{
    QFETCH(report::Report, report);
    QFETCH(QStringList, samples);

    const QByteArray text = report::writePrometheus(report);
    QString error;
    const QJsonArray families = parsedFamilies(text, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(formatFaults(text, families), QStringList());
    QStringList found = samplesOf(families, QStringLiteral("korvel_verify_"));
    // Check samples are tested elsewhere; removing them leaves only the run-level gauges to
    // compare.
    found.removeIf([](const QString &line) { return line.startsWith(u"korvel_verify_check_"); });
    samples.sort();
    QCOMPARE(found, samples);
}

// node_exporter reads the hostile report from its textfile folder with the
// Go parser, refuses the whole file on any fault (node_textfile_scrape_error
// 1), and writes each series again with its own escaping.
void TestPrometheusFormat::collectorReadsHostileText()
{
    QList<CheckResult> rows;
    QStringList samples;
    for (const auto &[id, group] : kHostile) {
        // Warning rows give every family non-zero samples other than the failed outcome used in
        // checkSamplesAsParsed.
        rows << row(id, group, Outcome::Warning, 0.5);
        samples << checkSamples(id, group, Outcome::Warning, 0.5);
    }
    const report::Report report = reportOf(rows);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("korvel_verify.prom")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(report::writePrometheus(report));
    file.close();

    const QString address = QStringLiteral("127.0.0.1:%1").arg(freePort());
    QProcess exporter;
    // The exporter's stderr goes to the test's own stderr, so its reasons for refusing the file
    // appear in the log.
    exporter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    exporter.start(QStringLiteral("prometheus-node-exporter"),
                   {QStringLiteral("--web.listen-address=") + address, QStringLiteral("--collector.disable-defaults"),
                    QStringLiteral("--collector.textfile"),
                    QStringLiteral("--collector.textfile.directory=") + folder.path()});
    QVERIFY2(exporter.waitForStarted(), qPrintable(exporter.errorString()));
    // The guard stops the exporter on every exit from the test, including a failed QVERIFY; it
    // sends a termination signal first and kills after 10 s.
    const auto stop = qScopeGuard([&exporter] {
        exporter.terminate();
        if (!exporter.waitForFinished(10'000))
            exporter.kill();
    });

    // The exporter answers once it listens; curl tries again until then.
    QProcess curl;
    // With --fail an HTTP error status becomes a non-zero exit; --retry-connrefused makes a
    // refused connection count as retryable, which it is not by default, so curl waits up to 30
    // one-second retries while the exporter starts.
    curl.start(QStringLiteral("curl"), {QStringLiteral("--silent"), QStringLiteral("--show-error"),
                                        QStringLiteral("--fail"), QStringLiteral("--retry"), QStringLiteral("30"),
                                        QStringLiteral("--retry-delay"), QStringLiteral("1"),
                                        QStringLiteral("--retry-connrefused"),
                                        QStringLiteral("http://") + address + QStringLiteral("/metrics")});
    QVERIFY(curl.waitForFinished(60'000));
    QVERIFY2(curl.exitCode() == 0, curl.readAllStandardError().constData());
    const QByteArray metrics = curl.readAllStandardOutput();

    QString error;
    // The exporter writes the series with its own escaping, so comparison goes through the parsed
    // values, never the raw text.
    const QJsonArray families = parsedFamilies(metrics, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A scrape error of 0 shows the collector took the file; it refuses the whole file on any
    // fault.
    QCOMPARE(samplesOf(families, QStringLiteral("node_textfile_scrape_error")),
             QStringList{expected("node_textfile_scrape_error", {}, 0)});
    samples.sort();
    QCOMPARE(samplesOf(families, QStringLiteral("korvel_verify_check_")), samples);
}

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestPrometheusFormat)
#include "tst_prometheusformat.moc"
