// WebBrowser1 and WebBrowser2 from the Forms menu, with the program's own
// designs and the real browser engine, showing a page on loopback.

#include "platform/WebBrowser.h"
#include "samples/BrowserSamples.h"
#include "samples/FormBuilder.h"
#include "samples/FormWidget.h"
#include "application/Application.h"
#include "shell/FormMain.h"
#include "support/LoopbackHttpServer.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using testsupport::LoopbackHttpServer;

namespace {

// The engine's first page starts its processes; on a busy machine that takes a while.
constexpr int kLoadTimeoutMs = 60'000;

} // namespace

// Drives the main frame's Forms command for two browser samples and checks the opened window,
// where the browser sits in it, and how many requests reach a loopback HTTP server that serves one
// fixed page.
class TestBrowserSamples : public QObject {
    Q_OBJECT

public:
    static void initMain() { application::prepareApplication(); }

private Q_SLOTS:
    // Checks that the built-in reference address is an http URL with an empty path, then serves a
    // titled HTML page at "/" and points the samples at this server. From then on, every page load
    // in these tests reaches m_http, until cleanupTestCase sets the address back to empty.
    void initTestCase()
    {
        QVERIFY(QString::fromLatin1(samples::kReferencePageAddress).startsWith(u"http://"));
        QCOMPARE(QUrl(QString::fromLatin1(samples::kReferencePageAddress)).path(), QString());
        m_http.setResponse("/", LoopbackHttpServer::document(
                                    "<!DOCTYPE html><html><head><title>Pavyzdinis puslapis</title></head>"
                                    "<body>Pavyzdinis puslapis</body></html>",
                                    "text/html; charset=utf-8"));
        samples::setReferencePageAddress(m_http.url("/"));
    }

    void init()
    {
        // Each test function gets a new frame, and it must be active before a Forms command runs,
        // because the tests read the MDI area's active subwindow.
        m_frame = new shell::FormMain;
        m_frame->resize(1200, 900); // room for the samples' design sizes
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
    }

    // m_frame is a QPointer, so it reads as null if the frame was already deleted, and deleting
    // null does nothing.
    void cleanup() { delete m_frame; }

    void cleanupTestCase() { samples::setReferencePageAddress({}); }

    void eachSampleOpensMaximisedAndShowsTheReferencePage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // In pixels and relative to the form. For the user control sample, 16 + 8 is the instance
        // at 16,16 with the browser at 8,8 inside it, as theUserControlIsLargerThanItsBrowser
        // checks.
        QTest::addColumn<QRect>("browserInWindow"); // design place, 15 twips a pixel
        QTest::newRow("in form") << 101 << QStringLiteral("WebBrowser1") << QStringLiteral("WebBrowser in form")
                                 << QRect(24, 16, 785, 425);
        QTest::newRow("in user control") << 102 << QStringLiteral("WebBrowser2")
                                         << QStringLiteral("WebBrowser in user control")
                                         << QRect(16 + 8, 16 + 8, 761, 465);
    }

    void eachSampleOpensMaximisedAndShowsTheReferencePage()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, browserInWindow);
        // m_http counts requests for the whole test case, so each row compares against the count
        // it starts with.
        const int requestsBefore = m_http.requestCount("/");

        m_frame->formsCommand(index);
        QMdiSubWindow *window = m_frame->mdiArea()->activeSubWindow();
        QVERIFY(window);
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(window->isMaximized());
        QVERIFY(!window->windowIcon().isNull());

        auto *form = qobject_cast<samples::FormWidget *>(window->widget());
        QList<platform::WebBrowser *> browsers = form->findChildren<platform::WebBrowser *>();
        QCOMPARE(browsers.size(), 1);
        platform::WebBrowser *browser = browsers.front();
        QCOMPARE(browser->objectName(), QStringLiteral("WebBrowser1"));
        // No routine follows the size: the browser keeps its design place.
        QCOMPARE(QRect(browser->mapTo(form, QPoint()), browser->size()), browserInWindow);
        // The maximised form reaches past the browser's right edge, so the browser did not grow
        // with the form.
        QVERIFY(form->width() > browserInWindow.right());

        QSignalSpy finished(browser, &platform::WebBrowser::loadFinished);
        // A load has finished once the browser's title matches the served page's title. The first
        // load can take up to kLoadTimeoutMs.
        QTRY_VERIFY_WITH_TIMEOUT(browser->title() == QStringLiteral("Pavyzdinis puslapis"), kLoadTimeoutMs);
        QCOMPARE(browser->url(), QUrl(m_http.url("/")));
        QCOMPARE(m_http.requestCount("/"), requestsBefore + 1);

        // Opening it again while it is open changes nothing and loads nothing.
        QSignalSpy requested(browser, &platform::WebBrowser::navigationRequested);
        m_frame->formsCommand(index);
        QCOMPARE(m_frame->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(requested.size(), 0);
        // Waits briefly so that a late request from the second command would still show up in the
        // count.
        QTest::qWait(200);
        QCOMPARE(m_http.requestCount("/"), requestsBefore + 1);
    }

    // Sample 102 nests a FormWidget of design "WebBrowser" named WebBrowser1, and that instance
    // holds a browser with the same name. findControl is called on the instance to reach the inner
    // one.
    void theUserControlIsLargerThanItsBrowser()
    {
        m_frame->formsCommand(102);
        samples::FormWidget *form = qobject_cast<samples::FormWidget *>(m_frame->mdiArea()->activeSubWindow()->widget());
        auto *instance = samples::findControl<samples::FormWidget>(form, "WebBrowser1");
        QVERIFY(instance);
        QCOMPARE(instance->designName(), QStringLiteral("WebBrowser"));
        QCOMPARE(instance->geometry(), QRect(16, 16, 825, 497));
        auto *browser = samples::findControl<platform::WebBrowser>(instance, "WebBrowser1");
        QCOMPARE(browser->geometry(), QRect(8, 8, 761, 465));

        // The wrapper's controls are just the browser. xLoad emits exactly one
        // navigationRequested, carrying the reference address set in initTestCase.
        const samples::WebBrowserUserControl control(*instance);
        QCOMPARE(control.controls(), QObjectList{browser});
        QSignalSpy requested(browser, &platform::WebBrowser::navigationRequested);
        control.xLoad();
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().at(0).toString(), m_http.url("/"));
    }

    void closingAndOpeningAgainLoadsThePageAgain()
    {
        m_frame->formsCommand(101);
        auto *browser = m_frame->mdiArea()->activeSubWindow()->findChild<platform::WebBrowser *>();
        QTRY_VERIFY_WITH_TIMEOUT(browser->title() == QStringLiteral("Pavyzdinis puslapis"), kLoadTimeoutMs);
        const int requests = m_http.requestCount("/");
        m_frame->mdiArea()->activeSubWindow()->close();
        // Waits for the subwindow list to empty rather than assuming that close removes the
        // subwindow at once.
        QTRY_VERIFY(m_frame->mdiArea()->subWindowList().isEmpty());

        m_frame->formsCommand(101);
        browser = m_frame->mdiArea()->activeSubWindow()->findChild<platform::WebBrowser *>();
        // Reopening after a close must reach the server again. The count is read after the first
        // load, so it rises by exactly one.
        QTRY_VERIFY_WITH_TIMEOUT(m_http.requestCount("/") == requests + 1, kLoadTimeoutMs);
    }

private:
    LoopbackHttpServer m_http;
    QPointer<shell::FormMain> m_frame;
};

QTEST_MAIN(TestBrowserSamples)
#include "tst_browsersamples.moc"
