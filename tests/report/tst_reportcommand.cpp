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
#include "shell/Application.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestCertificate.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

#include <unistd.h>

using testsupport::ProgramCopy;
using reporttesting::ReportRun;
using testsupport::LoopbackHttpServer;
using testsupport::TestDatabase;

namespace {

const QString kProgram = QStringLiteral(VERIFY_PROGRAM);
const QString kPluginDirectory = QStringLiteral(VERIFY_PLUGIN_DIRECTORY);
const QByteArray kPage = "<html><head><title>Korvel</title></head><body>Sveiki</body></html>";

// The database line as the report takes it: the password field empty.
QString odbcLine()
{
    return QStringLiteral("%1;%2;;%3;%4")
        .arg(QString::fromUtf8(TestDatabase::kDatabase), QString::fromUtf8(TestDatabase::kUser),
             QString::fromUtf8(TestDatabase::kHost))
        .arg(TestDatabase::port());
}

// What the Check ODBC window shows for the line and password: its own routine, run here.
QString odbcWindowWords(const QString &line, const QString &password)
{
    checks::OdbcParameters parameters = checks::splitOdbcParameters(line);
    parameters.password = password;
    std::unique_ptr<platform::AdoConnection> connection;
    const platform::Status opened = checks::openOdbcConnection(connection, parameters);
    return opened ? QStringLiteral("Connected") : opened.description();
}

// What the internet transfer component says of the address.
QString transferWords(const QString &address)
{
    auto created = platform::InternetTransfer::create();
    if (!created)
        return created.description();
    const std::unique_ptr<platform::InternetTransfer> transfer(created.value());
    const platform::Result<QString> document = transfer->openUrl(address);
    return document ? QStringLiteral("fetched") : document.description();
}

// What the registry says of the class where the plugins are those of the folders.
QString registryWords(const QString &classId, const QStringList &pluginDirectories)
{
    platform::setPluginDirectories(pluginDirectories);
    QWidget holder;
    const platform::Result<QObject *> created = platform::ComponentRegistry::standard().create(classId, &holder);
    platform::setPluginDirectories({});
    return created ? QStringLiteral("created") : created.description();
}

QByteArray passwordFileText(const QString &password)
{
    return password.toUtf8() + '\n';
}

} // namespace

class TestReportCommand;
// A case's command line, and the words its failing checks must show.
using ArgumentsOf = std::function<QStringList(TestReportCommand &)>;
using WordsOf = std::function<QString(TestReportCommand &, const ProgramCopy &)>;
Q_DECLARE_METATYPE(ArgumentsOf)
Q_DECLARE_METATYPE(WordsOf)
Q_DECLARE_METATYPE(ProgramCopy::Layout)

class TestReportCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void allChecksPass_data();
    void allChecksPass();
    void oneCheckFails_data();
    void oneCheckFails();
    void pluginsFoundInEveryLayout_data();
    void pluginsFoundInEveryLayout();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersionNeedNoDisplay();

private:
    QString writePasswordFile(const QString &password);
    QStringList reportArguments(const QString &format) const;

    LoopbackHttpServer m_http;
    testsupport::TestCertificate m_certificate;
    std::unique_ptr<LoopbackHttpServer> m_https;
    QTcpServer m_muteDatabase; // accepts connections (the kernel does) and never answers
    QTcpServer m_closedPort;   // only to find a port where nothing listens
    quint16 m_refusedPort = 0;
    std::vector<std::unique_ptr<QTemporaryFile>> m_passwordFiles;
};

void TestReportCommand::initTestCase()
{
    QVERIFY2(TestDatabase::port() > 0, "the test MariaDB server is not running");
    QVERIFY2(m_certificate.isValid(), qPrintable(m_certificate.errorText()));
    m_https = std::make_unique<LoopbackHttpServer>(&m_certificate);
    m_http.setResponse("/", LoopbackHttpServer::document(kPage, "text/html; charset=windows-1257"));
    m_https->setResponse("/", LoopbackHttpServer::document(kPage, "text/html"));
    QVERIFY(m_muteDatabase.listen(QHostAddress::LocalHost));
    QVERIFY(m_closedPort.listen(QHostAddress::LocalHost));
    m_refusedPort = m_closedPort.serverPort();
    m_closedPort.close();
}

QString TestReportCommand::writePasswordFile(const QString &password)
{
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        return {};
    file->write(passwordFileText(password));
    file->close();
    m_passwordFiles.push_back(std::move(file));
    return m_passwordFiles.back()->fileName();
}

// Every check on loopback, the database one included.
QStringList TestReportCommand::reportArguments(const QString &format) const
{
    return {QStringLiteral("--report"), QStringLiteral("--url"), m_http.url("/"), QStringLiteral("--page"),
            m_http.url("/"), QStringLiteral("--odbc"), odbcLine(), QStringLiteral("--format"), format};
}

void TestReportCommand::allChecksPass_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("passwordOnStdin");
    QTest::addColumn<bool>("toFile");
    QTest::newRow("json, password in a file") << QStringLiteral("json") << false << false;
    QTest::newRow("junit, password on standard input") << QStringLiteral("junit") << true << false;
    QTest::newRow("table, password in a file") << QStringLiteral("table") << false << false;
    QTest::newRow("table, password on standard input") << QStringLiteral("table") << true << false;
    QTest::newRow("json into a file") << QStringLiteral("json") << false << true;
}

void TestReportCommand::allChecksPass()
{
    QFETCH(QString, format);
    QFETCH(bool, passwordOnStdin);
    QFETCH(bool, toFile);
    const QString password = QString::fromUtf8(TestDatabase::kPassword);
    QStringList arguments = reportArguments(format);
    QTemporaryDir outputDirectory;
    const QString outputFile = outputDirectory.filePath(QStringLiteral("report.out"));
    if (toFile)
        arguments << QStringLiteral("--output") << outputFile;
    if (passwordOnStdin)
        arguments << QStringLiteral("--odbc-password-stdin");
    else
        arguments << QStringLiteral("--odbc-password-file") << writePasswordFile(password);

    ReportRun run = reporttesting::runProgram(kProgram, arguments,
                                              passwordOnStdin ? passwordFileText(password) : QByteArray());
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.exitStatus == 0, run.standardOutput.constData());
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
    QVERIFY(!run.commandLine.isEmpty());
    QVERIFY(!run.commandLine.contains(secret));

    if (format == u"json") {
        QString error;
        const QHash<QString, QJsonObject> checks = reporttesting::checksById(run.standardOutput, &error);
        QVERIFY2(!checks.isEmpty(), qPrintable(error));
        const QJsonObject root = QJsonDocument::fromJson(run.standardOutput).object();
        QCOMPARE(root.value(QStringLiteral("schema")).toString(), QStringLiteral("lt.korvel.verify.report/1"));
        QCOMPARE(root.value(QStringLiteral("exitStatus")).toInt(), 0);
        QCOMPARE(checks.value(QStringLiteral("url")).value(QStringLiteral("status")).toString(), QStringLiteral("passed"));
        const QJsonObject urlDetails = checks.value(QStringLiteral("url")).value(QStringLiteral("details")).toObject();
        QCOMPARE(urlDetails.value(QStringLiteral("status")).toString(), QStringLiteral("200"));
        QCOMPARE(urlDetails.value(QStringLiteral("bytes")).toString(), QString::number(kPage.size()));
        QCOMPARE(urlDetails.value(QStringLiteral("charset")).toString(), QStringLiteral("windows-1257"));
        QCOMPARE(checks.value(QStringLiteral("page")).value(QStringLiteral("status")).toString(), QStringLiteral("passed"));
        QCOMPARE(checks.value(QStringLiteral("odbc")).value(QStringLiteral("message")).toString(), QStringLiteral("Connected"));
        QCOMPARE(checks.value(QStringLiteral("forms/frmPrekDesc")).value(QStringLiteral("status")).toString(),
                 QStringLiteral("passed"));
        QCOMPARE(checks.value(QStringLiteral("component/SHDocVwCtl.WebBrowser")).value(QStringLiteral("status")).toString(),
                 QStringLiteral("passed"));
        QVERIFY(checks.contains(QStringLiteral("environment/qt")));
        const QString driver = checks.value(QStringLiteral("environment/odbc/driver")).value(QStringLiteral("message")).toString();
        QVERIFY2(driver.contains(QStringLiteral("maodbc")), qPrintable(driver));
        for (const QJsonObject &check : checks)
            QVERIFY2(check.value(QStringLiteral("status")).toString() != u"failed",
                     qPrintable(check.value(QStringLiteral("id")).toString()));
    } else if (format == u"junit") {
        // The elements and attributes that JUnit readers require.
        QXmlStreamReader xml(run.standardOutput);
        int suites = 0;
        int cases = 0;
        int failures = 0;
        bool rootSeen = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"testsuites") {
                rootSeen = true;
                QCOMPARE(xml.attributes().value(QLatin1String("failures")).toString(), QStringLiteral("0"));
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
        QVERIFY(suites >= 5);
        QVERIFY(cases >= 20);
        QCOMPARE(failures, 0);
    } else {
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
    QTest::addColumn<QStringList>("leftOutPlugins");
    QTest::addColumn<QStringList>("unsetVariables");
    QTest::addColumn<ArgumentsOf>("arguments");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("failingChecks");
    // The words every failing check must show, worked out here through the same component.
    QTest::addColumn<WordsOf>("words");

    const QString password = QString::fromUtf8(TestDatabase::kPassword);
    const auto withUrl = [](std::function<QString(TestReportCommand &)> url) {
        return ArgumentsOf([url](TestReportCommand &test) {
            QStringList arguments = test.reportArguments(QStringLiteral("json"));
            arguments[2] = url(test);
            return arguments;
        });
    };
    const auto withOdbc = [](std::function<QString(TestReportCommand &)> line) {
        return ArgumentsOf([line](TestReportCommand &test) {
            QStringList arguments = test.reportArguments(QStringLiteral("json"));
            arguments[6] = line(test);
            return arguments;
        });
    };
    const ArgumentsOf plain = [](TestReportCommand &test) {
        return test.reportArguments(QStringLiteral("json"));
    };

    const auto refusedUrl = [](TestReportCommand &test) {
        return QStringLiteral("http://127.0.0.1:%1/").arg(test.m_refusedPort);
    };
    QTest::newRow("refused address") << QStringList() << QStringList() << withUrl(refusedUrl) << password
                                     << QStringList{QStringLiteral("url")}
                                     << WordsOf(
                                            [refusedUrl](TestReportCommand &test, const ProgramCopy &) {
                                                return transferWords(refusedUrl(test));
                                            });
    const auto untrusted = [](TestReportCommand &test) { return test.m_https->url("/"); };
    QTest::newRow("certificate not trusted") << QStringList() << QStringList() << withUrl(untrusted) << password
                                             << QStringList{QStringLiteral("url")}
                                             << WordsOf(
                                                    [untrusted](TestReportCommand &test, const ProgramCopy &) {
                                                        return transferWords(untrusted(test));
                                                    });
    QTest::newRow("wrong password") << QStringList() << QStringList() << plain << QStringLiteral("not the password")
                                    << QStringList{QStringLiteral("odbc")}
                                    << WordsOf(
                                           [](TestReportCommand &, const ProgramCopy &) {
                                               return odbcWindowWords(odbcLine(), QStringLiteral("not the password"));
                                           });
    const auto muteLine = [](TestReportCommand &test) {
        return QStringLiteral("%1;%2;;127.0.0.1;%3")
            .arg(QString::fromUtf8(TestDatabase::kDatabase), QString::fromUtf8(TestDatabase::kUser))
            .arg(test.m_muteDatabase.serverPort());
    };
    QTest::newRow("database server that never answers")
        << QStringList() << QStringList() << withOdbc(muteLine) << password << QStringList{QStringLiteral("odbc")}
        << WordsOf(
               [muteLine, password](TestReportCommand &test, const ProgramCopy &) {
                   return odbcWindowWords(muteLine(test), password);
               });
    QTest::newRow("browser engine missing")
        << QStringList{QStringLiteral("verify_webengine")} << QStringList() << plain << password
        << QStringList{QStringLiteral("page"), QStringLiteral("component/SHDocVwCtl.WebBrowser"),
                       QStringLiteral("forms/WebBrowser1"), QStringLiteral("forms/WebBrowser2")}
        << WordsOf(
               [](TestReportCommand &, const ProgramCopy &copy) {
                   return registryWords(QStringLiteral("SHDocVwCtl.WebBrowser"), copy.pluginDirectories());
               });
    QTest::newRow("component class missing")
        << QStringList{QStringLiteral("verify_serialport")} << QStringList() << plain << password
        << QStringList{QStringLiteral("component/MSCommLib.MSComm"), QStringLiteral("forms/frmParametrai")}
        << WordsOf(
               [](TestReportCommand &, const ProgramCopy &copy) {
                   return registryWords(QStringLiteral("MSCommLib.MSComm"), copy.pluginDirectories());
               });
    // The engine's sandbox cannot run for root: without the setting that
    // turns it off, root's browser is refused, as in the window program.
    if (::geteuid() == 0) {
        QTest::newRow("root without the sandbox setting")
            << QStringList() << QStringList{QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")} << plain << password
            << QStringList{QStringLiteral("page"), QStringLiteral("component/SHDocVwCtl.WebBrowser"),
                           QStringLiteral("forms/WebBrowser1"), QStringLiteral("forms/WebBrowser2")}
            << WordsOf([](TestReportCommand &, const ProgramCopy &copy) {
                   const QByteArray setting = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
                   qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
                   const QString words = registryWords(QStringLiteral("SHDocVwCtl.WebBrowser"), copy.pluginDirectories());
                   qputenv("QTWEBENGINE_DISABLE_SANDBOX", setting);
                   return words;
               });
    }
}

void TestReportCommand::oneCheckFails()
{
    QFETCH(QStringList, leftOutPlugins);
    QFETCH(QStringList, unsetVariables);
    QFETCH(ArgumentsOf, arguments);
    QFETCH(QString, password);
    QFETCH(QStringList, failingChecks);
    QFETCH(WordsOf, words);

    const ProgramCopy copy(kProgram, kPluginDirectory, leftOutPlugins);
    QVERIFY2(copy.error().isEmpty(), qPrintable(copy.error()));
    const QStringList commandLine = arguments(*this)
        << QStringLiteral("--odbc-password-file") << writePasswordFile(password);
    const ReportRun run = reporttesting::runProgram(copy.program(), commandLine, {}, unsetVariables);
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QCOMPARE(run.exitStatus, 1);
    QVERIFY(!run.standardOutput.contains(password.toUtf8()));

    QString error;
    const QHash<QString, QJsonObject> checks = reporttesting::checksById(run.standardOutput, &error);
    QVERIFY2(!checks.isEmpty(), qPrintable(error));
    QSet<QString> failed;
    for (const QJsonObject &check : checks) {
        if (check.value(QStringLiteral("status")).toString() == u"failed")
            failed.insert(check.value(QStringLiteral("id")).toString());
    }
    QCOMPARE(failed, QSet<QString>(failingChecks.begin(), failingChecks.end()));

    const QString expected = words(*this, copy);
    for (const QString &id : failingChecks) {
        const QString message = checks.value(id).value(QStringLiteral("message")).toString();
        // A window fails with the description of the class it lacks, as the Forms message box shows it.
        QVERIFY2(message == expected || (id.startsWith(u"forms/") && message.contains(expected)),
                 qPrintable(id + QStringLiteral(": ") + message + QStringLiteral(" / expected: ") + expected));
    }
}

// The program finds its plugins in the build tree, beside a copy of it and
// where an installation puts them; a folder earlier in the lookup order
// wins over a later one, which here holds a broken HTTP client.
void TestReportCommand::pluginsFoundInEveryLayout_data()
{
    QTest::addColumn<ProgramCopy::Layout>("layout");
    QTest::addColumn<QStringList>("laterFolders"); // relative to the program's folder
    QTest::newRow("build tree") << ProgramCopy::Layout::BuildTree << QStringList();
    QTest::newRow("beside the program") << ProgramCopy::Layout::BesideProgram
                                        << QStringList{QStringLiteral("../plugins")};
    QTest::newRow("installed") << ProgramCopy::Layout::Installed
                               << QStringList{QStringLiteral("plugins"), QStringLiteral("../plugins")};
}

void TestReportCommand::pluginsFoundInEveryLayout()
{
    QFETCH(ProgramCopy::Layout, layout);
    QFETCH(QStringList, laterFolders);
    const ProgramCopy copy(kProgram, kPluginDirectory, {}, layout);
    QVERIFY2(copy.error().isEmpty(), qPrintable(copy.error()));
    const QDir bin = QFileInfo(copy.program()).absoluteDir();
    for (const QString &folder : laterFolders) {
        QVERIFY(bin.mkpath(folder));
        QFile broken(bin.filePath(folder + QStringLiteral("/verify_curl.so")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
    }

    const ReportRun run = reporttesting::runProgram(
        copy.program(), reportArguments(QStringLiteral("json")) << QStringLiteral("--odbc-password-file")
                                                                 << writePasswordFile(QString::fromUtf8(TestDatabase::kPassword)));
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.exitStatus == 0, run.standardOutput.constData());
    QString error;
    const QHash<QString, QJsonObject> checks = reporttesting::checksById(run.standardOutput, &error);
    QVERIFY2(!checks.isEmpty(), qPrintable(error));
    for (const QString &id : {QStringLiteral("url"), QStringLiteral("page"), QStringLiteral("odbc"),
                              QStringLiteral("component/MSCommLib.MSComm")})
        QVERIFY2(checks.value(id).value(QStringLiteral("status")).toString() == u"passed", qPrintable(id));
}

void TestReportCommand::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("/nonexistent/verify-password");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--report"), QStringLiteral("--colour")}
                                    << QStringLiteral("Unknown option 'colour'");
    QTest::newRow("database line without a separator")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("localhost")}
        << QStringLiteral("--odbc needs the line");
    QTest::newRow("password in the database line")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;user;secret;host;3306")}
        << QStringLiteral("--odbc takes no password");
    QTest::newRow("password file that does not exist")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--odbc"), QStringLiteral("db;user;;host;3306"),
                       QStringLiteral("--odbc-password-file"), missing}
        << QStringLiteral("cannot read the password file ") + missing;
    QTest::newRow("address the window would refuse")
        << QStringList{QStringLiteral("--report"), QStringLiteral("--url"), QStringLiteral("ftp://127.0.0.1/")}
        << QStringLiteral("--url needs an address with http:// or https://");
}

void TestReportCommand::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Nothing may run: the address would be asked for if anything did.
    const QByteArray probe = "/never-asked";
    arguments << QStringLiteral("--page") << m_http.url(probe);

    const ReportRun run = reporttesting::runProgram(kProgram, arguments);
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QCOMPARE(run.exitStatus, 2);
    QVERIFY(run.standardOutput.isEmpty());
    QCOMPARE(run.standardError.count('\n'), 1);
    QVERIFY2(run.standardError.startsWith("verify: ") && run.standardError.contains(message.toUtf8()),
             run.standardError.constData());
    QVERIFY(!run.standardError.contains("secret"));
    QCOMPARE(m_http.requestCount(probe), 0);
}

void TestReportCommand::helpAndVersionNeedNoDisplay()
{
    const ReportRun version = reporttesting::runProgram(kProgram, {QStringLiteral("--version")});
    QCOMPARE(version.exitStatus, 0);
    QCOMPARE(version.standardOutput, QByteArray("verify 1.03\n"));
    const ReportRun help = reporttesting::runProgram(kProgram, {QStringLiteral("--help")});
    QCOMPARE(help.exitStatus, 0);
    for (const char *option : {"--report", "--url", "--page", "--odbc", "--odbc-password-file", "--odbc-password-stdin",
                               "--format", "--output"})
        QVERIFY2(help.standardOutput.contains(option), option);
}

int main(int argc, char *argv[])
{
    shell::prepareApplication(); // the browser is created here too, for its words
    QApplication application(argc, argv);
    TestReportCommand test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reportcommand.moc"
