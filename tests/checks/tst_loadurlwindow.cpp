/*
 * Drives the Load URL check window through a main frame shown afresh for each test, with a
 * loopback HTTP server serving the pages and a temporary home that would catch any download. Each
 * test opens the window with urlCommand(0) and waits for the browser's opening empty page, then
 * types into text1 and presses Enter or clicks command1, which hands the text to the browser.
 * Three signal spies on the browser count navigation requests, load starts and load ends, and they
 * are made anew whenever the window is reopened; the helpers type() and load() build on the field
 * and on these spies. Results are read from the browser's title and address, the status line, the
 * server's request counts and the number of windows.
 */
#include "checks/LoadUrlWindow.h"
#include "platform/InternetTransfer.h"
#include "platform/WebBrowser.h"
#include "samples/FormWidget.h"
#include "application/Application.h"
#include "shell/FormMain.h"
#include "shell/StatusLineReading.h"
#include "support/LoopbackHttpServer.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QDesktopServices>
#include <QDirIterator>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using testsupport::LoopbackHttpServer;

namespace {

// The engine's first page starts its processes; on a busy machine that takes a while.
constexpr int kLoadTimeoutMs = 60'000;

// Builds a minimal HTML page whose title and body paragraph both hold title, with the optional
// script at the end of the body; the bytes go in unescaped, so they must already be valid HTML.
LoopbackHttpServer::Response page(const QByteArray &title, const QByteArray &script = {})
{
    return LoopbackHttpServer::document("<!DOCTYPE html><html><head><title>" + title + "</title></head><body><p>"
                                            + title + "</p><script>" + script + "</script></body></html>",
                                        "text/html; charset=utf-8");
}

// A loopback address where nothing listens, on a port the browser will try
// (it refuses the well-known ports of other services, port 1 among them).
QString refusedAddress()
{
    // listen() with no port lets the system pick a free one; the probe closes it when it goes out
    // of scope at return, so the address names a port that has no listener. If listen fails, the
    // function returns an empty string and the data row carries it.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return {};
    return u"http://127.0.0.1:%1/"_s.arg(probe.serverPort());
}

// Stands in for the desktop's handler of an address scheme.
class DesktopHandler : public QObject {
    Q_OBJECT

public:
    // Every address handed to open, in order; the link test expects it to stay empty after its
    // click.
    QList<QUrl> opened;

public Q_SLOTS:
    // Registered by its slot name through QDesktopServices::setUrlHandler, so it must stay a slot.
    void open(const QUrl &address) { opened.append(address); }
};

// A page whose link fills it; a click marks the top page's title first, so
// that the test knows the click arrived.
QByteArray linkPage(const QByteArray &href, const QByteArray &target = {})
{
    // The link is a block of 3000 by 3000 pixels, larger than the view, so a click at any point
    // lands on it; with no target it opens in the same frame (_self). top.document reaches the
    // outer page even when this page sits inside a frame.
    return "<!DOCTYPE html><html><head><title>nepaspausta</title></head><body style='margin:0'>"
           "<a href='" + href + "' target='" + (target.isEmpty() ? QByteArray("_self") : target)
        + "' onclick=\"top.document.title='paspausta'\" "
          "style='display:block;width:3000px;height:3000px'>nuoroda</a></body></html>";
}

QByteArray framePage(const QByteArray &innerPath)
{
    // Fills the page with a borderless iframe of the same size, so a click anywhere falls inside
    // the inner page and onto its link.
    return "<!DOCTYPE html><html><head><title>nepaspausta</title></head><body style='margin:0'>"
           "<iframe src='" + innerPath + "' style='border:0;width:3000px;height:3000px'></iframe></body></html>";
}

} // namespace

class TestLoadUrlWindow : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it builds the QApplication, so whatever prepareApplication sets
    // takes effect from the start.
    static void initMain() { application::prepareApplication(); }

private Q_SLOTS:
    void initTestCase()
    {
        // A download, were one saved, would land in this home's folders.
        QVERIFY(m_home.isValid());
        // Set before any window or browser exists, so anything that reads them later finds the
        // temporary home.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral(".local/share")).toLocal8Bit());

        m_http.setResponse("/first", page("Pirmas puslapis"));
        m_http.setResponse("/second", page("Antras puslapis"));
        // The script opens a new window and writes into the title whether it got one, so the test
        // can read the outcome from the title alone.
        m_http.setResponse("/popup", page("laukiama", "var opened = window.open('/opened', '_blank');"
                                                      "document.title = opened ? 'atidarytas' : 'neatidarytas';"));
        LoopbackHttpServer::Response download =
            LoopbackHttpServer::document("korvel download payload", "application/octet-stream");
        // The attachment disposition makes the response a file to save under the given name, which
        // the download test then searches for.
        download.headers.append(qMakePair(QByteArray("Content-Disposition"),
                                           QByteArray("attachment; filename=\"korvel-download.bin\"")));
        m_http.setResponse("/download", download);
        // Status 404 with a full page body, so the status line must report the status and not the
        // page's title.
        LoopbackHttpServer::Response missing = page("Nerasta");
        missing.status = 404;
        m_http.setResponse("/missing", missing);
    }

    void init()
    {
        // A new frame for each test, so no window, browser or spy state carries over from one test
        // to the next.
        m_frame = new shell::FormMain;
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        // Opening creates the window and its browser; the spies can only be attached after this.
        m_frame->urlCommand(0);
        QVERIFY(window().isOpen());
        watchBrowser();
        // The opening steps sent the browser to the empty page.
        QVERIFY(m_finished->wait(kLoadTimeoutMs));
        // The argument of loadFinished says whether the load succeeded.
        QCOMPARE(m_finished->last().at(0).toBool(), true);
        // Cleared so that each test counts only the requests, starts and ends it causes itself.
        m_requested->clear();
        m_started->clear();
        m_finished->clear();
    }

    void cleanup()
    {
        // The spies are released before the frame whose browser they watch is deleted. m_frame is
        // a QPointer, so a frame that was already destroyed reads as null and the delete does
        // nothing.
        m_requested.reset();
        m_started.reset();
        m_finished.reset();
        delete m_frame;
    }

    void openingSteps()
    {
        QMdiSubWindow *sub = window().subWindow();
        QCOMPARE(sub->windowTitle(), QStringLiteral("Load URL"));
        QCOMPARE(sub->objectName(), QStringLiteral("xInetControl1"));
        QVERIFY(!sub->windowIcon().isNull());
        QVERIFY(sub->isMaximized());
        QCOMPARE(window().command1()->text(), QStringLiteral("Tikrinti"));
        QTRY_VERIFY(text1()->hasFocus());
        QCOMPARE(window().resultArea(), static_cast<QWidget *>(browser()));
        QVERIFY(window().inet1());
        QCOMPARE(window().inet1()->parent(), static_cast<QObject *>(window().form()));
    }

    void theBrowserOpensOnTheEmptyPageWhateverText1Holds()
    {
        // The field keeps its design text, yet the browser has loaded the empty page and not that
        // address.
        QCOMPARE(text1()->text(), QStringLiteral("https://www.korvel.lt"));
        QCOMPARE(browser()->url(), QUrl(QStringLiteral("about:blank")));

        load(m_http.url("/first"));
        // The reopened window holds a new browser, so the spies are made again before the wait.
        m_frame->urlCommand(0); // closes the window and opens it anew
        QVERIFY(window().isOpen());
        watchBrowser();
        QVERIFY(m_finished->wait(kLoadTimeoutMs));
        QCOMPARE(browser()->url(), QUrl(QStringLiteral("about:blank")));
        // Only the empty page started, so neither the address in the field nor the page loaded
        // before the reopening was loaded again.
        QCOMPARE(m_started->count(), 1);
        QCOMPARE(text1()->text(), QStringLiteral("https://www.korvel.lt"));
    }

    void aCheckLoadsThePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byClick");
        // The rows type the same address and send it either by Enter or by a click on command1.
        QTest::newRow("Enter") << m_http.url("/first") << false;
        QTest::newRow("a click on the button") << m_http.url("/first") << true;
        // QUrl keeps the scheme in lower case, so the final address still compares equal to the
        // lower-case one.
        QTest::newRow("scheme in capitals") << m_http.url("/first").replace(QStringLiteral("http://"), QStringLiteral("HTTP://")) << false;
    }

    void aCheckLoadsThePage()
    {
        QFETCH(QString, text);
        QFETCH(bool, byClick);
        type(text);
        if (byClick)
            QTest::mouseClick(window().command1(), Qt::LeftButton);
        else
            QTest::keyClick(text1(), Qt::Key_Return);
        QVERIFY(m_finished->wait(kLoadTimeoutMs));
        QCOMPARE(m_finished->last().at(0).toBool(), true);
        QCOMPARE(browser()->title(), QStringLiteral("Pirmas puslapis"));
        QCOMPARE(browser()->url(), QUrl(m_http.url("/first")));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aSecondCheckReplacesThePage()
    {
        load(m_http.url("/first"));
        load(m_http.url("/second"));
        QCOMPARE(browser()->title(), QStringLiteral("Antras puslapis"));
        QCOMPARE(browser()->url(), QUrl(m_http.url("/second")));
    }

    void anAddressThatCannotBeReachedShowsTheBrowsersOwnPage()
    {
        // Port 1 is one the browser refuses, so the load ends with false while the address stays
        // the typed one.
        type(QStringLiteral("http://127.0.0.1:1/"));
        QTest::keyClick(text1(), Qt::Key_Return);
        QVERIFY(m_finished->wait(kLoadTimeoutMs));
        QCOMPARE(m_finished->last().at(0).toBool(), false);
        QCOMPARE(browser()->url(), QUrl(QStringLiteral("http://127.0.0.1:1/")));
        QVERIFY(!QApplication::activeModalWidget()); // no message of the program's own
    }

    // The check returns at once, saying what it loads; the status line says
    // how the load ended once it has.
    void theStatusLineTellsHowTheLoadEnded_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("ended");
        // Each row pairs an address with the status line expected once loading ends: the page's
        // title, the HTTP status, or the browser's error name and code.
        QTest::newRow("a page") << m_http.url("/first") << u"Load URL: loaded \u201CPirmas puslapis\u201D"_s;
        QTest::newRow("an error status") << m_http.url("/missing") << u"Load URL: HTTP 404"_s;
        QTest::newRow("nothing listening")
            << refusedAddress() << u"Load URL failed: net::ERR_CONNECTION_REFUSED (-102)"_s;
    }

    void theStatusLineTellsHowTheLoadEnded()
    {
        QFETCH(QString, address);
        QFETCH(QString, ended);
        // Empty here because the opening empty page was loaded by init, not by a check.
        QCOMPARE(testsupport::statusLineAsRead(*m_frame), QString()); // the opening empty page is no check

        type(address);
        QTest::keyClick(text1(), Qt::Key_Return);
        // Read right after the key, with no wait, so the loading message is set synchronously by
        // the check.
        QCOMPARE(testsupport::statusLineAsRead(*m_frame), u"Load URL: loading "_s + address);
        QVERIFY(m_finished->wait(kLoadTimeoutMs));
        // QTRY, because the final message may come after loadFinished.
        QTRY_COMPARE(testsupport::statusLineAsRead(*m_frame), ended);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void anAddressTheBrowserRefusesIsNamedInTheStatusLine()
    {
        // A file address carrying an http-looking fragment; the status line is compared right
        // after the key, so the refusal is reported synchronously.
        const QString address = u"file:///etc/hostname#http://x"_s;
        type(address);
        QTest::keyClick(text1(), Qt::Key_Return);
        QCOMPARE(testsupport::statusLineAsRead(*m_frame),
                 u"Load URL failed: the browser goes only to http and https addresses: '%1' is not one"_s.arg(address));
    }

    void textsThatAreNotNavigatedLeaveThePage_data()
    {
        QTest::addColumn<QString>("text");
        // Whether the window's own test lets the text through to the browser, which then refuses
        // it, or stops it before the browser hears of it.
        QTest::addColumn<bool>("passesSchemeTest");
        QTest::newRow("ftp only") << QStringLiteral("ftp://127.0.0.1/second") << false;
        QTest::newRow("empty") << QString() << false;
        // A host and port without a scheme is stopped before it reaches the browser.
        QTest::newRow("host alone") << QStringLiteral("127.0.0.1:%1/second").arg(m_http.port()) << false;
        // Several of the rows that reach the browser hide an http address behind another scheme or
        // behind words, and /hit must never be fetched.
        QTest::newRow("javascript") << QStringLiteral("javascript:location.href='%1'").arg(m_http.url("/hit")) << true;
        QTest::newRow("local file") << QStringLiteral("file:///etc/hostname#http://x") << true;
        QTest::newRow("data") << QStringLiteral("data:text/html,<title>http://x</title>") << true;
        QTest::newRow("page source") << QStringLiteral("view-source:") + m_http.url("/hit") << true;
        QTest::newRow("the empty page with more") << QStringLiteral("about:blank#http://x") << true;
        QTest::newRow("words before the address") << QStringLiteral("see ") + m_http.url("/hit") << true;
    }

    void textsThatAreNotNavigatedLeaveThePage()
    {
        QFETCH(QString, text);
        QFETCH(bool, passesSchemeTest);
        // A page is loaded first, so an unwanted navigation would show as a changed address.
        load(m_http.url("/first"));
        m_started->clear();
        m_requested->clear();

        // setText rather than typing, so the field holds exactly the row's text, the empty row
        // included.
        text1()->setText(text);
        QTest::mouseClick(window().command1(), Qt::LeftButton);
        if (passesSchemeTest) {
            QCOMPARE(m_requested->count(), 1); // the browser was asked, and refused
            QCOMPARE(m_requested->last().at(0).toString(), text);
        } else {
            QCOMPARE(m_requested->count(), 0);
            QTRY_VERIFY(text1()->hasFocus()); // the scheme test sends the focus back
        }
        // In both cases the field keeps the text unchanged.
        QCOMPARE(text1()->text(), text);
        QCOMPARE(browser()->url(), QUrl(m_http.url("/first")));

        // A page asked for afterwards is the only one that starts loading.
        load(m_http.url("/second"));
        // One start, so the refused text set off no load of its own, not even a late one.
        QCOMPARE(m_started->count(), 1);
        QCOMPARE(m_http.requestCount("/hit"), 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A pasted megabyte on one line neither freezes the field nor reaches the
    // browser whole: the field keeps the first 32,767 characters, as a
    // single-line text box does.
    void aPastedMegabyteDoesNotFreezeTheField()
    {
        // 1,048,576 characters after the eight-character scheme.
        const QString pasted = u"https://"_s + QString(1024 * 1024, u'x');
        QApplication::clipboard()->setText(pasted);
        text1()->selectAll();
        QElapsedTimer pasting;
        pasting.start();
        text1()->paste();
        // One turn of the event loop lets any work the paste sets off run inside the timed span.
        QApplication::processEvents();
        QVERIFY2(pasting.elapsed() < 20'000, qPrintable(QString::number(pasting.elapsed())));
        // A QLineEdit's default maximum length is 32767, so the field keeps the scheme plus 32,759
        // characters.
        QCOMPARE(text1()->text(), pasted.left(32767));
    }

    void enterHandsTheUntrimmedTextToNavigate()
    {
        // Counted first, because the server's counts run on across tests.
        const int before = m_http.requestCount("/second");
        const QString address = m_http.url("/second");
        const QString spaced = QStringLiteral("  ") + address + QStringLiteral(" ");
        type(spaced);
        QTest::keyClick(text1(), Qt::Key_Return);
        QCOMPARE(m_requested->count(), 1);
        // The request carries the two leading spaces and the trailing one unchanged.
        QCOMPARE(m_requested->last().at(0).toString(), spaced);
        QCOMPARE(text1()->text(), spaced); // the field keeps the focus, so nothing trims it
        // The browser reads the address without the spaces around it.
        QVERIFY(m_finished->wait(kLoadTimeoutMs));
        QCOMPARE(browser()->title(), QStringLiteral("Antras puslapis"));
        QCOMPARE(m_http.requestCount("/second"), before + 1);

        // A click trims the field first.
        QTest::mouseClick(window().command1(), Qt::LeftButton);
        // Both the field and the request now hold the bare address.
        QCOMPARE(text1()->text(), address);
        QCOMPARE(m_requested->last().at(0).toString(), address);
        QVERIFY(m_finished->wait(kLoadTimeoutMs));
        // The click fetched the same address again, so the count rises by two in all.
        QCOMPARE(m_http.requestCount("/second"), before + 2);
    }

    void aPageCannotOpenAWindow()
    {
        // Widgets are counted before the load, so an extra top-level window opened by the page
        // would change the number.
        const QWidgetList before = QApplication::topLevelWidgets();
        load(m_http.url("/popup"));
        // The script writes its verdict into the title; the wait also covers the page's first
        // load.
        QTRY_COMPARE_WITH_TIMEOUT(browser()->title(), QStringLiteral("neatidarytas"), kLoadTimeoutMs);
        // The popup is refused at every level: its page is never fetched, no top-level window or
        // subwindow is added, and the browser still shows the page that asked.
        QCOMPARE(m_http.requestCount("/opened"), 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), before.size());
        QCOMPARE(m_frame->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(browser()->url(), QUrl(m_http.url("/popup")));
    }

    void aClickedLinkStaysInTheBrowser_data()
    {
        QTest::addColumn<QByteArray>("pagePath");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expectedPath"); // where the browser is afterwards

        // The first row shows that a click on the page arrives and is followed.
        QTest::newRow("link to a page") << QByteArray("/link-page") << linkPage("/second") << QByteArray("/second");
        // In every row but the first, expectedPath equals pagePath, so the click must leave the
        // browser where it was.
        QTest::newRow("mail link") << QByteArray("/link-mail") << linkPage("mailto:ona@korvel.lt")
                                   << QByteArray("/link-mail");
        // The frame rows load /link-mail or /link-ssh inside an iframe, so a click has to go
        // through a frame.
        QTest::newRow("mail link in a frame") << QByteArray("/frame-mail") << framePage("/link-mail")
                                              << QByteArray("/frame-mail");
        QTest::newRow("other program's link in a frame")
            << QByteArray("/frame-ssh") << framePage("/link-ssh") << QByteArray("/frame-ssh");
        // A link to a new window must fetch nothing, which the /opened request count shows.
        QTest::newRow("link to a new window") << QByteArray("/link-blank") << linkPage("/opened", "_blank")
                                              << QByteArray("/link-blank");
    }

    void aClickedLinkStaysInTheBrowser()
    {
        QFETCH(QByteArray, pagePath);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expectedPath);
        // Registered in every row, since the frame pages load them.
        m_http.setResponse("/link-mail", LoopbackHttpServer::document(linkPage("mailto:ona@korvel.lt"), "text/html"));
        m_http.setResponse("/link-ssh", LoopbackHttpServer::document(linkPage("ssh://korvel.lt/"), "text/html"));
        m_http.setResponse(pagePath, LoopbackHttpServer::document(body, "text/html"));
        DesktopHandler desktop;
        const QStringList schemes{QStringLiteral("mailto"), QStringLiteral("ssh")};
        // A desktop handler for each scheme records any address that leaves the browser for
        // another program.
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &desktop, "open");
        // The guard unsets the handlers however the test ends, including an early return from a
        // failed check, so no later test inherits them.
        const auto restoreHandlers = qScopeGuard([&] {
            for (const QString &scheme : schemes)
                QDesktopServices::unsetUrlHandler(scheme);
        });
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        const int openedBefore = m_http.requestCount("/opened");

        load(m_http.url(pagePath));
        // The title the page has before any click; the wait also covers the load.
        QTRY_COMPARE_WITH_TIMEOUT(browser()->title(), QStringLiteral("nepaspausta"), kLoadTimeoutMs);
        // The page takes input once its first frame is drawn; click until the link notices.
        QWidget *view = browser()->focusProxy();
        // The click goes to the inner proxy when the browser's focus proxy has one, and to the
        // proxy itself when it has none.
        QWidget *surface = view->focusProxy() ? view->focusProxy() : view;
        const auto clicked = [this] { return browser()->title() != u"nepaspausta"; };
        // Up to 30 clicks at (40, 40), each followed by a wait of up to a second, so about 30
        // seconds at most; the loop stops once the title changes.
        for (int attempt = 0; attempt < 30 && !clicked(); ++attempt) {
            QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(40, 40));
            (void)QTest::qWaitFor(clicked, 1000);
        }
        QVERIFY(clicked());

        // When the click must not navigate, the expected address already holds and QTRY would pass
        // at once; the wait lets a wrong navigation show first.
        if (expectedPath == pagePath)
            QTest::qWait(1000); // what the click sets off has had its turn
        QTRY_COMPARE_WITH_TIMEOUT(browser()->url(), QUrl(m_http.url(expectedPath)), kLoadTimeoutMs);
        // On failure the message names the first address handed to the desktop.
        QVERIFY2(desktop.opened.isEmpty(),
                 qPrintable(desktop.opened.isEmpty() ? QString() : desktop.opened.constFirst().toString()));
        QCOMPARE(m_http.requestCount("/opened"), openedBefore);
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore.size());
        QCOMPARE(m_frame->mdiArea()->subWindowList().size(), 1);
    }

    void aDownloadIsNotSaved()
    {
        load(m_http.url("/first"));
        type(m_http.url("/download"));
        QTest::keyClick(text1(), Qt::Key_Return);
        // The server saw one request, so the browser did go for the download.
        QTRY_COMPARE_WITH_TIMEOUT(m_http.requestCount("/download"), 1, kLoadTimeoutMs);
        load(m_http.url("/second")); // whatever the download started has had its turn

        // Searches the whole temporary home, hidden files and subfolders included, for any file
        // whose name begins with the attachment's base name.
        QDirIterator saved(m_home.path(), {QStringLiteral("korvel-download*")}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        // On failure the message names the first file found.
        QVERIFY2(!saved.hasNext(), qPrintable(saved.hasNext() ? saved.next() : QString()));
        QVERIFY(!QApplication::activeModalWidget()); // nothing asks where to save it
    }

    void theBrowserTakesTheResultAreasPlace()
    {
        QMdiSubWindow *sub = window().subWindow();
        // Taken out of the maximized state so that its size can be set.
        sub->showNormal();
        sub->resize(800, 600); // 12000 x 9000 twips at 96 DPI
        // The same rectangle at both sizes shows that the browser's place is fixed once and does
        // not follow the subwindow.
        QCOMPARE(browser()->geometry(), QRect(16, 77, 751, 460));
        sub->resize(800, 120); // too low: the browser keeps its height
        QCOMPARE(browser()->geometry(), QRect(16, 77, 751, 460));
    }

private:
    // Every helper goes through the frame, so each reaches the window open at that moment,
    // including one reopened during a test.
    checks::LoadUrlWindow &window() { return m_frame->loadUrlWindow(); }
    QLineEdit *text1() { return window().text1(); }
    platform::WebBrowser *browser() { return window().webBrowser1(); }

    void watchBrowser()
    {
        // New spies replace the old ones, so counts start from zero for the browser now in the
        // window.
        QVERIFY(browser());
        m_requested = std::make_unique<QSignalSpy>(browser(), &platform::WebBrowser::navigationRequested);
        m_started = std::make_unique<QSignalSpy>(browser(), &platform::WebBrowser::loadStarted);
        m_finished = std::make_unique<QSignalSpy>(browser(), &platform::WebBrowser::loadFinished);
    }

    void type(const QString &text)
    {
        // Focus first, so the key events land in the field, then clear it, so only the typed text
        // remains.
        text1()->setFocus();
        text1()->clear();
        QTest::keyClicks(text1(), text);
        // Confirms that every key reached the field.
        QCOMPARE(text1()->text(), text);
    }

    // Runs the check with Enter and waits until the page has loaded.
    void load(const QString &address)
    {
        // Cleared first, so the wait below sees this load's end and not an earlier one.
        m_finished->clear();
        type(address);
        QTest::keyClick(text1(), Qt::Key_Return);
        QVERIFY(m_finished->wait(kLoadTimeoutMs));
        QVERIFY(m_finished->last().at(0).toBool());
        // The browser must end on the typed address itself, so a redirect or a refused load fails
        // the helper.
        QCOMPARE(browser()->url(), QUrl(address));
    }

    // Made with the test object, before initTestCase points HOME at it.
    QTemporaryDir m_home;
    // One server for all tests; its request counts add up across them.
    LoopbackHttpServer m_http;
    QPointer<shell::FormMain> m_frame;
    std::unique_ptr<QSignalSpy> m_requested; // what the window asked the browser for
    std::unique_ptr<QSignalSpy> m_started;
    std::unique_ptr<QSignalSpy> m_finished;
};

// Builds the QApplication the widgets need, calling initMain first.
QTEST_MAIN(TestLoadUrlWindow)
#include "tst_loadurlwindow.moc"
