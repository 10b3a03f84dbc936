/*
 * Exercises the main MDI frame under QtTest: its designed size, title and menus, the status line,
 * how each menu command closes the three check windows and opens at most one again, and how
 * Uninstall hands the cleaner address to the desktop's handler without waiting for it. init builds
 * a fresh frame before every test, and cleanup deletes it and clears the shell-open handler. The
 * handler is replaced by in-process recorders, or in one test by a shell script named xdg-open
 * that is placed alone on PATH, so outcomes can arrive late, never, or after the frame is gone.
 * The first test reads /proc/self/maps to see which shared libraries are loaded, so it depends on
 * QtTest running slots in declaration order.
 */
#include "checks/GetUrlWindow.h"
#include "checks/LoadUrlWindow.h"
#include "checks/OdbcWindow.h"
#include "platform/ComponentRegistry.h"
#include "platform/InternetTransfer.h"
#include "platform/MultiLineTextBox.h"
#include "platform/MakerAddresses.h"
#include "platform/PluginLoader.h"
#include "platform/ShellOpen.h"
#include "platform/Twips.h"
#include "samples/DesignLibrary.h"
#include "application/Application.h"
#include "shell/FormMain.h"
#include "StatusLineReading.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using shell::FormMain;

namespace {

// One designed menu: its object name and title, the object name shared by all of its entries, and
// the entries in display order as (index property, caption) pairs, where a caption of "-" marks a
// separator.
struct ExpectedMenu {
    const char *name;
    const char *caption;
    const char *arrayName;
    QList<QPair<int, QString>> entries;
};

// Several actions share one object name, as a control array does, so the "index" property tells
// them apart. Returns null when no entry carries that index, and the callers that trigger the
// result assume the entry exists.
QAction *entry(FormMain &frame, const QString &arrayName, int index)
{
    for (QAction *action : frame.findChildren<QAction *>(arrayName)) {
        if (action->property("index").toInt() == index)
            return action;
    }
    return nullptr;
}

// The cleaner address as the desktop receives it and the status line names it.
const QString kCleaner = u"https://www.korvel.lt/updates/setup/install/clear.exe"_s;

// Stands in for the desktop's handler: keeps what it was given, never answering.
void recordShellRequests(QList<QUrl> &requests)
{
    // The done callback is dropped and never called, so the frame hears no outcome and its status
    // keeps the handing-over message.
    platform::setShellOpenHandler(
        [&requests](const QUrl &address, const platform::ShellOpenDone &) { requests.append(address); });
}

// Stands in for the desktop's handler: keeps what it was given and says how
// it went when the test tells it to.
struct PendingShellOpen {
    // Every address passed to the handler, in the order the frame asked.
    QList<QUrl> requests;
    // Holds only the latest callback, because each request replaces the one before it.
    platform::ShellOpenDone done;

    void install()
    {
        platform::setShellOpenHandler([this](const QUrl &address, platform::ShellOpenDone whenDone) {
            requests.append(address);
            // Kept so the test can report the outcome later, from outside the handler, at a moment
            // of its choosing.
            done = std::move(whenDone);
        });
    }
};

} // namespace

class TestFormMain : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application object, so any preparation
    // that has to come first is done here.
    static void initMain() { application::prepareApplication(); }

private Q_SLOTS:
    // Runs before every test. Waiting for activation means later checks on modal widgets and the
    // active sub window see a settled frame.
    void init()
    {
        // The Forms entries' own windows are tested with their designs in
        // tst_formsmenu; here they open nothing.
        m_frame = new FormMain(platform::ComponentRegistry::standard(), &m_noDesigns);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
    }

    // m_frame is a QPointer, so when a test has already deleted the frame or the frame deleted
    // itself on close, this delete acts on null and does nothing. Clearing the handler keeps the
    // next test from reaching a lambda left by this one.
    void cleanup()
    {
        delete m_frame;
        platform::setShellOpenHandler({});
    }

    // Runs first: nothing has asked for a transfer, a browser or a connection yet.
    void theFrameStartsWithoutItsPlugins()
    {
        // The file lists every file mapped into the process, so a shared library shows up here
        // once it has been loaded.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        // Our own plugins and the libraries only they bring: the libcurl of
        // the HTTP client plugin is libcurl.so (Qt Network may bring the
        // GnuTLS flavour, libcurl-gnutls.so, through libproxy).
        // (Qt Network itself is not listed: Qt 6.8 on Debian 13 brings it
        // into every start; the program no longer links it.)
        for (const char *library : {"/libcurl.so", "verify_curl", "WebEngine", "verify_webengine", "libodbc", "verify_odbc",
                                    "verify_socket"})
            QVERIFY2(!loaded.contains(library), library);

        m_frame->odbcCommand(0); // the connection comes with the first check, not the window
        QVERIFY(m_frame->odbcWindow().isOpen());
        // Rewinding and reading again gives the current mappings, because the kernel produces the
        // file afresh on each read.
        maps.seek(0);
        QVERIFY(!maps.readAll().contains("libodbc"));

        m_frame->urlCommand(1); // the window's transfer component does not load it
        QVERIFY(m_frame->getUrlWindow().isOpen());
        maps.seek(0);
        QVERIFY(!maps.readAll().contains("/libcurl.so"));
        // The first transfer does, whatever comes of it (port 1 on the
        // loopback: refused at once).
        m_frame->getUrlWindow().inet1()->fetch(QStringLiteral("http://127.0.0.1:1/"));
        maps.seek(0);
        QVERIFY(maps.readAll().contains("/libcurl.so"));

        m_frame->urlCommand(0); // and the first browser the engine
        QVERIFY(m_frame->loadUrlWindow().isOpen());
        maps.seek(0);
        QVERIFY(maps.readAll().contains("libQt6WebEngineCore"));
    }

    // The frame's caption, object name, 32-pixel icon, normal window state and an MDI background
    // in the palette's Dark colour, as the design sets them.
    void theFrameAsDesigned()
    {
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Korvel Verify"));
        QCOMPARE(m_frame->objectName(), QStringLiteral("FormMain"));
        QVERIFY(m_frame->windowIcon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(m_frame->windowState(), Qt::WindowNoState);
        QCOMPARE(m_frame->mdiArea()->background().color(), m_frame->palette().color(QPalette::Dark));

        const double dpi = platform::logicalDpiOf(m_frame);
        const QSize client = m_frame->mdiArea()->size();
        // Client size comes from the design in twips. With 1440 twips to the inch, at 96 dpi 11220
        // by 8385 gives 748 by 559 pixels.
        QCOMPARE(client, QSize(platform::twipsToPixels(11220, dpi), platform::twipsToPixels(8385, dpi)));
        QVERIFY(m_frame->mdiArea()->subWindowList().isEmpty());
    }

    // The status line comes below the designed client area, which keeps its
    // size; a long sentence does not widen the frame.
    void theStatusLineLiesBelowTheClientArea()
    {
        // Captured before the long message so the sizes can be compared after it.
        const QSize frame = m_frame->size();
        const QSize client = m_frame->mdiArea()->size();
        const QStatusBar *bar = m_frame->statusBar();
        QVERIFY(bar->isVisible());
        // Frame height is exactly menu bar plus client plus status bar, so nothing else sits
        // between them.
        QCOMPARE(frame.height(), m_frame->menuBar()->height() + client.height() + bar->height());
        QCOMPARE(bar->geometry().bottom(), m_frame->rect().bottom());
        QCOMPARE(testsupport::statusLineAsRead(*m_frame), QString());

        PendingShellOpen desktop;
        desktop.install();
        // Index 1 is the Uninstall entry, so this reaches the pending handler.
        m_frame->removeCommand(1);
        // A failure carrying 2000 characters, far wider than the frame.
        desktop.done({false, QString(2000, u'x')});
        // Gives layout a chance to react to the new text before the sizes are compared.
        QApplication::processEvents();
        QCOMPARE(testsupport::statusLineAsRead(*m_frame), u"Uninstall failed: "_s + QString(2000, u'x'));
        QCOMPARE(m_frame->size(), frame);
        QCOMPARE(m_frame->mdiArea()->size(), client);
    }

    void uninstallTellsHowTheDesktopTookTheAddress_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("status");
        // A taken address is reported with the cleaner address, and a refusal by prefixing the
        // handler's own words with "Uninstall failed: ".
        QTest::newRow("taken") << true << QString() << u"Uninstall: the desktop took "_s + kCleaner;
        const QString refused = u"xdg-open found no program to open the address with (exit code 3): "
                                u"xdg-open: no method available for opening '"_s + kCleaner + u"'"_s;
        QTest::newRow("refused") << false << refused << u"Uninstall failed: "_s + refused;
    }

    void uninstallTellsHowTheDesktopTookTheAddress()
    {
        QFETCH(bool, ok);
        QFETCH(QString, failure);
        QFETCH(QString, status);
        PendingShellOpen desktop;
        desktop.install();

        // Triggering the menu entry rather than calling removeCommand also checks that the action
        // is wired to the command.
        entry(*m_frame, u"mnuRemove1"_s, 1)->trigger();
        QCOMPARE(desktop.requests, QList<QUrl>{QUrl(kCleaner)});
        // While the handler has not answered, the status line says the address is being handed
        // over.
        QCOMPARE(testsupport::statusLineAsRead(*m_frame), u"Uninstall: handing "_s + kCleaner + u" to the desktop"_s);

        desktop.done({ok, failure});
        QCOMPARE(testsupport::statusLineAsRead(*m_frame), status);
        // Neither outcome raises a dialog.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The handler ends when it will: its outcome neither replaces the status
    // of a later command nor reaches a frame that is gone.
    void aLateOutcomeChangesNothing()
    {
        PendingShellOpen desktop;
        desktop.install();
        // Get URL comes after Uninstall and clears the status line, so the pending outcome must
        // not bring the uninstall message back.
        m_frame->removeCommand(1);
        m_frame->urlCommand(1);
        QCOMPARE(testsupport::statusLineAsRead(*m_frame), QString());
        desktop.done({true, QString()});
        QCOMPARE(testsupport::statusLineAsRead(*m_frame), QString());

        m_frame->removeCommand(1);
        // The frame goes away while a request is still pending. The callback held by desktop is
        // then called with no frame left to update.
        delete m_frame;
        desktop.done({false, u"too late"_s}); // nothing to tell, nothing happens
    }

    // The desktop's own handler, xdg-open, found on the PATH: missing,
    // failing with its own words, or taking the address after a while. The
    // frame never waits for it.
    void uninstallThroughTheDesktopsHandler_data()
    {
        QTest::addColumn<QByteArray>("script"); // the xdg-open on the PATH; empty: none
        QTest::addColumn<QString>("status");
        // With only the empty temporary directory on PATH, no xdg-open is found at all.
        QTest::newRow("no xdg-open")
            << QByteArray() << u"Uninstall failed: no handler for addresses is installed (xdg-open is missing)"_s;
        // Writes a warning and then the real message to stderr and exits with 3. The expected
        // status keeps only the last stderr line, and exit code 3 is reported as finding no
        // program.
        QTest::newRow("xdg-open finds no program")
            << QByteArray("echo \"some warning\" >&2\n"
                          "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n")
            << u"Uninstall failed: xdg-open found no program to open the address with (exit code 3): "
               u"xdg-open: no method available for opening '"_s + kCleaner + u"'"_s;
        // Exit code 4 is reported as the started program failing rather than xdg-open failing.
        QTest::newRow("the browser fails") << QByteArray("exit 4\n")
                                           << u"Uninstall failed: the program xdg-open started could not open "
                                              u"the address (exit code 4)"_s;
        QTest::newRow("taken after a while")
            << QByteArray("/bin/sleep 1\necho \"$1\" > \"${0%/*}/opened\"\n")
            << u"Uninstall: the desktop took "_s + kCleaner;
    }

    void uninstallThroughTheDesktopsHandler()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, status);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        if (!script.isEmpty()) {
            QFile handler(bin.filePath(u"xdg-open"_s));
            QVERIFY(handler.open(QIODevice::WriteOnly));
            // The shebang is prepended so the file runs as a shell script.
            handler.write("#!/bin/sh\n" + script);
            handler.close();
            // The owner's execute bit is what lets the frame's lookup run it as a program.
            QVERIFY(handler.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        // PATH becomes the temporary directory alone, which hides any real xdg-open.
        qputenv("PATH", bin.path().toLocal8Bit());
        // The guard restores PATH on every exit, including the early return of a failing QVERIFY.
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

        QElapsedTimer command;
        command.start();
        m_frame->removeCommand(1);
        // The command must return within a second, and the slow script sleeps a full second, so a
        // frame that waited for the handler would fail here.
        QVERIFY2(command.elapsed() < 1000, qPrintable(QString::number(command.elapsed())));
        // Polls the event loop for up to ten seconds while the process runs and reports.
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::statusLineAsRead(*m_frame), status, 10'000);
        // Only the row whose script writes the opened file has one to read back.
        if (script.contains("opened")) {
            QFile opened(bin.filePath(u"opened"_s));
            QVERIFY(opened.open(QIODevice::ReadOnly));
            QCOMPARE(opened.readAll().trimmed(), kCleaner.toUtf8());
        }
    }

    void theVersionShowsAsOneOhThree()
    {
        // Called here rather than in initMain, so the version and icon checked below are the ones
        // this call sets.
        application::configureApplication(*qApp);
        // Compared against the VERIFY_VERSION macro supplied by the build, not against a literal.
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral(VERIFY_VERSION));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    void theMenusAsDesigned()
    {
        const QList<ExpectedMenu> expected{
            {"mnuUrl", "URL", "mnuUrl1", {{0, "Load URL"}, {1, "Get URL"}}},
            {"mnuOdbc", "ODBC", "mnuOdbc1", {{0, "Check ODBC"}}},
            {"mnuRemove", "Remove", "mnuRemove1", {{1, "Uninstall"}}},
            {"mnuForms",
             "Forms",
             "mnuForms1",
             {{0, "frmEditKainininkas"},
              {1, "frmParametrai"},
              {2, "frmTiekUzsList"},
              {3, "frmPrekDesc"},
              {4, "frmPvmf"},
              {5, "frm_ProjDarbGraf1"},
              {100, "-"},
              {101, "WebBrowser1"},
              {102, "WebBrowser2"}}},
        };
        const QList<QAction *> bar = m_frame->menuBar()->actions();
        // The bar holds exactly these four menus, in this order.
        QCOMPARE(bar.size(), expected.size());
        for (qsizetype m = 0; m < expected.size(); ++m) {
            const QMenu *menu = bar.at(m)->menu();
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), QString::fromLatin1(expected[m].name));
            QCOMPARE(menu->title(), QString::fromLatin1(expected[m].caption));
            const QList<QAction *> actions = menu->actions();
            // The count includes separators, so Forms expects nine entries.
            QCOMPARE(actions.size(), expected[m].entries.size());
            for (qsizetype e = 0; e < actions.size(); ++e) {
                const QAction *action = actions.at(e);
                const auto &[index, caption] = expected[m].entries.at(e);
                QCOMPARE(action->objectName(), QString::fromLatin1(expected[m].arrayName));
                QCOMPARE(action->property("index").toInt(), index);
                // An entry is a separator only where its caption is "-", which in Forms is index
                // 100.
                QCOMPARE(action->isSeparator(), caption == u"-");
                if (!action->isSeparator())
                    QCOMPARE(action->text(), caption);
                // No entry has a keyboard shortcut.
                QVERIFY(action->shortcut().isEmpty());
            }
        }
        QVERIFY(!m_frame->menuBar()->findChildren<QMenu *>().isEmpty());
        // No text contains '&', so no caption carries a mnemonic marker.
        for (const QAction *action : m_frame->findChildren<QAction *>())
            QVERIFY2(!action->text().contains(u'&'), qPrintable(action->text()));
    }

    void theGetUrlEntryOpensItsWindow()
    {
        entry(*m_frame, QStringLiteral("mnuUrl1"), 1)->trigger();
        QVERIFY(m_frame->getUrlWindow().isOpen());
        // The check window lives in the frame's own MDI area, not in one of its own.
        QCOMPARE(m_frame->getUrlWindow().subWindow()->mdiArea(), m_frame->mdiArea());
    }

    void everyCommandClosesTheCheckWindowsAndLeavesSamplesAlone_data()
    {
        QTest::addColumn<QString>("arrayName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("opens"); // the check window open afterwards, if any
        QTest::newRow("Load URL") << QStringLiteral("mnuUrl1") << 0 << QStringLiteral("xInetControl1");
        QTest::newRow("Get URL") << QStringLiteral("mnuUrl1") << 1 << QStringLiteral("xInetControl2");
        QTest::newRow("Check ODBC") << QStringLiteral("mnuOdbc1") << 0 << QStringLiteral("xOdbc1");
        QTest::newRow("Uninstall") << QStringLiteral("mnuRemove1") << 1 << QString();
        // Every Forms index except 100, the separator.
        for (const int index : {0, 1, 2, 3, 4, 5, 101, 102})
            QTest::addRow("Forms %d", index) << QStringLiteral("mnuForms1") << index << QString();
    }

    void everyCommandClosesTheCheckWindowsAndLeavesSamplesAlone()
    {
        QFETCH(QString, arrayName);
        QFETCH(int, index);
        QFETCH(QString, opens);
        QList<QUrl> shellRequests;
        // Keeps the Uninstall row from reaching the real desktop.
        recordShellRequests(shellRequests);

        // Every check window open at once, which no command leaves behind.
        QPointer<QMdiSubWindow> sample = addStandInSample();
        // All three check windows are opened directly, so every command starts with them all open.
        QList<samples::WindowInstance *> checkWindows{&m_frame->loadUrlWindow(), &m_frame->getUrlWindow(),
                                                      &m_frame->odbcWindow()};
        QList<QPointer<QMdiSubWindow>> before;
        for (samples::WindowInstance *window : checkWindows) {
            QVERIFY(window->open(*m_frame->mdiArea()));
            before.append(window->subWindow());
        }
        // Typed text shows whether a window was opened anew from its design or left in place.
        m_frame->getUrlWindow().text1()->setText(QStringLiteral("http://typed.before/"));
        m_frame->odbcWindow().text1()->setText(QStringLiteral("typed;before"));

        entry(*m_frame, arrayName, index)->trigger();

        QVERIFY(sample && sample->isVisible());
        for (const QPointer<QMdiSubWindow> &old : before)
            QTRY_VERIFY(!old); // destroyed, not hidden
        QStringList open;
        for (samples::WindowInstance *window : checkWindows) {
            if (window->isOpen())
                open.append(window->subWindow()->objectName());
        }
        // At most one check window is open afterwards: the one the command itself opens.
        QCOMPARE(open, opens.isEmpty() ? QStringList() : QStringList{opens});
        // Opened anew from its design, with its opening steps.
        if (m_frame->getUrlWindow().isOpen())
            QCOMPARE(m_frame->getUrlWindow().text1()->text(), QStringLiteral("https://www.korvel.lt"));
        if (m_frame->odbcWindow().isOpen())
            QCOMPARE(m_frame->odbcWindow().text1()->text(), QStringLiteral("database;user;password;hostname;port"));
        // The sample, plus the check window the command opened if there is one.
        QCOMPARE(visibleSubWindows(), opens.isEmpty() ? 1 : 2);
    }

    void indicesOutsideTheMenusDoNothingMore()
    {
        QPointer<QMdiSubWindow> sample = addStandInSample();
        QList<QUrl> shellRequests;
        recordShellRequests(shellRequests);
        // Indices that match no entry of a given menu, including the separator's 100. Index 0 is
        // valid for URL and ODBC, so those two skip it.
        for (const int index : {-1, 0, 2, 6, 99, 100, 103}) {
            // Get URL is reopened each round so the test can show that even an unmatched index
            // closes the check windows.
            m_frame->urlCommand(1);
            if (index != 0)
                m_frame->urlCommand(index);
            m_frame->removeCommand(index);
            QVERIFY(!m_frame->getUrlWindow().isOpen());
            if (index != 0)
                m_frame->odbcCommand(index);
            QVERIFY(!m_frame->odbcWindow().isOpen());
            m_frame->formsCommand(index);
        }
        // No unmatched index reaches the shell handler.
        QVERIFY(shellRequests.isEmpty());
        QVERIFY(sample);
        QCOMPARE(visibleSubWindows(), 1);
    }

    void uninstallHandsTheCleanerAddressToTheShellOnce()
    {
        QList<QUrl> shellRequests;
        recordShellRequests(shellRequests);
        // Get URL is open first, to show that Uninstall closes it too.
        m_frame->urlCommand(1);

        entry(*m_frame, QStringLiteral("mnuRemove1"), 1)->trigger();

        QCOMPARE(shellRequests.size(), 1);
        QCOMPARE(shellRequests.first().toString(),
                 QStringLiteral("https://www.korvel.lt/updates/setup/install/clear.exe"));
        QVERIFY(!m_frame->getUrlWindow().isOpen());
        QVERIFY(m_frame->isVisible());
        QVERIFY(!QApplication::activeModalWidget()); // no question asked
    }

    void theCleanerIsOnTheSiteHost()
    {
        // The site address has an empty path and the cleaner shares its scheme and host.
        const QUrl site(platform::kMakerSiteAddress);
        const QUrl cleaner(platform::kCleanerAddress);
        QCOMPARE(site.scheme(), QStringLiteral("https"));
        QCOMPARE(cleaner.scheme(), QStringLiteral("https"));
        QCOMPARE(cleaner.host(), site.host());
        QCOMPARE(cleaner.path(), QStringLiteral("/updates/setup/install/clear.exe"));
        QVERIFY(site.path().isEmpty());
    }

    void openingAnOpenWindowChangesNothing()
    {
        checks::GetUrlWindow &window = m_frame->getUrlWindow();
        QVERIFY(window.open(*m_frame->mdiArea()).ok());
        QMdiSubWindow *first = window.subWindow();
        window.text1()->setText(QStringLiteral("http://typed/"));
        window.text2()->setPlainText(QStringLiteral("kept"));
        QPointer<QMdiSubWindow> sample = addStandInSample();
        // The sample is made active so that a reopen which raised the check window would show.
        m_frame->mdiArea()->setActiveSubWindow(sample);

        QVERIFY(window.open(*m_frame->mdiArea()).ok());

        // Opening again returns with the same sub window and keeps its typed contents.
        QCOMPARE(window.subWindow(), first);
        QCOMPARE(window.text1()->text(), QStringLiteral("http://typed/"));
        QCOMPARE(window.text2()->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(m_frame->mdiArea()->activeSubWindow(), sample.data()); // not brought to the front
    }

    void closingDestroysTheWindowNotTheInstance()
    {
        checks::GetUrlWindow *instance = &m_frame->getUrlWindow();
        m_frame->urlCommand(1);
        // A QPointer shows when the field is destroyed along with its window.
        QPointer<QLineEdit> field = instance->text1();
        field->setText(QStringLiteral("http://typed/"));

        instance->subWindow()->close(); // as the user closes it
        QVERIFY(!instance->isOpen());
        QTRY_VERIFY(!field);

        m_frame->urlCommand(1);
        // The frame hands back the same instance across a close and a reopen, while its widgets
        // are rebuilt.
        QCOMPARE(&m_frame->getUrlWindow(), instance);
        // The reopened field holds the design's text again, not what was typed.
        QCOMPARE(instance->text1()->text(), QStringLiteral("https://www.korvel.lt"));
    }

    void aCheckWindowThatCannotBeCreatedSilentlyDoesNotOpen()
    {
        // A copy of the standard registry without the transfer component, so Get URL cannot be
        // created.
        platform::ComponentRegistry withoutTransfer = platform::ComponentRegistry::standard();
        withoutTransfer.remove(QStringLiteral("InetCtlsObjects.Inet"));
        FormMain frame(withoutTransfer);
        // The frame lives on the stack, so turning off WA_DeleteOnClose keeps a close from
        // deleting an object the stack also destroys.
        frame.setAttribute(Qt::WA_DeleteOnClose, false);
        frame.show();

        frame.urlCommand(1);

        // The failure is silent: no window, no empty sub window, no dialog, and the frame stays
        // up.
        QVERIFY(!frame.getUrlWindow().isOpen());
        QVERIFY(frame.mdiArea()->subWindowList().isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(frame.isVisible());
    }

    void closeCheckWindowsClosesThemInOrder()
    {
        // Opened in the order ODBC, Load URL, Get URL, while the expected closing order differs.
        // So closeCheckWindows follows its own fixed order, not the order of opening.
        QVERIFY(m_frame->odbcWindow().open(*m_frame->mdiArea()).ok());
        QVERIFY(m_frame->loadUrlWindow().open(*m_frame->mdiArea()).ok());
        QVERIFY(m_frame->getUrlWindow().open(*m_frame->mdiArea()).ok());
        QStringList closed;
        for (QMdiSubWindow *window : m_frame->mdiArea()->subWindowList())
            connect(window, &QObject::destroyed, this, [&closed, name = window->objectName()] { closed << name; });

        m_frame->closeCheckWindows();

        QTRY_COMPARE(closed, QStringList({QStringLiteral("xInetControl1"), QStringLiteral("xInetControl2"),
                                          QStringLiteral("xOdbc1")}));
    }

    void withoutTheBrowserPluginTheFrameWorksAndLoadUrlOpensNothing()
    {
        // Only the HTTP client is installed.
        QTemporaryDir plugins;
        // The last plugin directory is taken to hold the built plugins, and only the HTTP client
        // plugin is copied out of it.
        const QString curl = platform::pluginDirectories().constLast() + QStringLiteral("/verify_curl.so");
        QVERIFY(QFile::copy(curl, plugins.filePath(QStringLiteral("verify_curl.so"))));
        // The frame built next searches only the temporary directory, which lacks the browser
        // plugin.
        platform::setPluginDirectories({plugins.path()});
        FormMain frame;
        frame.setAttribute(Qt::WA_DeleteOnClose, false);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        frame.urlCommand(0);
        // open is called directly because the menu command does not expose the Status it produces.
        const platform::Status reopened = frame.loadUrlWindow().open(*frame.mdiArea());
        frame.urlCommand(1);
        // Restored before any check, since a failing QVERIFY returns early and would otherwise
        // leave later tests without plugins.
        platform::setPluginDirectories({});

        QVERIFY(!frame.loadUrlWindow().isOpen());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!reopened.ok());
        // The description names both the missing component and the plugin file it needs.
        QVERIFY2(reopened.description().contains(u"'SHDocVwCtl.WebBrowser'"), qPrintable(reopened.description()));
        QVERIFY2(reopened.description().contains(u"verify_webengine.so"), qPrintable(reopened.description()));
        QVERIFY(frame.getUrlWindow().isOpen()); // the other windows work
        QCOMPARE(frame.mdiArea()->subWindowList().size(), 1);
    }

    void closeCheckWindowsPassesOverWhatIsNotOpen()
    {
        m_frame->closeCheckWindows(); // nothing open, nothing created
        m_frame->urlCommand(1);
        // Closes Get URL. The second call finds nothing open and does nothing.
        m_frame->closeCheckWindows();
        m_frame->closeCheckWindows();
        QVERIFY(!m_frame->getUrlWindow().isOpen());
    }

    void closingTheFrameClosesEveryChild()
    {
        m_frame->urlCommand(1);
        QPointer<QMdiSubWindow> check = m_frame->getUrlWindow().subWindow();
        QPointer<QMdiSubWindow> sample = addStandInSample();

        // close returns true when the frame accepts the close.
        QVERIFY(m_frame->close());

        // The frame deletes itself on close, and the deletion may be deferred, so m_frame is
        // polled until it is null.
        QTRY_VERIFY(!m_frame);
        // Both the check window and the sample go with the frame.
        QVERIFY(!check);
        QVERIFY(!sample);
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    // Adds a plain widget named like a sample form and shows it. The returned sub window belongs
    // to the MDI area.
    QMdiSubWindow *addStandInSample()
    {
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("frmStandIn"));
        QMdiSubWindow *sample = m_frame->mdiArea()->addSubWindow(content);
        sample->show();
        return sample;
    }

    // Counts only visible sub windows, because the list can still hold hidden ones.
    int visibleSubWindows() const
    {
        int visible = 0;
        for (const QMdiSubWindow *window : m_frame->mdiArea()->subWindowList())
            visible += window->isVisible() ? 1 : 0;
        return visible;
    }

    // An empty design library, so the Forms entries find no designs and open nothing.
    samples::DesignLibrary m_noDesigns{std::vector<samples::DesignLibrary::Source>()};
    // A QPointer, so a frame deleted by a test or by its own close leaves this null rather than
    // dangling.
    QPointer<FormMain> m_frame;
};

// Creates the application object and runs the private slots, with init and cleanup around each
// test.
QTEST_MAIN(TestFormMain)
#include "tst_formmain.moc"
