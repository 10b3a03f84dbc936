// The plugin format as Nagios Core itself reads it: a Nagios of the test's
// own (its configuration in a temporary folder, nothing of the system's)
// runs the built program as a service check against a web server on
// loopback, and writes the state, the status text, the long text and the
// performance data it took from the output to its performance data file.
#include "PluginOutput.h"
#include "ReportProcess.h"

#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

using reporttesting::PluginOutput;
using reporttesting::ReportRun;
using testsupport::LoopbackHttpServer;

namespace {

const QString kProgram = QStringLiteral(VERIFY_PROGRAM);
const QString kNagios = QStringLiteral(VERIFY_NAGIOS_PROGRAM);

// One service, checked every second (an interval length of one second) so
// that the first check comes at once; nothing is notified or kept.
QByteArray mainConfiguration(const QString &folder)
{
    const QByteArray f = folder.toUtf8();
    return "log_file=" + f + "/nagios.log\n"
           "cfg_file=" + f + "/objects.cfg\n"
           "status_file=" + f + "/status.dat\n"
           "temp_file=" + f + "/nagios.tmp\n"
           "temp_path=" + f + "\n"
           "lock_file=" + f + "/nagios.lock\n"
           "check_result_path=" + f + "/checkresults\n"
           "query_socket=" + f + "/nagios.qh\n"
           "nagios_user=" + QByteArray(::getpwuid(::getuid())->pw_name) + "\n"
           "nagios_group=" + QByteArray(::getgrgid(::getgid())->gr_name) + "\n"
           "retain_state_information=0\n"
           "check_external_commands=0\n"
           "enable_notifications=0\n"
           "execute_host_checks=0\n"
           "interval_length=1\n"
           "max_service_check_spread=1\n"
           "service_check_timeout=120\n"
           "process_performance_data=1\n"
           "service_perfdata_file=" + f + "/perfdata\n"
           "service_perfdata_file_template=$SERVICESTATE$\\t$SERVICEOUTPUT$\\t$LONGSERVICEOUTPUT$\\t$SERVICEPERFDATA$\n"
           "service_perfdata_file_mode=a\n"
           "service_perfdata_file_processing_interval=0\n";
}

QByteArray objectConfiguration(const QString &commandLine)
{
    return "define timeperiod {\n timeperiod_name always\n alias always\n"
           " sunday 00:00-24:00\n monday 00:00-24:00\n tuesday 00:00-24:00\n wednesday 00:00-24:00\n"
           " thursday 00:00-24:00\n friday 00:00-24:00\n saturday 00:00-24:00\n}\n"
           "define command {\n command_name verify_report\n command_line " + commandLine.toUtf8() + "\n}\n"
           "define contact {\n contact_name nobody\n host_notifications_enabled 0\n service_notifications_enabled 0\n"
           " host_notification_period always\n service_notification_period always\n"
           " host_notification_options n\n service_notification_options n\n"
           " host_notification_commands verify_report\n service_notification_commands verify_report\n}\n"
           "define host {\n host_name workstation\n address 127.0.0.1\n max_check_attempts 1\n"
           " check_period always\n contacts nobody\n notification_period always\n}\n"
           "define service {\n host_name workstation\n service_description korvel\n check_command verify_report\n"
           " max_check_attempts 1\n check_interval 1\n retry_interval 1\n check_period always\n"
           " contacts nobody\n notification_period always\n}\n";
}

// What Nagios took from one check's output.
struct NagiosReading {
    QString state;
    QString output;
    QString longOutput; // its lines joined by "\n" as two characters, as Nagios keeps it
    QString perfdata;
};

} // namespace

class TestNagiosCore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nagiosReadsTheCheck_data();
    void nagiosReadsTheCheck();

private:
    LoopbackHttpServer m_http;
};

void TestNagiosCore::initTestCase()
{
    QVERIFY2(QFile::exists(kNagios), qPrintable(kNagios + QStringLiteral(" is not installed (Debian: nagios4-core)")));
    m_http.setResponse("/", LoopbackHttpServer::document("<html><head><title>Korvel</title></head><body>Sveiki</body></html>",
                                                         "text/html; charset=utf-8"));
}

void TestNagiosCore::nagiosReadsTheCheck_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("state");
    QTest::newRow("every server answers") << QByteArray("/") << QStringLiteral("OK");
    QTest::newRow("a page that is not there") << QByteArray("/missing|page") << QStringLiteral("WARNING");
    QTest::newRow("a failure") << QByteArray("/") << QStringLiteral("CRITICAL");
}

void TestNagiosCore::nagiosReadsTheCheck()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, state);
    // The failure: an ODBC line whose port nothing listens on.
    QStringList arguments{QStringLiteral("--report"), QStringLiteral("--format"), QStringLiteral("nagios"),
                          QStringLiteral("--url"), m_http.url(path), QStringLiteral("--page"), m_http.url("/")};
    if (state == u"CRITICAL")
        arguments << QStringLiteral("--odbc") << QStringLiteral("korvel;korvel;;127.0.0.1;9");

    // What the program says when run by hand, to compare with what Nagios read.
    const ReportRun byHand = reporttesting::runProgram(kProgram, arguments);
    QVERIFY2(byHand.error.isEmpty(), qPrintable(byHand.error));
    QString error;
    const std::optional<PluginOutput> expected = reporttesting::readPluginOutput(byHand.standardOutput, &error);
    QVERIFY2(expected, qPrintable(error));
    QCOMPARE(expected->status, state);

    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("checkresults")));
    QStringList quoted;
    for (const QString &argument : std::as_const(arguments))
        quoted << u'\'' + argument + u'\'';
    // A ';' starts a comment in Nagios's object files unless escaped.
    const QString commandLine =
        QString(u'\'' + kProgram + QStringLiteral("' ") + quoted.join(u' ')).replace(u';', QStringLiteral("\\;"));
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    QVERIFY(write(QStringLiteral("nagios.cfg"), mainConfiguration(folder.path())));
    QVERIFY(write(QStringLiteral("objects.cfg"), objectConfiguration(commandLine)));

    QProcess nagios;
    nagios.setProcessChannelMode(QProcess::MergedChannels);
    nagios.start(kNagios, {folder.filePath(QStringLiteral("nagios.cfg"))});
    QVERIFY2(nagios.waitForStarted(), qPrintable(nagios.errorString()));
    QFile perfdata(folder.filePath(QStringLiteral("perfdata")));
    QTRY_VERIFY_WITH_TIMEOUT(perfdata.size() > 0 || nagios.state() == QProcess::NotRunning, 120'000);
    QVERIFY2(perfdata.size() > 0, qPrintable(QString::fromLocal8Bit(nagios.readAll())));
    nagios.terminate();
    QVERIFY(nagios.waitForFinished(30'000));

    QVERIFY(perfdata.open(QIODevice::ReadOnly));
    const QStringList fields = QString::fromUtf8(perfdata.readLine()).chopped(1).split(u'\t');
    QCOMPARE(fields.size(), 4);
    const NagiosReading read{fields.at(0), fields.at(1), fields.at(2), fields.at(3)};
    QCOMPARE(read.state, state);
    const QString firstLine = QString::fromUtf8(byHand.standardOutput).section(u'\n', 0, 0);
    QCOMPARE(read.output, firstLine.section(QStringLiteral(" | "), 0, 0));
    QCOMPARE(read.longOutput, expected->lines.join(QStringLiteral("\\n")));
    // The same items as by hand; only the seconds differ from run to run.
    QStringList items = read.perfdata.split(u' ');
    QCOMPARE(items.size(), expected->perfdata.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        QVERIFY2(items.at(i).startsWith(u'\'' + QString(expected->perfdata.at(i).label).replace(u'\'', QStringLiteral("''"))
                                        + QStringLiteral("'=")),
                 qPrintable(items.at(i)));
}

QTEST_GUILESS_MAIN(TestNagiosCore)
#include "tst_nagioscore.moc"
