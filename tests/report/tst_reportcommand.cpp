// The workstation report from the command line, end to end: the built
// program runs against the real parts on loopback (the HTTP and HTTPS
// servers, the MariaDB server, the browser engine) and its report is read
// back in every format.
#include "support/ProgramCopy.h"
#include "ReportProcess.h"

#include "checks/OdbcOpening.h"
#include "checks/OdbcParameters.h"
#include "platform/ComponentRegistry.h"
#include "platform/InternetTransfer.h"
#include "platform/PluginLoader.h"
#include "application/Application.h"
#include "support/LibraryLackingPlugin.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestCertificate.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <csignal>
#include <functional>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using testsupport::ProgramCopy;
using reporttesting::ReportRun;
using testsupport::LoopbackHttpServer;
using testsupport::TestDatabase;

namespace {

// Path of the built program under test, taken from a macro the build defines; the cases that leave
// plugins out run a ProgramCopy of it instead.
const QString kProgram = QStringLiteral(VERIFY_PROGRAM);
// Folder of the built plugins, from which ProgramCopy builds each copy's plugin layout.
const QString kPluginDirectory = QStringLiteral(VERIFY_PLUGIN_DIRECTORY);
// Served at "/" by both servers and by nothing else, so the JSON "bytes" detail of the url row
// must equal this array's size exactly.
const QByteArray kPage = "<html><head><title>Korvel</title></head><body>Sveiki</body></html>";
// "Ąšč" in windows-1257, which only the <meta> names.
const QByteArray kMetaPage = "<html><head><meta charset=\"windows-1257\"><title>\xC0\xF0\xE8</title></head>"
                             "<body>Sveiki</body></html>";

// The database line as the report takes it: the password field empty.
QString odbcLine()
{
    // The first arg() call fills %1 to %3 with the three strings, and the second fills %4, the
    // lowest marker left, with the port number; database d, user u, host h and port 3306 give
    // "d;u;;h;3306". The usage errors show that the program refuses a line whose third field is
    // not empty.
    return QStringLiteral("%1;%2;;%3;%4")
        .arg(QString::fromUtf8(TestDatabase::kDatabase), QString::fromUtf8(TestDatabase::kUser),
             QString::fromUtf8(TestDatabase::kHost))
        .arg(TestDatabase::port());
}

// What the Check ODBC window shows for the line and password: its own routine, run here.
QString odbcWindowWords(const QString &line, const QString &password)
{
    // Splitting the line and setting the password afterwards is the same path the window takes, so
    // the words come from the same routine the program's odbc check reports from.
    checks::OdbcParameters parameters = checks::splitOdbcParameters(line);
    parameters.password = password;
    std::unique_ptr<platform::AdoConnection> connection;
    // The Status converts to true when the connection opened; otherwise its description is what
    // the failing odbc row must carry as its message.
    const platform::Status opened = checks::openOdbcConnection(connection, parameters);
    // "Connected" is also the message the passing odbc row shows in allChecksPass.
    return opened ? QStringLiteral("Connected") : opened.description();
}

// What the internet transfer component says of the address.
QString transferWords(const QString &address)
{
    // Making the component can itself fail, and its description is then the expected message.
    auto created = platform::InternetTransfer::create();
    if (!created)
        return created.description();
    // The created pointer is taken over here so the component is destroyed when this call returns.
    const std::unique_ptr<platform::InternetTransfer> transfer(created.value());
    // A failed transfer's description, for example for a refused port or an untrusted certificate,
    // is the text the url row must match exactly.
    const platform::Result<QString> document = transfer->openUrl(address);
    return document ? QStringLiteral("fetched") : document.description();
}

// What the registry says of the class where the plugins are those of the folders.
QString registryWords(const QString &classId, const QStringList &pluginDirectories)
{
    // The plugin folders are a process-wide setting, so they are set to the copy's folders only
    // for this one lookup.
    platform::setPluginDirectories(pluginDirectories);
    // A parent for whatever the registry creates; it lives only for the length of this call.
    QWidget holder;
    const platform::Result<QObject *> created = platform::ComponentRegistry::standard().create(classId, &holder);
    // Cleared again so later lookups and cases in this process do not keep the copy's folders.
    platform::setPluginDirectories({});
    return created ? QStringLiteral("created") : created.description();
}

// The password followed by one line end; the same bytes are written to a password file and fed to
// standard input, since the program reads only a first line.
QByteArray passwordFileText(const QString &password)
{
    return password.toUtf8() + '\n';
}

} // namespace

// Declared early because the two function types below take the test by reference before the class
// is defined.
class TestReportCommand;
// A case's command line, and the words its failing checks must show.
using ArgumentsOf = std::function<QStringList(TestReportCommand &)>;
using WordsOf = std::function<QString(TestReportCommand &, const ProgramCopy &)>;
// These registrations let QTest data columns hold the functions and the layout value.
Q_DECLARE_METATYPE(ArgumentsOf)
Q_DECLARE_METATYPE(WordsOf)
Q_DECLARE_METATYPE(ProgramCopy::Layout)

class TestReportCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before every other case, and starts or checks everything that is shared on
    // loopback.
    void initTestCase();
    void allChecksPass_data();
    void allChecksPass();
    void oneCheckFails_data();
    void oneCheckFails();
    void fetchAndPageAgree_data();
    void fetchAndPageAgree();
    void strictFailsOnWarnings_data();
    void strictFailsOnWarnings();
    void progressShowsEachStartAtTheTerminal();
    void pluginsFoundInEveryLayout_data();
    void pluginsFoundInEveryLayout();
    void aMissingHttpLibraryFailsTheFetchWithItsPackage();
    void usageErrors_data();
    void usageErrors();
    void outputThroughTheShell_data();
    void outputThroughTheShell();
    void hostileTextsInEveryFormat_data();
    void hostileTextsInEveryFormat();
    void hiddenPromptShowsTypingAgain_data();
    void hiddenPromptShowsTypingAgain();
    void helpAndVersionNeedNoDisplay();

private:
    // Returns the name of a new temporary file that holds the password line.
    QString writePasswordFile(const QString &password);
    // The full argument list for a run of every check in the given format.
    QStringList reportArguments(const QString &format) const;

    // Plain HTTP server used by most cases; its responses are set in initTestCase and by
    // hostileTextsInEveryFormat.
    LoopbackHttpServer m_http;
    // Certificate for the HTTPS server; the transfer component does not trust it, which the
    // "certificate not trusted" case relies on.
    testsupport::TestCertificate m_certificate;
    // Held by pointer so it is built only after initTestCase has found the certificate valid.
    std::unique_ptr<LoopbackHttpServer> m_https;
    QTcpServer m_muteDatabase; // accepts connections (the kernel does) and never answers
    QTcpServer m_closedPort;   // only to find a port where nothing listens
    // A loopback port that was bound and then closed, so a connection to it is refused.
    quint16 m_refusedPort = 0;
    // Every password file lives as long as the test object, so each file still exists while a
    // program run reads it; QTemporaryFile deletes it on destruction.
    std::vector<std::unique_ptr<QTemporaryFile>> m_passwordFiles;
};

// Fails the whole run early when the database or the certificate is not there, before any case
// starts a program.
void TestReportCommand::initTestCase()
{
    // A port of zero or less means no test database server is running; every case that needs the
    // odbc check would fail without one.
    QVERIFY2(TestDatabase::port() > 0, "the test MariaDB server is not running");
    QVERIFY2(m_certificate.isValid(), qPrintable(m_certificate.errorText()));
    m_https = std::make_unique<LoopbackHttpServer>(&m_certificate);
    // On HTTP, "/" names windows-1257 in the Content-Type header, which is why the url row says
    // "(from the header)"; on HTTPS the same page carries no charset.
    m_http.setResponse("/", LoopbackHttpServer::document(kPage, "text/html; charset=windows-1257"));
    m_https->setResponse("/", LoopbackHttpServer::document(kPage, "text/html"));
    // This page names its charset only in <meta>, so the program must take it from there, as
    // fetchAndPageAgree checks.
    m_http.setResponse("/meta", LoopbackHttpServer::document(kMetaPage, "text/html"));
    LoopbackHttpServer::Response busy = LoopbackHttpServer::document("<html><body>Busy</body></html>", "text/html");
    // A page that still has a body but answers 503, which the report must treat as a warning and
    // not as a failure.
    busy.status = 503;
    m_http.setResponse("/busy", busy);
    // Listening with no port given lets the system pick a free one; the kernel then accepts
    // connections that nobody ever reads from.
    QVERIFY(m_muteDatabase.listen(QHostAddress::LocalHost));
    QVERIFY(m_closedPort.listen(QHostAddress::LocalHost));
    // The port is remembered before close() so it stays known after the socket is released.
    m_refusedPort = m_closedPort.serverPort();
    m_closedPort.close();
}

// Each call makes a separate file, so rows with different passwords never share one.
QString TestReportCommand::writePasswordFile(const QString &password)
{
    auto file = std::make_unique<QTemporaryFile>();
    // When the file cannot be opened an empty name is returned, and that empty name ends up on the
    // command line.
    if (!file->open())
        return {};
    file->write(passwordFileText(password));
    file->close();
    // Moving the file into m_passwordFiles keeps it alive after this call returns; its name is
    // read from the stored element.
    m_passwordFiles.push_back(std::move(file));
    return m_passwordFiles.back()->fileName();
}

// Every check on loopback, the database one included.
QStringList TestReportCommand::reportArguments(const QString &format) const
{
    // The positions are fixed: index 2 is the --url address and index 6 the --odbc line, and
    // oneCheckFails_data overwrites exactly those two. Reordering this list would break those
    // rows.
    return {QStringLiteral("--report"), QStringLiteral("--url"), m_http.url("/"), QStringLiteral("--page"),
            m_http.url("/"), QStringLiteral("--odbc"), odbcLine(), QStringLiteral("--format"), format};
}

// Each row chooses a format, the way the password is passed and whether the report goes to a file
// through --output.
void TestReportCommand::allChecksPass_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("passwordOnStdin");
    QTest::addColumn<bool>("toFile");
    QTest::newRow("json, password in a file") << QStringLiteral("json") << false << false;
    QTest::newRow("junit, password on standard input") << QStringLiteral("junit") << true << false;
    QTest::newRow("table, password in a file") << QStringLiteral("table") << false << false;
    QTest::newRow("table, password on standard input") << QStringLiteral("table") << true << false;
    // The one file row uses json so that the written report can go through the same JSON checks
    // below.
    QTest::newRow("json into a file") << QStringLiteral("json") << false << true;
}

// Every check runs against working loopback servers, so every row must end with status 0 and no
// failed row.
void TestReportCommand::allChecksPass()
{
    QFETCH(QString, format);
    QFETCH(bool, passwordOnStdin);
    QFETCH(bool, toFile);
    const QString password = QString::fromUtf8(TestDatabase::kPassword);
    QStringList arguments = reportArguments(format);
    // Holds the --output file and removes it when the case ends.
    QTemporaryDir outputDirectory;
    const QString outputFile = outputDirectory.filePath(QStringLiteral("report.out"));
    if (toFile)
        arguments << QStringLiteral("--output") << outputFile;
    if (passwordOnStdin)
        arguments << QStringLiteral("--odbc-password-stdin");
    else
        arguments << QStringLiteral("--odbc-password-file") << writePasswordFile(password);

    // Standard input gets the password line only when --odbc-password-stdin is given; otherwise it
    // receives nothing.
    ReportRun run = reporttesting::runProgram(kProgram, arguments,
                                              passwordOnStdin ? passwordFileText(password) : QByteArray());
    // A non-empty error means the program could not be run at all, as opposed to a run that
    // reported failures.
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    // On failure standard output is shown, because that is where the report explains itself.
    QVERIFY2(run.exitStatus == 0, run.standardOutput.constData());
    // With --output nothing may reach standard output; the file's content is then put in
    // standardOutput so the format checks below work on it either way.
    if (toFile) {
        QVERIFY(run.standardOutput.isEmpty());
        QFile written(outputFile);
        QVERIFY(written.open(QIODevice::ReadOnly));
        run.standardOutput = written.readAll();
    }

    // The password is nowhere a person or another user could read it.
    const QByteArray secret = password.toUtf8();
    QVERIFY(!run.standardOutput.contains(secret));
    QVERIFY(!run.standardError.contains(secret));
    // The command line must have been captured at all, or the check after it would prove nothing.
    QVERIFY(!run.commandLine.isEmpty());
    QVERIFY(!run.commandLine.contains(secret));

    if (format == u"json") {
        QString error;
        // An empty map means the report could not be read, and error then says why.
        const QHash<QString, QJsonObject> checks = reporttesting::checksById(run.standardOutput, &error);
        QVERIFY2(!checks.isEmpty(), qPrintable(error));
        const QJsonObject root = QJsonDocument::fromJson(run.standardOutput).object();
        // The schema name and its revision must match exactly.
        QCOMPARE(root.value(QStringLiteral("schema")).toString(), QStringLiteral("lt.korvel.verify.report/2"));
        QCOMPARE(root.value(QStringLiteral("exitStatus")).toInt(), 0);
        // Row ids are stable keys: "url" is Get URL, "page" is Load URL and "odbc" is the database
        // check.
        QCOMPARE(checks.value(QStringLiteral("url")).value(QStringLiteral("status")).toString(), QStringLiteral("passed"));
        const QJsonObject urlDetails = checks.value(QStringLiteral("url")).value(QStringLiteral("details")).toObject();
        // Figures are JSON numbers, not text.
        QCOMPARE(urlDetails.value(QStringLiteral("status")), QJsonValue(200));
        QCOMPARE(urlDetails.value(QStringLiteral("bytes")), QJsonValue(kPage.size()));
        QCOMPARE(urlDetails.value(QStringLiteral("charset")).toString(), QStringLiteral("windows-1257 (from the header)"));
        QCOMPARE(checks.value(QStringLiteral("page")).value(QStringLiteral("status")).toString(), QStringLiteral("passed"));
        QCOMPARE(checks.value(QStringLiteral("odbc")).value(QStringLiteral("message")).toString(), QStringLiteral("Connected"));
        // A window row passes only when every class the window needs can be created.
        QCOMPARE(checks.value(QStringLiteral("forms/frmPrekDesc")).value(QStringLiteral("status")).toString(),
                 QStringLiteral("passed"));
        QCOMPARE(checks.value(QStringLiteral("component/SHDocVwCtl.WebBrowser")).value(QStringLiteral("status")).toString(),
                 QStringLiteral("passed"));
        QVERIFY(checks.contains(QStringLiteral("environment/qt")));
        // The driver row must name the MariaDB ODBC driver file, which is a sign the connection
        // went through it.
        const QString driver = checks.value(QStringLiteral("environment/odbc/driver")).value(QStringLiteral("message")).toString();
        QVERIFY2(driver.contains(QStringLiteral("maodbc")), qPrintable(driver));
        // Warnings, skips and information rows are allowed here; only a failed row fails the case.
        for (const QJsonObject &check : checks)
            QVERIFY2(check.value(QStringLiteral("status")).toString() != u"failed",
                     qPrintable(check.value(QStringLiteral("id")).toString()));
    } else if (format == u"junit") {
        // The elements and attributes that JUnit readers require.
        QXmlStreamReader xml(run.standardOutput);
        // Counts of each element met while reading, compared after the loop with what the root
        // element declares.
        int suites = 0;
        int cases = 0;
        int failures = 0;
        int properties = 0;
        int casesDeclared = 0;
        bool rootSeen = false;
        while (!xml.atEnd()) {
            // Only start tags matter; text, end tags and the end of the document are skipped.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"testsuites") {
                rootSeen = true;
                // The root must declare zero failures, matching the run's status of 0.
                QCOMPARE(xml.attributes().value(QLatin1String("failures")).toString(), QStringLiteral("0"));
                // Kept to check that the root's tests count equals the testcase elements actually
                // found.
                casesDeclared = xml.attributes().value(QLatin1String("tests")).toInt();
            } else if (xml.name() == u"property") {
                ++properties;
                QVERIFY(!xml.attributes().value(QLatin1String("name")).isEmpty());
            } else if (xml.name() == u"testsuite") {
                ++suites;
                QVERIFY(xml.attributes().hasAttribute(QLatin1String("name")));
                QVERIFY(xml.attributes().hasAttribute(QLatin1String("tests")));
            } else if (xml.name() == u"testcase") {
                ++cases;
                QVERIFY(!xml.attributes().value(QLatin1String("name")).isEmpty());
                QVERIFY(!xml.attributes().value(QLatin1String("classname")).isEmpty());
            } else if (xml.name() == u"failure") {
                ++failures;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(rootSeen);
        // Lower bounds only, so checks added later do not break this case.
        QVERIFY(suites >= 5);
        QVERIFY(cases >= 20);
        QCOMPARE(failures, 0);
        // Information rows are properties, not test cases; the count names the cases alone.
        QVERIFY(properties >= 4);
        // A root count of 25 with 24 testcase elements, for example, fails here, as it would if
        // information rows were counted as cases.
        QCOMPARE(casesDeclared, cases);
    } else {
        // The table is plain text, and its summary and closing line are matched as substrings.
        const QString table = QString::fromUtf8(run.standardOutput);
        QVERIFY2(table.contains(QStringLiteral("0 failed")), qPrintable(table));
        QVERIFY(table.contains(QStringLiteral("Connected")));
        QVERIFY(table.contains(QStringLiteral("the workstation is ready")));
    }
}

// Each case breaks one part; exactly the checks that need it fail, each
// with the words the window or the component gives, and the run ends with 1.
void TestReportCommand::oneCheckFails_data()
{
    // Plugin file names the ProgramCopy leaves out, for example verify_webengine.
    QTest::addColumn<QStringList>("leftOutPlugins");
    // Environment variables removed for the program's run; only the root row uses it.
    QTest::addColumn<QStringList>("unsetVariables");
    // A function and not a list, because ports and addresses are known only after initTestCase.
    QTest::addColumn<ArgumentsOf>("arguments");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("failingChecks");
    // The words every failing check must show, worked out here through the same component.
    QTest::addColumn<WordsOf>("words");
    // Matched as a substring of the fix text of every failing row.
    QTest::addColumn<QString>("fix"); // what every failing check's fix must say

    // The right password; only the wrong-password row passes a different one.
    const QString password = QString::fromUtf8(TestDatabase::kPassword);
    // Builds the json arguments and puts the given address at index 2, the --url value, so only
    // Get URL is affected.
    const auto withUrl = [](std::function<QString(TestReportCommand &)> url) {
        return ArgumentsOf([url](TestReportCommand &test) {
            QStringList arguments = test.reportArguments(QStringLiteral("json"));
            arguments[2] = url(test);
            return arguments;
        });
    };
    // Same as withUrl but for index 6, the --odbc line, so only the database check changes.
    const auto withOdbc = [](std::function<QString(TestReportCommand &)> line) {
        return ArgumentsOf([line](TestReportCommand &test) {
            QStringList arguments = test.reportArguments(QStringLiteral("json"));
            arguments[6] = line(test);
            return arguments;
        });
    };
    // The unchanged arguments, for rows that break a plugin, the password or the environment
    // instead.
    const ArgumentsOf plain = [](TestReportCommand &test) {
        return test.reportArguments(QStringLiteral("json"));
    };

    // An address on the closed port, so the connection is refused at once.
    const auto refusedUrl = [](TestReportCommand &test) {
        return QStringLiteral("http://127.0.0.1:%1/").arg(test.m_refusedPort);
    };
    // With the address refused, only the url row fails; the page still loads from "/", since
    // --page is left as it was.
    QTest::newRow("refused address") << QStringList() << QStringList() << withUrl(refusedUrl) << password
                                     << QStringList{QStringLiteral("url")}
                                     << WordsOf(
                                            [refusedUrl](TestReportCommand &test, const ProgramCopy &) {
                                                // The expected words come from the transfer
                                                // component in this process, given the same address.
                                                return transferWords(refusedUrl(test));
                                            })
        << QStringLiteral("or correct the port in the address: nothing listens there.");
    // The HTTPS server's certificate is one the transfer component does not trust, so Get URL
    // fails on it.
    const auto untrusted = [](TestReportCommand &test) { return test.m_https->url("/"); };
    QTest::newRow("certificate not trusted") << QStringList() << QStringList() << withUrl(untrusted) << password
                                             << QStringList{QStringLiteral("url")}
                                             << WordsOf(
                                                    [untrusted](TestReportCommand &test, const ProgramCopy &) {
                                                        return transferWords(untrusted(test));
                                                    })
        << QStringLiteral("/usr/local/share/ca-certificates/ as a .crt file and run update-ca-certificates");
    // The fourth column is the password written to the file; the line stays right, so only the
    // server's refusal can fail the odbc row.
    QTest::newRow("wrong password") << QStringList() << QStringList() << plain << QStringLiteral("not the password")
                                    << QStringList{QStringLiteral("odbc")}
                                    << WordsOf(
                                           [](TestReportCommand &, const ProgramCopy &) {
                                               // The window's routine gets the same wrong password,
                                               // so its words are the ones the server's refusal
                                               // produces.
                                               return odbcWindowWords(odbcLine(), QStringLiteral("not the password"));
                                           })
        << QStringLiteral("Check the user and the password: the server refused them");
    // Same fields as odbcLine but on the mute server's port, so the connection is accepted and
    // never answered and the open must run out of time.
    const auto muteLine = [](TestReportCommand &test) {
        return QStringLiteral("%1;%2;;127.0.0.1;%3")
            .arg(QString::fromUtf8(TestDatabase::kDatabase), QString::fromUtf8(TestDatabase::kUser))
            .arg(test.m_muteDatabase.serverPort());
    };
    // Only the odbc row fails; its message is the timeout words the window's routine gives for the
    // same line.
    QTest::newRow("database server that never answers")
        << QStringList() << QStringList() << withOdbc(muteLine) << password << QStringList{QStringLiteral("odbc")}
        << WordsOf(
               [muteLine, password](TestReportCommand &test, const ProgramCopy &) {
                   return odbcWindowWords(muteLine(test), password);
               })
        << QStringLiteral("no firewall holds the connection: the server did not answer in time.");
    // Without the browser engine plugin the page check, the browser component and both windows
    // that hold a browser fail, and nothing else.
    QTest::newRow("browser engine missing")
        << QStringList{QStringLiteral("verify_webengine")} << QStringList() << plain << password
        << QStringList{QStringLiteral("page"), QStringLiteral("component/SHDocVwCtl.WebBrowser"),
                       QStringLiteral("forms/WebBrowser1"), QStringLiteral("forms/WebBrowser2")}
        << WordsOf(
               [](TestReportCommand &, const ProgramCopy &copy) {
                   // The registry is asked in this process with the copy's plugin folders, where
                   // the engine plugin is missing, so the words name what the program's registry
                   // will say.
                   return registryWords(QStringLiteral("SHDocVwCtl.WebBrowser"), copy.pluginDirectories());
               })
        << QStringLiteral("Reinstall the verify package (apt install --reinstall verify): its plugin verify_webengine.so is missing.");
    // Without the serial port plugin only the MSComm class and the window that uses it fail.
    QTest::newRow("component class missing")
        << QStringList{QStringLiteral("verify_serialport")} << QStringList() << plain << password
        << QStringList{QStringLiteral("component/MSCommLib.MSComm"), QStringLiteral("forms/frmParametrai")}
        << WordsOf(
               [](TestReportCommand &, const ProgramCopy &copy) {
                   return registryWords(QStringLiteral("MSCommLib.MSComm"), copy.pluginDirectories());
               })
        << QStringLiteral("Reinstall the verify package (apt install --reinstall verify): its plugin verify_serialport.so is missing.");
    // The engine's sandbox cannot run for root: without the setting that
    // turns it off, root's browser is refused, as in the window program.
    if (::geteuid() == 0) {
        // Added only when the tests run as root, since only then does the missing setting make the
        // engine refuse.
        QTest::newRow("root without the sandbox setting")
            << QStringList() << QStringList{QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")} << plain << password
            << QStringList{QStringLiteral("page"), QStringLiteral("component/SHDocVwCtl.WebBrowser"),
                           QStringLiteral("forms/WebBrowser1"), QStringLiteral("forms/WebBrowser2")}
            << WordsOf([](TestReportCommand &, const ProgramCopy &copy) {
                   // The current value is saved so the words can be worked out without the setting
                   // and the value put back afterwards for the cases that follow.
                   const QByteArray setting = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
                   qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
                   // Run while the variable is unset, matching the environment the program is
                   // given by this row.
                   const QString words = registryWords(QStringLiteral("SHDocVwCtl.WebBrowser"), copy.pluginDirectories());
                   qputenv("QTWEBENGINE_DISABLE_SANDBOX", setting);
                   return words;
               })
        << QStringLiteral("Run the report as a normal user, or set QTWEBENGINE_DISABLE_SANDBOX=1 for root.");
    }
}

// Each row builds its own ProgramCopy, runs it with its own arguments and password file, and then
// compares the set of failed rows and their words with the row's data.
void TestReportCommand::oneCheckFails()
{
    QFETCH(QStringList, leftOutPlugins);
    QFETCH(QStringList, unsetVariables);
    QFETCH(ArgumentsOf, arguments);
    QFETCH(QString, password);
    QFETCH(QStringList, failingChecks);
    QFETCH(WordsOf, words);
    QFETCH(QString, fix);

    // The copy lacks the row's plugins; with none left out, it is a plain copy of the program.
    const ProgramCopy copy(kProgram, kPluginDirectory, leftOutPlugins);
    QVERIFY2(copy.error().isEmpty(), qPrintable(copy.error()));
    // The password file goes last, after the row's arguments, which may have changed the --url or
    // --odbc value.
    const QStringList commandLine = arguments(*this)
        << QStringLiteral("--odbc-password-file") << writePasswordFile(password);
    // No standard input; the listed variables are removed for the child.
    const ReportRun run = reporttesting::runProgram(copy.program(), commandLine, {}, unsetVariables);
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    // 1 is the status of a run with failed checks; 0 means none failed and 2 is kept for usage
    // errors.
    QCOMPARE(run.exitStatus, 1);
    // Even the wrong password must not be echoed into the report.
    QVERIFY(!run.standardOutput.contains(password.toUtf8()));

    QString error;
    const QHash<QString, QJsonObject> checks = reporttesting::checksById(run.standardOutput, &error);
    QVERIFY2(!checks.isEmpty(), qPrintable(error));
    QSet<QString> failed;
    for (const QJsonObject &check : checks) {
        // The readiness rows say why in their own tests; here the menus' checks count.
        const QString id = check.value(QStringLiteral("id")).toString();
        // Readiness rows are left out of the set because they fail together with the rows they
        // depend on.
        if (check.value(QStringLiteral("status")).toString() == u"failed" && !id.startsWith(u"readiness/"))
            failed.insert(id);
    }
    // A set compare, so a row that fails without being listed fails this case just as a listed row
    // that passed would.
    QCOMPARE(failed, QSet<QString>(failingChecks.begin(), failingChecks.end()));

    // Worked out only now, after the run, from the same copy's plugin folders or the same address.
    const QString expected = words(*this, copy);
    for (const QString &id : failingChecks) {
        const QString message = checks.value(id).value(QStringLiteral("message")).toString();
        // A window fails with the description of the class it lacks, as the Forms message box shows it.
        QVERIFY2(message == expected || (id.startsWith(u"forms/") && message.contains(expected)),
                 qPrintable(id + QStringLiteral(": ") + message + QStringLiteral(" / expected: ") + expected));
        const QString given = checks.value(id).value(QStringLiteral("fix")).toString();
        // The fix only has to contain the row's words, which lets the report add text around them.
        QVERIFY2(given.contains(fix), qPrintable(id + QStringLiteral(": ") + message + QStringLiteral(" / fix: ") + given));
    }
}

// Get URL and Load URL judge an address by one rule: no answer fails, an
// HTTP error status warns (the server was reached and said no), and each
// gives the same fix for the same cause, in every format.
using AddressOf = std::function<QString(TestReportCommand &)>;
// Registered so a data column can hold the address function.
Q_DECLARE_METATYPE(AddressOf)

void TestReportCommand::fetchAndPageAgree_data()
{
    // A function, since the refused port and the server's address are known only after
    // initTestCase.
    QTest::addColumn<AddressOf>("address");
    QTest::addColumn<QString>("status");      // of both rows
    QTest::addColumn<QString>("fix");         // of both rows, exactly
    QTest::addColumn<QString>("urlSays");     // part of the Get URL message
    QTest::addColumn<QString>("pageSays");    // part of the Load URL message
    // An undefined value means the details must not carry a status at all, because no HTTP answer
    // came.
    QTest::addColumn<QJsonValue>("httpStatus"); // the details' status; undefined: none

    // The fix holds %1 for the refused port, which is filled in when the case runs, once
    // m_refusedPort is known.
    QTest::newRow("refused port")
        << AddressOf([](TestReportCommand &test) { return QStringLiteral("http://127.0.0.1:%1/").arg(test.m_refusedPort); })
        << QStringLiteral("failed") << QStringLiteral("Start the web server on 127.0.0.1 port %1, or correct the port in "
                                                      "the address: nothing listens there.")
        << QStringLiteral("connection refused") << QStringLiteral("Not loaded: net::ERR_CONNECTION_REFUSED")
        << QJsonValue(QJsonValue::Undefined);
    // The .invalid top-level name is reserved and never resolves, so the lookup fails without any
    // network.
    QTest::newRow("name that cannot resolve")
        << AddressOf([](TestReportCommand &) { return QStringLiteral("http://verify-report.invalid/"); })
        << QStringLiteral("failed")
        << QStringLiteral("Check the host name verify-report.invalid and the name servers in /etc/resolv.conf: "
                          "getent hosts verify-report.invalid must print an address.")
        << QStringLiteral("verify-report.invalid") << QStringLiteral("Not loaded: net::ERR_NAME_NOT_RESOLVED")
        << QJsonValue(QJsonValue::Undefined);
    // The server answers with a status, so both rows warn rather than fail, and both carry the
    // number 404.
    QTest::newRow("page not found")
        << AddressOf([](TestReportCommand &test) { return test.m_http.url("/missing"); }) << QStringLiteral("warning")
        << QStringLiteral("Correct the address: the server has no page there (HTTP 404).") << QStringLiteral("HTTP 404, ")
        << QStringLiteral("HTTP 404: ") << QJsonValue(404);
    QTest::newRow("server failing")
        << AddressOf([](TestReportCommand &test) { return test.m_http.url("/busy"); }) << QStringLiteral("warning")
        << QStringLiteral("Ask the server's administrator to look at its error log: the server failed to answer (HTTP 503).")
        << QStringLiteral("HTTP 503, ") << QStringLiteral("HTTP 503: ") << QJsonValue(503);
    // An empty fix here means a passed row must show none; the title in the page's own charset
    // proves the <meta> was honoured.
    QTest::newRow("charset only in <meta>")
        << AddressOf([](TestReportCommand &test) { return test.m_http.url("/meta"); }) << QStringLiteral("passed")
        << QString() << QStringLiteral("charset windows-1257 (from <meta>)")
        << QStringLiteral("Loaded: \u201C\u0104\u0161\u010D\u201D") << QJsonValue(200);
}

// One address goes through both --url and --page, and the report is read in json, table and junit;
// the rows must agree in status and fix in each format.
void TestReportCommand::fetchAndPageAgree()
{
    QFETCH(AddressOf, address);
    QFETCH(QString, status);
    QFETCH(QString, fix);
    QFETCH(QString, urlSays);
    QFETCH(QString, pageSays);
    QFETCH(QJsonValue, httpStatus);
    // Worked out once so that every format is run against the same address.
    const QString url = address(*this);
    // Only the refused-port row has a marker, for example giving "port 40123" when that was the
    // port found.
    if (fix.contains(u"%1"))
        fix = fix.arg(m_refusedPort);
    // No --odbc is passed, so no password is needed and only the two address checks and the local
    // checks run.
    const auto run = [&](const QString &format) {
        return reporttesting::runProgram(kProgram, {QStringLiteral("--report"), QStringLiteral("--url"), url,
                                                    QStringLiteral("--page"), url, QStringLiteral("--format"), format});
    };

    const ReportRun json = run(QStringLiteral("json"));
    QVERIFY2(json.error.isEmpty(), qPrintable(json.error));
    QString error;
    const QHash<QString, QJsonObject> checks = reporttesting::checksById(json.standardOutput, &error);
    QVERIFY2(!checks.isEmpty(), qPrintable(error));
    const QJsonObject root = QJsonDocument::fromJson(json.standardOutput).object();
    // The status in the JSON must match the process's exit status.
    QCOMPARE(json.exitStatus, root.value(QStringLiteral("exitStatus")).toInt());
    // Warnings still end with 0; only a failed row gives 1, since --strict is not passed here.
    QCOMPARE(json.exitStatus, status == u"failed" ? 1 : 0);
    // The same checks run for both rows, each with its own expected part of the message.
    for (const auto &[id, says] : {std::pair{QStringLiteral("url"), urlSays}, std::pair{QStringLiteral("page"), pageSays}}) {
        const QJsonObject check = checks.value(id);
        const QString message = check.value(QStringLiteral("message")).toString();
        QCOMPARE(check.value(QStringLiteral("status")).toString(), status);
        QCOMPARE(check.value(QStringLiteral("fix")).toString(), fix);
        QVERIFY2(message.contains(says), qPrintable(id + QStringLiteral(": ") + message));
        // The status as a number: in both rows where it warns, in Get URL's wherever a document came.
        if (id == u"url" || status != u"passed")
            QCOMPARE(check.value(QStringLiteral("details")).toObject().value(QStringLiteral("status")), httpStatus);
    }
    // The meta row must still report where Get URL found the charset.
    if (status == u"passed")
        QCOMPARE(checks.value(QStringLiteral("url")).value(QStringLiteral("details")).toObject().value(QStringLiteral("charset")),
                 QJsonValue(QStringLiteral("windows-1257 (from <meta>)")));
    // The summary counts the rows as they are.
    const QJsonObject summary = root.value(QStringLiteral("summary")).toObject();
    // The summary in the JSON is compared with the statuses actually counted from the rows.
    QHash<QString, int> counted;
    for (const QJsonObject &check : checks)
        ++counted[check.value(QStringLiteral("status")).toString()];
    // Each outcome is compared, missing ones counting as 0 on both sides.
    for (const QString &outcome : {QStringLiteral("passed"), QStringLiteral("warning"), QStringLiteral("failed"),
                                   QStringLiteral("skipped"), QStringLiteral("info")})
        QCOMPARE(summary.value(outcome).toInt(), counted.value(outcome));

    // The table: each row's outcome and its fix on the row's one line, and the summary's counts.
    const ReportRun table = run(QStringLiteral("table"));
    QCOMPARE(table.exitStatus, json.exitStatus);
    // The table is split into lines so that each check's row can be found as one line.
    const QStringList lines = QString::fromUtf8(table.standardOutput).split(u'\n');
    for (const QString &group : {QStringLiteral("Get URL "), QStringLiteral("Load URL ")}) {
        // The first line starting with the group's name is taken as that check's row.
        const auto row = std::find_if(lines.begin(), lines.end(), [&](const QString &line) { return line.startsWith(group); });
        QVERIFY2(row != lines.end(), table.standardOutput.constData());
        // The status stands between two-space gaps, as a column of the table.
        QVERIFY2(row->contains(QStringLiteral("  ") + status + QStringLiteral("  ")), qPrintable(*row));
        // A fix must end the line after an em dash; with no fix the line must not mention one at
        // all.
        QVERIFY2(fix.isEmpty() ? !row->contains(QStringLiteral("fix:")) : row->endsWith(QStringLiteral(" \u2014 fix: ") + fix),
                 qPrintable(*row));
    }
    // The warning word follows the count: 1 gives "1 warning", while 0 or 2 give "warnings"; for
    // 12, 1, 0 and 3 the line reads "12 passed, 1 warning, 0 failed, 3 skipped in ".
    const QString summaryLine = QStringLiteral("%1 passed, %2 %3, %4 failed, %5 skipped in ")
                                    .arg(counted.value(QStringLiteral("passed")))
                                    .arg(counted.value(QStringLiteral("warning")))
                                    .arg(counted.value(QStringLiteral("warning")) == 1 ? QStringLiteral("warning")
                                                                                      : QStringLiteral("warnings"))
                                    .arg(counted.value(QStringLiteral("failed")))
                                    .arg(counted.value(QStringLiteral("skipped")));
    QVERIFY2(table.standardOutput.contains(summaryLine.toUtf8()), table.standardOutput.constData());

    // JUnit: a failure carries its fix, a warning passes with message and fix in its output.
    const ReportRun junit = run(QStringLiteral("junit"));
    // JUnit must end with the same exit status as the JSON run.
    QCOMPARE(junit.exitStatus, json.exitStatus);
    QXmlStreamReader xml(junit.standardOutput);
    QHash<QString, QString> failureOf;
    QHash<QString, QString> outputOf;
    // The most recent testcase name; failure and system-out elements are filed under it, as they
    // are nested inside that case.
    QString testCase;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"testcase")
            testCase = xml.attributes().value(QLatin1String("name")).toString();
        else if (xml.name() == u"failure")
            failureOf.insert(testCase, xml.readElementText());
        else if (xml.name() == u"system-out")
            outputOf.insert(testCase, xml.readElementText());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    for (const QString &group : {QStringLiteral("Get URL: "), QStringLiteral("Load URL: ")}) {
        // JUnit names a case by its group and the address, for example "Get URL: " followed by the
        // url.
        const QString name = group + url;
        // The fix must stand on its own line, after a line end.
        const QString fixLine = QStringLiteral("\nfix: ") + fix;
        // A failure must carry the fix inside its failure element.
        if (status == u"failed") {
            QVERIFY2(failureOf.value(name).contains(fixLine), qPrintable(failureOf.value(name)));
        } else {
            QVERIFY(!failureOf.contains(name));
            const QString out = outputOf.value(name);
            // A warning passes in JUnit but must say "warning: " first and keep its fix in the
            // output; a passed row shows no fix.
            QVERIFY2(status == u"warning" ? out.startsWith(u"warning: ") && out.contains(fixLine) : !out.contains(u"fix:"),
                     qPrintable(out));
        }
    }
}

// A warning fails the run only under --strict; the JSON says what the exit status says.
void TestReportCommand::strictFailsOnWarnings_data()
{
    // Path of the address given to --url; --page always gets "/".
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<int>("exitStatus");
    // "/missing" answers 404, which warns but leaves the status at 0.
    QTest::newRow("warning") << QByteArray("/missing") << false << 0;
    QTest::newRow("warning under --strict") << QByteArray("/missing") << true << 1;
    // With no warning, --strict changes nothing.
    QTest::newRow("no warning under --strict") << QByteArray("/") << true << 0;
}

// Only Get URL varies, so a warning can come only from it.
void TestReportCommand::strictFailsOnWarnings()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, strict);
    QFETCH(int, exitStatus);
    QStringList arguments{QStringLiteral("--report"), QStringLiteral("--url"), m_http.url(path),
                          QStringLiteral("--page"), m_http.url("/"), QStringLiteral("--format"), QStringLiteral("json")};
    if (strict)
        arguments << QStringLiteral("--strict");
    const ReportRun run = reporttesting::runProgram(kProgram, arguments);
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QString error;
    // The report must still be readable JSON, whatever the status.
    QVERIFY2(!reporttesting::checksById(run.standardOutput, &error).isEmpty(), qPrintable(error));
    const QJsonObject root = QJsonDocument::fromJson(run.standardOutput).object();
    QCOMPARE(run.exitStatus, exitStatus);
    QCOMPARE(root.value(QStringLiteral("exitStatus")).toInt(), exitStatus);
    // The root's "passed" flag follows the exit status, so a warning under --strict gives false.
    QCOMPARE(root.value(QStringLiteral("passed")).toBool(), exitStatus == 0);
    // The JSON records whether --strict was given.
    QCOMPARE(root.value(QStringLiteral("strict")).toBool(), strict);
}

// At a terminal each of the first checks says when it starts, before the
// line that tells how it ended.
void TestReportCommand::progressShowsEachStartAtTheTerminal()
{
    // A pseudo-terminal pair: the program gets the terminal end as its standard error and the test
    // reads what it writes from the other end.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal.
    const int screen = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
    QVERIFY(screen >= 0);
    // Both ends are closed whenever the case returns, including when a QVERIFY returns early.
    const auto closeTerminal = qScopeGuard([&] {
        ::close(screen);
        ::close(terminal);
    });
    ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) | O_NONBLOCK);

    // Get URL is given the good page and Load URL the missing one, so the expected lines end in
    // "passed" and in a warning.
    const QString url = m_http.url("/");
    const QString page = m_http.url("/missing");
    QProcess process;
    // Only standard error goes to the terminal, so that is where the program's progress must
    // appear; standard output stays a pipe.
    process.setChildProcessModifier([screen] { ::dup2(screen, STDERR_FILENO); });
    // No --format, so the report uses its default format.
    process.start(kProgram, {QStringLiteral("--report"), QStringLiteral("--url"), url, QStringLiteral("--page"), page});
    QVERIFY(process.waitForStarted());
    // Read as it comes: the terminal holds only so much.
    QByteArray seen;
    // Because the master end does not block, read() returns -1 once nothing is waiting, which ends
    // the loop.
    const auto readTerminal = [&] {
        char buffer[4096];
        for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
            seen.append(buffer, got);
    };
    // Drained every 50 ms while the program runs, so it never waits on a full terminal buffer.
    while (!process.waitForFinished(50))
        readTerminal();
    // Takes what the program wrote just before it ended.
    readTerminal();
    // The page's 404 is only a warning, so the run still ends with 0.
    QCOMPARE(process.exitCode(), 0);

    // A terminal can turn each line end into a carriage return and a line end, so the carriage
    // returns are dropped before matching.
    const QString text = QString::fromUtf8(seen).remove(u'\r');
    const QStringList expected{QStringLiteral("verify: Get URL: %1: checking...").arg(url),
                               QStringLiteral("verify: Get URL: %1: passed").arg(url),
                               QStringLiteral("verify: Load URL: %1: checking...").arg(page),
                               QStringLiteral("verify: Load URL: %1: warning (HTTP 404: ").arg(page)};
    // Each line is searched for only after the end of the one before it, so "checking..." must
    // come before "passed" for each check.
    qsizetype from = 0;
    for (const QString &line : expected) {
        const qsizetype at = text.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line + QStringLiteral(" not after ") + text.left(from)));
        from = at + line.size();
    }
}

// The program finds its plugins in the build tree, beside a copy of it and
// where an installation puts them; a folder earlier in the lookup order
// wins over a later one, which here holds a broken HTTP client.
void TestReportCommand::pluginsFoundInEveryLayout_data()
{
    // Where ProgramCopy puts the program and its plugins.
    QTest::addColumn<ProgramCopy::Layout>("layout");
    // Folders looked in after the right one; a broken HTTP client is written into each of them.
    QTest::addColumn<QStringList>("laterFolders"); // relative to the program's folder
    // The build tree has no later folder to spoil.
    QTest::newRow("build tree") << ProgramCopy::Layout::BuildTree << QStringList();
    QTest::newRow("beside the program") << ProgramCopy::Layout::BesideProgram
                                        << QStringList{QStringLiteral("../plugins")};
    QTest::newRow("installed") << ProgramCopy::Layout::Installed
                               << QStringList{QStringLiteral("plugins"), QStringLiteral("../plugins")};
}

// The run must pass with every such folder holding a verify_curl.so that is not a library, which
// shows the earlier folder is the one used.
void TestReportCommand::pluginsFoundInEveryLayout()
{
    QFETCH(ProgramCopy::Layout, layout);
    QFETCH(QStringList, laterFolders);
    const ProgramCopy copy(kProgram, kPluginDirectory, {}, layout);
    QVERIFY2(copy.error().isEmpty(), qPrintable(copy.error()));
    // The later folders are taken relative to the folder of the copy's program.
    const QDir bin = QFileInfo(copy.program()).absoluteDir();
    for (const QString &folder : laterFolders) {
        QVERIFY(bin.mkpath(folder));
        QFile broken(bin.filePath(folder + QStringLiteral("/verify_curl.so")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
    }

    // The same full run as allChecksPass, with the password in a file.
    const ReportRun run = reporttesting::runProgram(
        copy.program(), reportArguments(QStringLiteral("json")) << QStringLiteral("--odbc-password-file")
                                                                 << writePasswordFile(QString::fromUtf8(TestDatabase::kPassword)));
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.exitStatus == 0, run.standardOutput.constData());
    QString error;
    const QHash<QString, QJsonObject> checks = reporttesting::checksById(run.standardOutput, &error);
    QVERIFY2(!checks.isEmpty(), qPrintable(error));
    // These rows need the HTTP client, the browser engine, the database and the serial port
    // plugin, so each lookup must have found the right file.
    for (const QString &id : {QStringLiteral("url"), QStringLiteral("page"), QStringLiteral("odbc"),
                              QStringLiteral("component/MSCommLib.MSComm")})
        QVERIFY2(checks.value(id).value(QStringLiteral("status")).toString() == u"passed", qPrintable(id));
}

// The HTTP client's plugin is there but libcurl is not: the component is
// made (it loads the plugin only for a transfer), and the fetch fails naming
// the library, with the installation's fix rather than the address's.
void TestReportCommand::aMissingHttpLibraryFailsTheFetchWithItsPackage()
{
    // A plain copy, so the plugin changed below belongs to this case alone.
    const ProgramCopy copy(kProgram, kPluginDirectory, {});
    QVERIFY2(copy.error().isEmpty(), qPrintable(copy.error()));
    QString plugin;
    // The first of the copy's folders that holds the HTTP client plugin is the one to change.
    for (const QString &folder : copy.pluginDirectories()) {
        if (plugin.isEmpty() && QFileInfo::exists(folder + QStringLiteral("/verify_curl.so")))
            plugin = folder + QStringLiteral("/verify_curl.so");
    }
    QVERIFY(!plugin.isEmpty());
    // The plugin is changed so that it depends on libcurx.so.4 instead of libcurl.so.4; an empty
    // result means the change was made.
    const QString error = testsupport::makePluginLackLibrary(plugin, "libcurl.so.4", "libcurx.so.4");
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const ReportRun run = reporttesting::runProgram(
        copy.program(), reportArguments(QStringLiteral("json")) << QStringLiteral("--odbc-password-file")
                                                                 << writePasswordFile(QString::fromUtf8(TestDatabase::kPassword)));
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    // The fetch fails, so the run ends with 1.
    QCOMPARE(run.exitStatus, 1);
    QString parseError;
    const QHash<QString, QJsonObject> checks = reporttesting::checksById(run.standardOutput, &parseError);
    QVERIFY2(!checks.isEmpty(), qPrintable(parseError));
    const QJsonObject url = checks.value(QStringLiteral("url"));
    QCOMPARE(url.value(QStringLiteral("status")).toString(), QStringLiteral("failed"));
    // The loader's own words must reach the message, naming the library it could not open.
    QVERIFY2(url.value(QStringLiteral("message")).toString().contains(u"libcurx.so.4: cannot open shared object file"),
             qPrintable(url.value(QStringLiteral("message")).toString()));
    // The fix names the library and how to find its package, not the address.
    QCOMPARE(url.value(QStringLiteral("fix")).toString(),
             QStringLiteral("Install the package that holds libcurx.so.4 (apt-file search libcurx.so.4 names it)."));
    // The Inet component is still made because the plugin is loaded only for a transfer, and the
    // rows that need no HTTP client still pass.
    for (const QString &id : {QStringLiteral("component/InetCtlsObjects.Inet"), QStringLiteral("page"),
                              QStringLiteral("odbc")})
        QVERIFY2(checks.value(id).value(QStringLiteral("status")).toString() == u"passed", qPrintable(id));
}

void TestReportCommand::usageErrors_data()
{
    // Each row passes a command line, optional standard input and whether standard input is
    // closed, plus the words the one error line must contain.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("inputClosed");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("/nonexistent/verify-password");
    // A valid database line with an empty password field, for the rows that only vary the password
    // source.
    const QStringList withDatabase{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;user;;host;3306")};
    const QStringList fromStdin = withDatabase + QStringList{QStringLiteral("--odbc-password-stdin")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--report"), QStringLiteral("--colour")}
                                    << QByteArray() << false << QStringLiteral("Unknown option 'colour'");
    QTest::newRow("database line without a separator")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("localhost")} << QByteArray()
        << false << QStringLiteral("--odbc needs the line");
    QTest::newRow("password in the database line")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;user;secret;host;3306")}
        << QByteArray() << false << QStringLiteral("--odbc takes no password");
    QTest::newRow("password file that does not exist")
        << withDatabase + QStringList{QStringLiteral("--odbc-password-file"), missing} << QByteArray() << false
        << QStringLiteral("cannot read the password file ") + missing + QStringLiteral(": No such file or directory");
    QTest::newRow("password file with no name")
        << withDatabase + QStringList{QStringLiteral("--odbc-password-file"), QString()} << QByteArray() << false
        << QStringLiteral("--odbc-password-file needs a file name");
    // /dev/zero never ends a line, so reading must stop at the 4096-byte limit.
    QTest::newRow("password file that never ends a line")
        << withDatabase + QStringList{QStringLiteral("--odbc-password-file"), QStringLiteral("/dev/zero")} << QByteArray()
        << false << QStringLiteral("the password file /dev/zero gave a first line longer than 4096 bytes");
    // Standard input that is open but holds nothing.
    QTest::newRow("password on an empty standard input")
        << fromStdin << QByteArray() << false << QStringLiteral("standard input gave no database password");
    // Unlike the row above, standard input is closed, not empty.
    QTest::newRow("password on a closed standard input")
        << fromStdin << QByteArray() << true << QStringLiteral("standard input is closed");
    // 64 KiB of one letter with no line end, well past the 4096-byte limit.
    QTest::newRow("password on standard input without a line end")
        << fromStdin << QByteArray(64 * 1024, 's') << false
        << QStringLiteral("standard input gave a first line longer than 4096 bytes");
    QTest::newRow("address the window would refuse")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--url"), QStringLiteral("ftp://127.0.0.1/")}
        << QByteArray() << false << QStringLiteral("--url needs an address with http:// or https://");
    QTest::newRow("output in a folder that does not exist")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--output"), QStringLiteral("/nonexistent/report.json")}
        << QByteArray() << false << QStringLiteral("cannot write /nonexistent/report.json: No such file or directory");
    // /tmp exists but is a folder, so opening it for writing fails.
    QTest::newRow("output that is a folder")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--output"), QStringLiteral("/tmp")} << QByteArray()
        << false << QStringLiteral("cannot write /tmp: Is a directory");
}

// Every usage error must end the program with status 2, one line on standard error and no check
// run at all.
void TestReportCommand::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(bool, inputClosed);
    QFETCH(QString, message);
    // Nothing may run: the address would be asked for if anything did.
    const QByteArray probe = "/never-asked";
    // The probe page is added to every row's arguments, so any check that ran would request it.
    arguments << QStringLiteral("--page") << m_http.url(probe);

    // sh -c sets $0 to the program and $@ to the arguments, and <&- closes standard input before
    // exec, which QProcess alone cannot do.
    const ReportRun run = inputClosed
        ? reporttesting::runProgram(QStringLiteral("/bin/sh"),
                                    QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" <&-"), kProgram}
                                        + arguments)
        : reporttesting::runProgram(kProgram, arguments, input);
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    // 2 is the status for a command line that cannot run.
    QCOMPARE(run.exitStatus, 2);
    QVERIFY(run.standardOutput.isEmpty());
    // Exactly one line: the one error message.
    QCOMPARE(run.standardError.count('\n'), 1);
    QVERIFY2(run.standardError.startsWith("verify: ") && run.standardError.contains(message.toUtf8()),
             run.standardError.constData());
    // The password from the database line must not be echoed back in the error.
    QVERIFY(!run.standardError.contains("secret"));
    // The server never saw the probe, so no check started.
    QCOMPARE(m_http.requestCount(probe), 0);
}

// Output targets that only a shell gives: a stream the shell opened for
// appending, a name whose bytes are no valid text; and the device that
// root's report once replaced.
void TestReportCommand::outputThroughTheShell_data()
{
    // The command runs with sh -c inside the folder.
    QTest::addColumn<QString>("command"); // "$0" the program, "$@" the report's arguments, in an empty folder
    // An empty name means the folder must stay empty.
    QTest::addColumn<QByteArray>("file");   // where the report ends up; empty: nowhere in the folder
    QTest::addColumn<QByteArray>("before"); // what the file held before, and still holds at its start

    // The shell opens verify.log for appending and writing to /dev/stdout goes through that
    // stream, so the report must follow the old line instead of replacing it.
    QTest::newRow("standard output appended to a log")
        << QStringLiteral("printf 'yesterday\\n' > verify.log && \"$0\" \"$@\" --output /dev/stdout >> verify.log")
        << QByteArray("verify.log") << QByteArray("yesterday\n");
    // The octal escapes make a file name that is not valid UTF-8, and the program must still
    // create that exact name.
    QTest::newRow("file name that is no valid UTF-8")
        << QStringLiteral("\"$0\" \"$@\" --output \"$(printf 'ataskaita-\\340\\377.json')\"")
        << QByteArray("ataskaita-\xE0\xFF.json") << QByteArray();
    // After the report, test -c checks that /dev/null is still a character device; if it is not,
    // the script's status is not 0.
    QTest::newRow("the null device, as root, stays the device")
        << QStringLiteral("\"$0\" \"$@\" --output /dev/null && test -c /dev/null") << QByteArray() << QByteArray();
}

// Every row runs the JSON report through a shell in an empty folder, then checks what the folder
// holds.
void TestReportCommand::outputThroughTheShell()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, before);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder is quoted so the cd keeps working when its path has spaces.
    const QString script = QStringLiteral("cd '%1' && %2").arg(folder.path(), command);
    // The program's path becomes $0 and the report's arguments follow as $@.
    const ReportRun run = reporttesting::runProgram(
        QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), script, kProgram}
                                       << QStringLiteral("--report") << QStringLiteral("--url") << m_http.url("/")
                                       << QStringLiteral("--page") << m_http.url("/") << QStringLiteral("--format")
                                       << QStringLiteral("json"));
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.exitStatus == 0, run.standardError.constData());
    // Every row sends the report elsewhere, so nothing may reach the captured output.
    QVERIFY(run.standardOutput.isEmpty());

    // Names are compared as bytes, because one row's name is not valid text.
    const QByteArray where = QFile::encodeName(folder.path());
    // The folder must hold exactly the expected file, or nothing.
    QCOMPARE(reporttesting::namesIn(where), file.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{file});
    if (file.isEmpty())
        return;
    const QByteArray path = where + '/' + file;
    const QByteArray text = reporttesting::contentOf(path);
    ::unlink(path.constData()); // a name QTemporaryDir could not remove
    // Anything that was in the file before must still be at its start.
    QVERIFY2(text.startsWith(before), text.left(200).constData());
    QString error;
    // What follows the earlier content must be a whole readable report.
    QVERIFY2(!reporttesting::checksById(text.mid(before.size()), &error).isEmpty(), qPrintable(error));
}

// What a server and a page say, however hostile, reaches each format as
// text its readers take: a lone surrogate in the page's title, control
// characters, the end of a CDATA section, an unknown charset.
void TestReportCommand::hostileTextsInEveryFormat_data()
{
    // The same hostile page, read back in each of the three formats.
    QTest::addColumn<QString>("format");
    QTest::newRow("json") << QStringLiteral("json");
    QTest::newRow("junit") << QStringLiteral("junit");
    QTest::newRow("table") << QStringLiteral("table");
}

// The page's title is set by a script, so the lone surrogate comes from the browser engine, and
// its header names a charset no one knows.
void TestReportCommand::hostileTextsInEveryFormat()
{
    QFETCH(QString, format);
    // The charset name holds an escape character that starts a terminal colour sequence, followed
    // by the end of a CDATA section.
    const QByteArray charset = "x-\x1B[31m]]>";
    m_http.setResponse("/hostile", LoopbackHttpServer::document(
                                       "<html><head><script>document.title = '\\u0104\\u017Euolas \\uD800 ]]>';</script>"
                                       "</head><body>Sveiki</body></html>",
                                       "text/html; charset=" + charset));
    // Both checks fetch the same page, so Get URL sees the charset and Load URL sees the title.
    const ReportRun run = reporttesting::runProgram(
        kProgram, {QStringLiteral("--report"), QStringLiteral("--url"), m_http.url("/hostile"), QStringLiteral("--page"),
                   m_http.url("/hostile"), QStringLiteral("--format"), format});
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.exitStatus == 0, run.standardError.constData());
    // Whatever the format, the bytes written must be valid UTF-8.
    QVERIFY(QByteArrayView(run.standardOutput).isValidUtf8());

    // The charset is shown as it came; the program falls back to utf-8.
    const QString declared = QStringLiteral("utf-8 (the declared %1 is unknown)").arg(QString::fromLatin1(charset));
    // The lone surrogate must reach each format as U+FFFD.
    const QString title = QStringLiteral("Ąžuolas \uFFFD ]]>");
    if (format == u"json") {
        // The JSON must also be accepted by Python's own parser; an empty result is taken to mean
        // the tool accepted it.
        const QString python = reporttesting::refusedBy(QStringLiteral("python3"),
                                                        {QStringLiteral("-m"), QStringLiteral("json.tool")}, run.standardOutput);
        QVERIFY2(python.isEmpty(), qPrintable(python));
        QString error;
        const QHash<QString, QJsonObject> checks = reporttesting::checksById(run.standardOutput, &error);
        QVERIFY2(!checks.isEmpty(), qPrintable(error));
        const auto detail = [&](const QString &id, const QString &key) {
            return checks.value(id).value(QStringLiteral("details")).toObject().value(key).toString();
        };
        QCOMPARE(detail(QStringLiteral("url"), QStringLiteral("charset")), declared);
        QCOMPARE(detail(QStringLiteral("page"), QStringLiteral("title")), title);
    } else if (format == u"junit") {
        // xmllint reads the document from standard input, given as "-", and an empty result means
        // it accepted it.
        const QString xmllint = reporttesting::refusedBy(QStringLiteral("xmllint"),
                                                         {QStringLiteral("--noout"), QStringLiteral("-")}, run.standardOutput);
        QVERIFY2(xmllint.isEmpty(), qPrintable(xmllint));
        QXmlStreamReader xml(run.standardOutput);
        QStringList out;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"system-out")
                out << xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // What XML cannot carry (the escape character) is left out.
        QVERIFY2(out.join(u'\n').contains(QStringLiteral("title: Ąžuolas \uFFFD ]]>")), qPrintable(out.join(u'\n')));
        // The escape byte is removed, leaving "[31m" in place.
        QVERIFY2(out.join(u'\n').contains(QStringLiteral("utf-8 (the declared x-[31m]]> is unknown)")),
                 qPrintable(out.join(u'\n')));
    } else {
        // No raw escape byte may reach a terminal through the table.
        QVERIFY(!run.standardOutput.contains('\x1B'));
        const QString table = QString::fromUtf8(run.standardOutput);
        QVERIFY2(table.contains(QStringLiteral("Loaded: \u201CĄžuolas \uFFFD ]]>\u201D")), qPrintable(table));
        // In the table the escape character is written out as the four characters \x1B.
        QVERIFY2(table.contains(QStringLiteral("utf-8 (the declared x-\\x1B[31m]]> is unknown)")), qPrintable(table));
    }
}

// The password prompt at a terminal hides the typing; a signal that ends
// the program there leaves the terminal showing it again.
void TestReportCommand::hiddenPromptShowsTypingAgain_data()
{
    // Each row sends one signal while the prompt waits.
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl-C") << SIGINT;
    QTest::newRow("termination") << SIGTERM;
    QTest::newRow("hang-up") << SIGHUP;
}

// The program asks for the password at a terminal and is then ended by a signal before anything is
// typed.
void TestReportCommand::hiddenPromptShowsTypingAgain()
{
    QFETCH(int, signal);
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    // The terminal end that becomes the program's standard input.
    const int typing = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
    QVERIFY(typing >= 0);
    const auto closeTerminal = qScopeGuard([&] {
        ::close(typing);
        ::close(terminal);
    });
    // Reads the ECHO flag, which is on while typing is shown.
    const auto echoes = [&] {
        termios settings{};
        ::tcgetattr(typing, &settings);
        return (settings.c_lflag & ECHO) != 0;
    };
    // The terminal must show typing before the program starts, or the final check would prove
    // nothing.
    QVERIFY(echoes());

    QProcess process;
    // The prompt is read from standard error, the read channel chosen above.
    process.setReadChannel(QProcess::StandardError); // where the prompt goes
    // The terminal takes the place of standard input, which makes the program prompt for the
    // password.
    process.setChildProcessModifier([typing] { ::dup2(typing, STDIN_FILENO); });
    // The page is the probe that must never be fetched, since the program is ended while it waits
    // for the password.
    process.start(kProgram, {QStringLiteral("--report"), QStringLiteral("--odbc"), odbcLine(),
                             QStringLiteral("--odbc-password-stdin"), QStringLiteral("--page"), m_http.url("/never-asked")});
    QVERIFY(process.waitForStarted());
    QByteArray prompt;
    // Reads until the prompt appears or ten seconds pass with nothing new.
    while (!prompt.contains("Database password: ") && process.waitForReadyRead(10'000))
        prompt += process.readAllStandardError();
    QVERIFY2(prompt.contains("Database password: "), prompt.constData());
    // While the prompt waits, typing must be hidden.
    QVERIFY(!echoes());

    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(10'000));
    // Ending as a crash shows the signal, not a normal exit, ended the program.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit); // ended by the signal, as without the prompt
    // Typing must be shown again after the program has ended.
    QVERIFY(echoes());
    // No check ran before the signal.
    QCOMPARE(m_http.requestCount("/never-asked"), 0);
}

void TestReportCommand::helpAndVersionNeedNoDisplay()
{
    // Version and help must exit at once with 0 and write only to standard output.
    const ReportRun version = reporttesting::runProgram(kProgram, {QStringLiteral("--version")});
    QCOMPARE(version.exitStatus, 0);
    // Exactly one line: the name "verify", the version from the build, and a line end.
    QCOMPARE(version.standardOutput, QByteArray("verify " VERIFY_VERSION "\n"));
    const ReportRun help = reporttesting::runProgram(kProgram, {QStringLiteral("--help")});
    QCOMPARE(help.exitStatus, 0);
    // Every option the cases use must appear in the help.
    for (const char *option : {"--report", "--url", "--page", "--odbc", "--odbc-password-file", "--odbc-password-stdin",
                               "--format", "--output", "--strict"})
        QVERIFY2(help.standardOutput.contains(option), option);
}

int main(int argc, char *argv[])
{
    application::prepareApplication(); // the browser is created here too, for its words
    // A QApplication is needed for the widgets the registry lookups create in this process.
    QApplication application(argc, argv);
    // qExec runs the private slots in the order declared, each _data slot feeding its case, with
    // initTestCase first.
    TestReportCommand test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportcommand.moc"
