// The report's Load URL check against hostile pages: the built program runs
// with a page on loopback that asks for dialogs, asks again and again, or
// never finishes loading. No page holds the report: each dialog is answered
// at once and named in the row, and the check ends at its bound.
#include "ReportProcess.h"

#include "support/LoopbackHttpServer.h"

#include <QJsonObject>
#include <QtTest>

using reporttesting::ReportRun;
using testsupport::LoopbackHttpServer;

namespace {

// The path of the built program under test comes from the VERIFY_PROGRAM macro, so each row runs
// whichever binary the build names there.
const QString kProgram = QStringLiteral(VERIFY_PROGRAM);
// The check's bound on a page, as the report documents it.
constexpr double kBoundSeconds = 60;

// Wraps a page body in a whole HTML document served as UTF-8 HTML. Each page's script overwrites
// the title after its dialogs, so the title read back in the row shows how far the script ran and
// what each dialog returned.
LoopbackHttpServer::Response html(const QByteArray &body)
{
    // The head's own title stays only if a script never reaches its title assignment, and no row
    // expects it.
    return LoopbackHttpServer::document("<!DOCTYPE html><html><head><title>prieš</title></head><body>" + body
                                            + "</body></html>",
                                        "text/html; charset=utf-8");
}

} // namespace

// A data-driven test: every row reuses the one loopback server, whose pages are all registered in
// initTestCase before the first row runs.
class TestReportPageDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noPageHoldsTheReport_data();
    void noPageHoldsTheReport();

private:
    // Serves every page for all rows; a path unknown to it is never requested by the rows below.
    LoopbackHttpServer m_http;
};

// The expected titles in the data table depend on these scripts: a cancelled confirm returns false
// and gives 'ne', and a cancelled prompt returns null and gives the cancelled text rather than the
// default value.
void TestReportPageDialogs::initTestCase()
{
    // The plain document given as --url; only the --page address changes from row to row.
    m_http.setResponse("/fetched", LoopbackHttpServer::document("Sveiki"));
    m_http.setResponse("/alert", html("<script>alert('Sveiki, Korvel'); document.title = 'po';</script>"));
    m_http.setResponse("/confirm", html("<script>document.title = confirm('Tęsti?') ? 'taip' : 'ne';</script>"));
    m_http.setResponse("/prompt", html("<script>const answer = prompt('Vardas?', 'Jonas');"
                                       "document.title = answer === null ? 'atšaukta' : answer;</script>"));
    // A thousand alerts in a row: if any one waited for an answer, the row would run into the
    // bound instead of reaching the title.
    m_http.setResponse("/alert-loop", html("<script>for (let i = 0; i < 1000; ++i) alert('kartas ' + i);"
                                           "document.title = 'po';</script>"));
    // One alert of 20001 characters with a line break in it; the note is expected to keep only the
    // first 100 A's.
    m_http.setResponse("/long-alert", html("<script>alert('A'.repeat(10000) + '\\n' + 'B'.repeat(10000));"
                                           "document.title = 'po';</script>"));
    // Sets a beforeunload handler and then navigates itself away with location.replace; /left sets
    // another handler, and the row expects no dialog noted and the title from /left.
    m_http.setResponse("/leaving", html("<script>window.onbeforeunload = e => { e.preventDefault();"
                                        "e.returnValue = 'Išeiti?'; return 'Išeiti?'; };"
                                        "location.replace('/left');</script>"));
    m_http.setResponse("/left", html("<script>window.onbeforeunload = () => 'Išeiti?'; document.title = 'po';</script>"));
    // The page comes, but an image on it never does.
    m_http.setResponse("/never-loads", html("<img src='/stalled' alt=''><script>document.title = 'po';</script>"));
    // A muted response, as the comment above says, leaves the image request unanswered, so the
    // page's load never completes although its script has run.
    LoopbackHttpServer::Response stalled;
    stalled.mute = true;
    m_http.setResponse("/stalled", stalled);
}

// Status is "passed" or "failed"; it also fixes the exit code the test expects.
void TestReportPageDialogs::noPageHoldsTheReport_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("title");   // for a page that loaded
    QTest::addColumn<QString>("dialogs"); // the row's note of them; empty: none
    // A note names the dialog kind, its message in curly quotes and how it was answered.
    QTest::newRow("alert") << QByteArray("/alert") << "passed" << "po"
                           << QStringLiteral("alert “Sveiki, Korvel” dismissed");
    QTest::newRow("confirm") << QByteArray("/confirm") << "passed" << "ne"
                             << QStringLiteral("confirm “Tęsti?” cancelled");
    QTest::newRow("prompt") << QByteArray("/prompt") << "passed" << "atšaukta"
                            << QStringLiteral("prompt “Vardas?” cancelled");
    // Past five dialogs the note stops listing and adds a count of the rest: 1000 − 5 gives the
    // 995.
    QTest::newRow("a thousand alerts")
        << QByteArray("/alert-loop") << "passed" << "po"
        << QStringLiteral("alert “kartas 0” dismissed; alert “kartas 1” dismissed; alert “kartas 2” dismissed; "
                          "alert “kartas 3” dismissed; alert “kartas 4” dismissed (and 995 more)");
    // The message is cut to its first 100 characters and an ellipsis, so the line break and the
    // B's never reach the note.
    QTest::newRow("a long alert") << QByteArray("/long-alert") << "passed" << "po"
                                  << QStringLiteral("alert “%1…” dismissed").arg(QString(100, u'A'));
    QTest::newRow("onbeforeunload, leaving itself") << QByteArray("/leaving") << "passed" << "po" << QString();
    // A failed row has no loaded page, so its title and dialog columns are empty and go unchecked
    // or compare as absent.
    QTest::newRow("never finishes loading") << QByteArray("/never-loads") << "failed" << QString() << QString();
}

// Runs the program once per row with a JSON report and reads the check whose id is "page".
void TestReportPageDialogs::noPageHoldsTheReport()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, status);
    QFETCH(QString, title);
    QFETCH(QString, dialogs);

    const QString address = m_http.url(path);
    const ReportRun run = reporttesting::runProgram(
        kProgram, {QStringLiteral("--report"), QStringLiteral("--url"), m_http.url("/fetched"),
                   QStringLiteral("--page"), address, QStringLiteral("--format"), QStringLiteral("json")});
    // A non-empty error means the process itself could not be run to its end, so nothing else is
    // worth checking.
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QString error;
    const QHash<QString, QJsonObject> checks = reporttesting::checksById(run.standardOutput, &error);
    // Standard error is appended so a report that fails to parse shows what the program printed
    // instead.
    QVERIFY2(error.isEmpty(), qPrintable(error + QLatin1Char('\n') + QString::fromUtf8(run.standardError)));
    const QJsonObject page = checks.value(QStringLiteral("page"));
    QCOMPARE(page.value(QStringLiteral("name")).toString(), address);
    QCOMPARE(page.value(QStringLiteral("status")).toString(), status);
    // Exit code 0 only for a passed page; the failing row expects 1.
    QCOMPARE(run.exitStatus, status == u"passed" ? 0 : 1);

    const QJsonObject details = page.value(QStringLiteral("details")).toObject();
    // An absent dialogs key reads as an empty string, which matches the empty expectation of rows
    // with no dialogs.
    QCOMPARE(details.value(QStringLiteral("dialogs")).toString(), dialogs);
    const double seconds = page.value(QStringLiteral("seconds")).toDouble();
    if (status == u"passed") {
        QCOMPARE(details.value(QStringLiteral("title")).toString(), title);
        // A passed page must also have finished within the bound.
        QVERIFY2(seconds < kBoundSeconds, qPrintable(QString::number(seconds)));
    } else {
        // Ended at the bound, and the failure names the page.
        QVERIFY2(seconds >= kBoundSeconds - 1 && seconds < 2 * kBoundSeconds, qPrintable(QString::number(seconds)));
        const QString message = page.value(QStringLiteral("message")).toString();
        // The message must carry the page address and the bound as written in the report, "60 s".
        QVERIFY2(message.contains(address) && message.contains(QStringLiteral("60 s")), qPrintable(message));
    }
}

// No application object with widgets is made in this process; the pages are loaded in the child
// program.
QTEST_GUILESS_MAIN(TestReportPageDialogs)
#include "tst_reportpagedialogs.moc"
