// verify --summarize over a fleet of reports written here: what fails on
// most hosts comes first with its fix and hosts, files that hold no usable
// report are named and left out, a host's older report gives way to its
// newer one, and every format is read back by a reader outside Qt.

#include "ReportProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using reporttesting::ReportRun;
using reporttesting::refusedBy;
using reporttesting::runProgram;

namespace {

const QString kProgram = QStringLiteral(VERIFY_PROGRAM);

struct Row {
    QString id;
    QString group;
    QString status;
    QString fix;
};

// A report as verify --report --format json writes it; schema 1 has no
// "fix" and no "strict".
QByteArray reportText(const QString &host, const QString &started, const QList<Row> &rows, int schema = 2)
{
    QJsonArray checks;
    int failed = 0;
    for (const Row &row : rows) {
        QJsonObject check{{u"id"_s, row.id},         {u"group"_s, row.group},
                          {u"name"_s, QString(row.id + u" on "_s + host)}, {u"status"_s, row.status},
                          {u"message"_s, row.status == u"passed"_s ? u"Opened"_s : u"it went wrong"_s},
                          {u"seconds"_s, 0.25},      {u"details"_s, QJsonObject{}}};
        if (schema >= 2)
            check.insert(u"fix"_s, row.fix);
        checks.append(check);
        failed += row.status == u"failed"_s ? 1 : 0;
    }
    QJsonObject report{{u"schema"_s, u"lt.korvel.verify.report/%1"_s.arg(schema)},
                       {u"program"_s, QJsonObject{{u"name"_s, u"verify"_s}, {u"version"_s, u"1.3.0"_s}}},
                       {u"host"_s, host},
                       {u"started"_s, started},
                       {u"seconds"_s, 1.5},
                       {u"passed"_s, failed == 0},
                       {u"exitStatus"_s, failed == 0 ? 0 : 1},
                       {u"checks"_s, checks}};
    if (schema >= 2)
        report.insert(u"strict"_s, false);
    return QJsonDocument(report).toJson();
}

const QString kStarted = u"2026-12-13T06:00:00Z"_s;
const QString kFixPort = u"Start the web server on port 8080."_s;
const QString kFixProxy = u"Set no_proxy for the intranet."_s;
const QString kFixPage = u"Install the page's certificate <script>alert(1)</script>."_s;
const QString kFixClock = u"Start the time service: timedatectl set-ntp true."_s;

// Four hosts: "url" fails on three of them with two fixes, "page" on one,
// the clock warns on one; delta passes; gamma's report is of the first schema.
QMap<QString, QByteArray> fleetFiles()
{
    const Row formsOpened{u"forms/frmPvmf"_s, u"Forms"_s, u"passed"_s, {}};
    const Row environment{u"environment/qt"_s, u"Environment"_s, u"info"_s, {}};
    return {
        {u"alpha.json"_s, reportText(u"alpha"_s, kStarted,
                                     {{u"url"_s, u"Get URL"_s, u"failed"_s, kFixPort},
                                      {u"page"_s, u"Load URL"_s, u"failed"_s, kFixPage}, formsOpened, environment})},
        {u"beta.json"_s, reportText(u"beta"_s, kStarted,
                                    {{u"url"_s, u"Get URL"_s, u"failed"_s, kFixPort},
                                     {u"page"_s, u"Load URL"_s, u"passed"_s, {}}, formsOpened,
                                     {u"readiness/clock"_s, u"Readiness"_s, u"warning"_s, kFixClock}})},
        {u"gamma.json"_s, reportText(u"gamma"_s, kStarted,
                                     {{u"url"_s, u"Get URL"_s, u"failed"_s, {}},
                                      {u"page"_s, u"Load URL"_s, u"passed"_s, {}}, formsOpened},
                                     1)},
        {u"zeta.json"_s, reportText(u"zeta"_s, kStarted,
                                    {{u"url"_s, u"Get URL"_s, u"failed"_s, kFixProxy},
                                     {u"page"_s, u"Load URL"_s, u"passed"_s, {}}, formsOpened})},
        {u"delta.json"_s, reportText(u"delta"_s, kStarted,
                                     {{u"url"_s, u"Get URL"_s, u"passed"_s, {}},
                                      {u"page"_s, u"Load URL"_s, u"passed"_s, {}},
                                      {u"odbc"_s, u"Check ODBC"_s, u"skipped"_s, {}}, formsOpened, environment})},
    };
}

// Writes the file by its name's bytes, which need not be text.
void writeFile(const QByteArray &path, const QByteArray &content)
{
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY2(descriptor >= 0, path.constData());
    QCOMPARE(::write(descriptor, content.constData(), size_t(content.size())), ssize_t(content.size()));
    ::close(descriptor);
}

QStringList writeFiles(const QTemporaryDir &folder, const QMap<QString, QByteArray> &files)
{
    QStringList paths;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        paths.append(folder.filePath(file.key()));
        writeFile(QFile::encodeName(paths.last()), file.value());
    }
    return paths;
}

ReportRun summarize(const QStringList &files, const QStringList &options = {})
{
    return runProgram(kProgram, QStringList{u"--summarize"_s} + files + options);
}

QJsonObject jsonOf(const ReportRun &run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.standardOutput, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "not JSON:" << error.errorString();
    return document.object();
}

// fixes of a failure or warning as "fix: host host; fix: host"
QString fixesOf(const QJsonObject &trouble)
{
    QStringList groups;
    for (const QJsonValue &group : trouble.value(u"fixes"_s).toArray()) {
        QStringList hosts;
        for (const QJsonValue &host : group.toObject().value(u"hosts"_s).toArray())
            hosts.append(host.toString());
        groups.append(group.toObject().value(u"fix"_s).toString() + u": "_s + hosts.join(u' '));
    }
    return groups.join(u"; "_s);
}

// What docs/summary-json.schema.json finds wrong with the summary, in
// python3-jsonschema's words; empty when it follows the schema.
QString summaryFaults(const QByteArray &json)
{
    const QString schema = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(u"../../docs/summary-json.schema.json"_s);
    static const QString validate = uR"(
import json, sys
from jsonschema.validators import validator_for
with open(sys.argv[1], encoding='utf-8') as file:
    schema = json.load(file)
validator_for(schema).check_schema(schema)
summary = json.loads(sys.stdin.buffer.read().decode('utf-8'))
faults = list(validator_for(schema)(schema).iter_errors(summary))
for fault in faults:
    print('/' + '/'.join(str(step) for step in fault.absolute_path) + ': ' + fault.message, file=sys.stderr)
sys.exit(1 if faults else 0)
)"_s;
    return refusedBy(u"python3"_s, {u"-c"_s, validate, schema}, json);
}

QStringList standardErrorLines(const ReportRun &run)
{
    return QString::fromUtf8(run.standardError).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestFleetSummary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failuresComeFirstWithTheirFixesAndHosts();
    void tableShowsFailuresThenWarningsThenHosts();
    void passingFleetEndsWithZero();
    void fileWithoutUsableReportIsNamedAndLeftOut_data();
    void fileWithoutUsableReportIsNamedAndLeftOut();
    void newestReportOfHostIsKept_data();
    void newestReportOfHostIsKept();
    void oddFileNamesAreReadAndShownEscaped();
    void junitHasSuitePerHostAndFixInFailure();
    void htmlStandsAloneWithGridOfMarks();
    void outputReplacesFileOrEndsWithTwo();
    void programsOwnReportIsTakenIn();
};

void TestFleetSummary::failuresComeFirstWithTheirFixesAndHosts()
{
    QTemporaryDir folder;
    const ReportRun run = summarize(writeFiles(folder, fleetFiles()), {u"--format"_s, u"json"_s});
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QCOMPARE(run.exitStatus, 1);
    QCOMPARE(run.standardError, QByteArray());
    const QString faults = summaryFaults(run.standardOutput);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    const QJsonObject summary = jsonOf(run);
    QCOMPARE(summary.value(u"schema"_s).toString(), u"lt.korvel.verify.summary/1"_s);
    QCOMPARE(summary.value(u"exitStatus"_s).toInt(), 1);

    const QJsonArray failures = summary.value(u"failures"_s).toArray();
    QCOMPARE(failures.size(), 2);
    QCOMPARE(failures.at(0).toObject().value(u"id"_s).toString(), u"url"_s);
    QCOMPARE(failures.at(0).toObject().value(u"hostCount"_s).toInt(), 4);
    QCOMPARE(fixesOf(failures.at(0).toObject()), kFixPort + u": alpha beta; : gamma; "_s + kFixProxy + u": zeta"_s);
    QCOMPARE(failures.at(1).toObject().value(u"id"_s).toString(), u"page"_s);
    QCOMPARE(fixesOf(failures.at(1).toObject()), kFixPage + u": alpha"_s);
    const QJsonArray warnings = summary.value(u"warnings"_s).toArray();
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(fixesOf(warnings.at(0).toObject()), kFixClock + u": beta"_s);

    // The grid: every host's checks without the information rows.
    QStringList hosts;
    for (const QJsonValue &host : summary.value(u"hosts"_s).toArray())
        hosts.append(host.toObject().value(u"host"_s).toString());
    QCOMPARE(hosts, (QStringList{u"alpha"_s, u"beta"_s, u"delta"_s, u"gamma"_s, u"zeta"_s}));
    const QJsonObject delta = summary.value(u"hosts"_s).toArray().at(2).toObject();
    QCOMPARE(delta.value(u"passed"_s).toBool(), true);
    QCOMPARE(delta.value(u"checks"_s).toObject(),
             (QJsonObject{{u"url"_s, u"passed"_s}, {u"page"_s, u"passed"_s}, {u"odbc"_s, u"skipped"_s},
                          {u"forms/frmPvmf"_s, u"passed"_s}}));
    QCOMPARE(delta.value(u"summary"_s).toObject().value(u"info"_s).toInt(), 1);
    QStringList columns;
    for (const QJsonValue &column : summary.value(u"checks"_s).toArray())
        columns.append(column.toObject().value(u"id"_s).toString());
    QCOMPARE(columns, (QStringList{u"url"_s, u"page"_s, u"readiness/clock"_s, u"forms/frmPvmf"_s, u"odbc"_s}));
}

void TestFleetSummary::tableShowsFailuresThenWarningsThenHosts()
{
    QTemporaryDir folder;
    const ReportRun run = summarize(writeFiles(folder, fleetFiles()));
    QCOMPARE(run.exitStatus, 1);
    const QString text = QString::fromUtf8(run.standardOutput);
    const QStringList inOrder{
        u"fleet summary of 5 hosts: 1 passed, 4 not passed"_s,
        u"FAILED on 4 of 5 hosts: Get URL (url)"_s,
        u"  fix: "_s + kFixPort + u"\n    alpha, beta\n"_s,
        u"  fix: (none given)\n    gamma\n"_s,
        u"  fix: "_s + kFixProxy + u"\n    zeta\n"_s,
        u"FAILED on 1 of 5 hosts: Load URL (page)"_s,
        u"WARNING on 1 of 5 hosts: Readiness: readiness/clock on beta\n  fix: "_s + kFixClock + u"\n    beta\n"_s,
        u"HOST"_s,
    };
    qsizetype at = 0;
    for (const QString &part : inOrder) {
        const qsizetype found = text.indexOf(part, at);
        QVERIFY2(found >= 0, qPrintable(u"missing after %1: %2\n%3"_s.arg(at).arg(part, text)));
        at = found + part.size();
    }
    const QRegularExpression alphaLine(u"^alpha +NOT passed +1 +0 +2 +0 +1\\.3\\.0 +2026-12-13 06:00:00 +1\\.5 s +url, page$"_s,
                                       QRegularExpression::MultilineOption);
    QVERIFY2(alphaLine.match(text).hasMatch(), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(u"^beta +NOT passed .* url; warning: readiness/clock$"_s,
                                              QRegularExpression::MultilineOption)),
             qPrintable(text));
}

void TestFleetSummary::passingFleetEndsWithZero()
{
    QTemporaryDir folder;
    const Row passed{u"url"_s, u"Get URL"_s, u"passed"_s, {}};
    const Row warned{u"readiness/clock"_s, u"Readiness"_s, u"warning"_s, kFixClock};
    const ReportRun run = summarize(writeFiles(folder, {{u"a.json"_s, reportText(u"a"_s, kStarted, {passed})},
                                                        {u"b.json"_s, reportText(u"b"_s, kStarted, {passed, warned})}}));
    QCOMPARE(run.exitStatus, 0);
    QVERIFY(run.standardOutput.contains("2 passed, 0 not passed"));
    QVERIFY(run.standardOutput.contains("WARNING on 1 of 2 hosts"));
}

void TestFleetSummary::fileWithoutUsableReportIsNamedAndLeftOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // none: no file of that name
    QTest::addColumn<QString>("reason");

    QTest::newRow("newer schema") << u"new.json"_s
                                  << reportText(u"later"_s, kStarted, {{u"url"_s, u"Get URL"_s, u"passed"_s, {}}}, 3)
                                  << u"schema lt.korvel.verify.report/3 is newer than this verify reads"_s;
    QTest::newRow("other JSON") << u"package.json"_s << QByteArray(R"({"name": "x", "checks": []})")
                                << u"not a verify report"_s;
    QTest::newRow("not JSON") << u"notes.txt"_s << QByteArray("host: alpha\n") << u"not JSON"_s;
    QTest::newRow("cut short") << u"cut.json"_s << reportText(u"cut"_s, kStarted, {}).left(40) << u"not JSON"_s;
    QTest::newRow("no such file") << u"missing.json"_s << QByteArray() << u"cannot be read: No such file"_s;
    QTest::newRow("folder") << u"folder.json"_s << QByteArray("folder") << u"cannot be read: Is a directory"_s;
}

void TestFleetSummary::fileWithoutUsableReportIsNamedAndLeftOut()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QMap<QString, QByteArray> files = fleetFiles();
    QStringList paths = writeFiles(folder, {{u"alpha.json"_s, files.value(u"alpha.json"_s)},
                                            {u"delta.json"_s, files.value(u"delta.json"_s)}});
    const QString path = folder.filePath(name);
    if (content == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (!content.isEmpty())
        writeFile(QFile::encodeName(path), content);
    paths.insert(1, path);

    for (const QString &format : {u"table"_s, u"json"_s}) {
        const ReportRun run = summarize(paths, {u"--format"_s, format});
        QCOMPARE(run.exitStatus, 1);
        const QStringList errors = standardErrorLines(run);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(u"verify: "_s + path + u": "_s) && errors.first().contains(reason),
                 qPrintable(errors.first()));
        if (format == u"json"_s) {
            const QString faults = summaryFaults(run.standardOutput);
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
            const QJsonObject summary = jsonOf(run);
            QCOMPARE(summary.value(u"hosts"_s).toArray().size(), 2);
            const QJsonArray skipped = summary.value(u"skippedFiles"_s).toArray();
            QCOMPARE(skipped.size(), 1);
            QCOMPARE(skipped.at(0).toObject().value(u"file"_s).toString(), path);
        } else {
            QVERIFY(run.standardOutput.contains("fleet summary of 2 hosts"));
            QVERIFY(run.standardOutput.contains(QByteArray("Files left out:\n  " + path.toUtf8() + ": ")));
        }
    }
}

void TestFleetSummary::newestReportOfHostIsKept_data()
{
    QTest::addColumn<bool>("newerFirst");
    QTest::newRow("newer named first") << true;
    QTest::newRow("newer named last") << false;
}

void TestFleetSummary::newestReportOfHostIsKept()
{
    QFETCH(bool, newerFirst);
    QTemporaryDir folder;
    const QByteArray older = reportText(u"alpha"_s, u"2026-12-13T01:00:00Z"_s, {{u"url"_s, u"Get URL"_s, u"failed"_s, kFixPort}});
    // A later time in another zone, which reads as earlier if taken as text.
    const QByteArray newer = reportText(u"alpha"_s, u"2026-12-13T00:30:00-02:00"_s, {{u"url"_s, u"Get URL"_s, u"passed"_s, {}}});
    const QStringList paths = writeFiles(folder, {{u"older.json"_s, older}, {u"newer.json"_s, newer}});
    const QString olderPath = folder.filePath(u"older.json"_s);
    const QString newerPath = folder.filePath(u"newer.json"_s);
    const ReportRun run = summarize(newerFirst ? QStringList{newerPath, olderPath} : QStringList{olderPath, newerPath},
                                    {u"--format"_s, u"json"_s});
    QCOMPARE(run.exitStatus, 0);
    const QString faults = summaryFaults(run.standardOutput);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    const QJsonObject setAside = jsonOf(run).value(u"olderReports"_s).toArray().at(0).toObject();
    QCOMPARE(setAside.value(u"file"_s).toString(), olderPath);
    QCOMPARE(setAside.value(u"keptFile"_s).toString(), newerPath);
    const QJsonArray hosts = jsonOf(run).value(u"hosts"_s).toArray();
    QCOMPARE(hosts.size(), 1);
    QCOMPARE(hosts.at(0).toObject().value(u"file"_s).toString(), newerPath);
    QCOMPARE(hosts.at(0).toObject().value(u"started"_s).toString(), u"2026-12-13T02:30:00Z"_s);
    const QStringList errors = standardErrorLines(run);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first(), u"verify: %1: left out: host alpha has a newer report in %2 (2026-12-13T02:30:00Z, against 2026-12-13T01:00:00Z)"_s
                                 .arg(olderPath, newerPath));
    Q_UNUSED(paths)
}

void TestFleetSummary::oddFileNamesAreReadAndShownEscaped()
{
    QTemporaryDir folder;
    const QByteArray base = QFile::encodeName(folder.path()) + '/';
    const QMap<QString, QByteArray> files = fleetFiles();
    // Not UTF-8, a line break and a percent sign, valid UTF-8 and an escape
    // character: each a report; and one that is not, whose name is shown.
    writeFile(base + "r\xFF\n%1.json", files.value(u"alpha.json"_s));
    writeFile(base + "\xC5\xA1iaur\xC4\x97.json", files.value(u"beta.json"_s));
    writeFile(base + "bad\x1B[31m.json", "not a report");
    QProcess process;
    process.start(u"bash"_s, {u"-c"_s, u"exec \"$0\" --summarize \"$1\"/* --format json"_s, kProgram, folder.path()});
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.exitCode(), 1);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(errors.startsWith(u"verify: %1/bad\\x1B[31m.json: not JSON: "_s.arg(folder.path())) && errors.count(u'\n') == 1,
             qPrintable(errors));
    const QJsonObject summary = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    QStringList shown;
    for (const QJsonValue &host : summary.value(u"hosts"_s).toArray())
        shown.append(host.toObject().value(u"file"_s).toString().mid(folder.path().size() + 1));
    QCOMPARE(shown, (QStringList{u"r\\xFF\\x0A%1.json"_s, u"šiaurė.json"_s}));
    // QTemporaryDir cannot remove a name that is not text.
    for (const QByteArray &name : reporttesting::namesIn(QFile::encodeName(folder.path())))
        ::unlink(QByteArray(base + name).constData());
}

void TestFleetSummary::junitHasSuitePerHostAndFixInFailure()
{
    QTemporaryDir folder;
    QStringList paths = writeFiles(folder, fleetFiles());
    paths.append(folder.filePath(u"missing.json"_s));
    const ReportRun run = summarize(paths, {u"--format"_s, u"junit"_s});
    QCOMPARE(run.exitStatus, 1);
    const QString refused = refusedBy(u"xmllint"_s, {u"--noout"_s, u"-"_s}, run.standardOutput);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    // Read back with xmllint's XPath: a suite per host, a case per check.
    const auto xpath = [&](const QString &expression) {
        QProcess xmllint;
        xmllint.start(u"xmllint"_s, {u"--xpath"_s, expression, u"-"_s});
        xmllint.write(run.standardOutput);
        xmllint.closeWriteChannel();
        xmllint.waitForFinished();
        return QString::fromUtf8(xmllint.readAllStandardOutput()).trimmed();
    };
    QCOMPARE(xpath(u"count(//testsuite[@hostname])"_s), u"5"_s);
    QCOMPARE(xpath(u"count(//testsuite[@name='alpha']/testcase)"_s), u"3"_s);
    QCOMPARE(xpath(u"string(//testsuite[@name='zeta']/testcase[failure]/failure)"_s),
             u"it went wrong\nfix: "_s + kFixProxy);
    QCOMPARE(xpath(u"count(//testsuite[@name='delta']//failure)"_s), u"0"_s);
    QCOMPARE(xpath(u"string(//testsuites/@errors)"_s), u"1"_s);
    QVERIFY(xpath(u"string(//testcase[error]/error/@message)"_s).startsWith(u"cannot be read"_s));
}

void TestFleetSummary::htmlStandsAloneWithGridOfMarks()
{
    QTemporaryDir folder;
    QMap<QString, QByteArray> files = fleetFiles();
    files.insert(u"odd.json"_s, reportText(u"<b>odd & \"x\"</b>"_s, kStarted, {{u"url"_s, u"Get URL"_s, u"warning"_s, kFixPage}}));
    const ReportRun run = summarize(writeFiles(folder, files), {u"--format"_s, u"html"_s});
    QCOMPARE(run.exitStatus, 1);
    const QByteArray page = run.standardOutput;
    QProcess xmllint;
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    xmllint.start(u"xmllint"_s, {u"--html"_s, u"--noout"_s, u"-"_s});
    xmllint.write(page);
    xmllint.closeWriteChannel();
    QVERIFY(xmllint.waitForFinished());
    QCOMPARE(xmllint.readAll(), QByteArray());
    QCOMPARE(xmllint.exitCode(), 0);

    QVERIFY(page.contains("<meta charset=\"utf-8\">"));
    QVERIFY(!page.contains("<script"));
    QVERIFY(!page.contains("<b>odd"));
    QVERIFY(page.contains("&lt;b&gt;odd &amp; &quot;x&quot;&lt;/b&gt;"));
    // Nothing is fetched from elsewhere: no link, no source, no import.
    for (const char *reference : {"href=", "src=", "url(", "@import", "<link", "<img", "<iframe", "<object"})
        QVERIFY2(!page.contains(reference), reference);
    QVERIFY(page.contains("@media print"));

    // Every cell of the grid: the host, the check, a class for the colour
    // and a mark for print in black and white.
    const QRegularExpression cell(u"<td class=\"(\\w+)\" title=\"([^\"]*): ([^\"]*): ([^\"]*)\">([^<]+)</td>"_s);
    QMap<QString, QString> cells;
    for (const QRegularExpressionMatch &match : cell.globalMatch(QString::fromUtf8(page)))
        cells.insert(match.captured(2) + u'|' + match.captured(3), match.captured(1) + u' ' + match.captured(5));
    QCOMPARE(cells.size(), 6 * 5);
    QCOMPARE(cells.value(u"alpha|url"_s), u"failed \u2718"_s);
    QCOMPARE(cells.value(u"delta|url"_s), u"passed \u2714"_s);
    QCOMPARE(cells.value(u"beta|readiness/clock"_s), u"warning !"_s);
    QCOMPARE(cells.value(u"delta|odbc"_s), u"skipped \u2013"_s);
    QCOMPARE(cells.value(u"alpha|odbc"_s), u"absent \u00B7"_s);
    QCOMPARE(cells.value(u"&lt;b&gt;odd &amp; &quot;x&quot;&lt;/b&gt;|url"_s), u"warning !"_s);
    // The failing checks before the grid, each fix with its hosts.
    const qsizetype failures = page.indexOf("Failed checks");
    QVERIFY(failures > 0 && failures < page.indexOf("Hosts by check"));
    QVERIFY(page.contains(QByteArray("<tr><td>" + kFixPort.toUtf8() + "</td><td>alpha, beta</td></tr>")));
}

void TestFleetSummary::outputReplacesFileOrEndsWithTwo()
{
    QTemporaryDir folder;
    const QStringList paths = writeFiles(folder, fleetFiles());
    const QString output = folder.filePath(u"summary.html"_s);
    writeFile(QFile::encodeName(output), "old content");
    const ReportRun written = summarize(paths, {u"--format"_s, u"html"_s, u"--output"_s, output});
    QCOMPARE(written.exitStatus, 1);
    QCOMPARE(written.standardOutput, QByteArray());
    QVERIFY(reporttesting::contentOf(QFile::encodeName(output)).startsWith("<!DOCTYPE html>"));

    const QString nowhere = folder.filePath(u"no folder/summary.txt"_s);
    const ReportRun refused = summarize(paths, {u"--output"_s, nowhere});
    QCOMPARE(refused.exitStatus, 2);
    QCOMPARE(refused.standardOutput, QByteArray());
    const QStringList errors = standardErrorLines(refused);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(u"verify: "_s) && errors.first().contains(nowhere), qPrintable(errors.first()));

    const ReportRun full = summarize(paths, {u"--output"_s, u"/dev/full"_s});
    QCOMPARE(full.exitStatus, 2);
    QCOMPARE(standardErrorLines(full).size(), 1);
}

void TestFleetSummary::programsOwnReportIsTakenIn()
{
    QTemporaryDir folder;
    const QString own = folder.filePath(u"own.json"_s);
    const ReportRun report = runProgram(kProgram, {u"--report"_s, u"--format"_s, u"json"_s, u"--url"_s,
                                                   u"http://127.0.0.1:1/"_s, u"--page"_s, u"http://127.0.0.1:2/"_s,
                                                   u"--output"_s, own});
    QVERIFY2(report.exitStatus == 0 || report.exitStatus == 1, report.standardError.constData());
    const QJsonObject written = QJsonDocument::fromJson(reporttesting::contentOf(QFile::encodeName(own))).object();

    QStringList paths = writeFiles(folder, fleetFiles());
    paths.append(own);
    const ReportRun run = summarize(paths, {u"--format"_s, u"json"_s});
    QCOMPARE(run.standardError, QByteArray());
    QJsonObject host;
    for (const QJsonValue &value : jsonOf(run).value(u"hosts"_s).toArray()) {
        if (value.toObject().value(u"file"_s).toString() == own)
            host = value.toObject();
    }
    QCOMPARE(host.value(u"host"_s), written.value(u"host"_s));
    QCOMPARE(host.value(u"summary"_s), written.value(u"summary"_s));
    QCOMPARE(host.value(u"passed"_s), written.value(u"passed"_s));
    QCOMPARE(host.value(u"checks"_s).toObject().value(u"url"_s).toString(), u"failed"_s);
    QVERIFY(!host.value(u"checks"_s).toObject().contains(u"environment/qt"_s));
}

QTEST_GUILESS_MAIN(TestFleetSummary)
#include "tst_fleetsummary.moc"
