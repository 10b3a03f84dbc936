// The frame from the keyboard alone: F10 and Alt open the menu bar (the
// frame's four menus, or the price list editor's nine while it is the active
// child), the arrows and Enter choose an entry, Ctrl+Tab switches windows
// also from inside a tab control; and the frame's first size fits the screen.

#include "FrameContents.h"
#include "platform/Twips.h"
#include "platform/components/TabControl.h"
#include "samples/DesignLibrary.h"
#include "samples/SampleWindow.h"
#include "application/Application.h"
#include "shell/FormMain.h"
#include "shell/FrameSize.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

using frametesting::menuBarCaptions;
using frametesting::openWindows;
using shell::FormMain;

namespace {

// How a row opens the bar: F10, or Alt pressed and released alone.
enum class BarKey { F10, Alt };

const QStringList kFrameMenus{u"URL"_s, u"ODBC"_s, u"Remove"_s, u"Forms"_s};

// Where the keys go: the control with the focus, as a keyboard sends them.
QWidget *keyTarget(QWidget &frame)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : &frame;
}

// The keys that open the bar come through the window system, as from a
// keyboard: the window (a QWindow) sees them before the widget with the focus.
void press(QWidget &frame, BarKey key)
{
    QWindow *window = keyTarget(frame)->window()->windowHandle();
    if (key == BarKey::F10) {
        QTest::keyClick(window, Qt::Key_F10);
    } else {
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(window, Qt::Key_Alt);
    }
}

void press(QWidget &frame, const QList<int> &keys)
{
    for (int key : keys)
        QTest::keyClick(keyTarget(frame), Qt::Key(key));
}

// The bar's menu that is open, or null.
QMenu *openMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QString openMenuTitle()
{
    const QMenu *menu = openMenu();
    return menu ? menu->title() : QString();
}

// Counts every trigger of the actions under root.
struct TriggerSpy {
    explicit TriggerSpy(const QObject &root)
    {
        for (QAction *action : root.findChildren<QAction *>()) {
            if (!action->menu() && !action->isSeparator())
                spies.push_back({action, std::make_unique<QSignalSpy>(action, &QAction::triggered)});
        }
    }
    // The names of the actions triggered, with the index where they carry one.
    QStringList triggered() const
    {
        QStringList names;
        for (const auto &[action, spy] : spies) {
            if (spy->size() == 0)
                continue;
            const QVariant index = action->property("index");
            names.append(index.isValid() ? u"%1(%2)"_s.arg(action->objectName()).arg(index.toInt())
                                         : action->objectName());
        }
        return names;
    }
    std::vector<std::pair<QAction *, std::unique_ptr<QSignalSpy>>> spies;
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

public:
    static void initMain() { application::prepareApplication(); }

private:
    void openFrame()
    {
        m_frame = new FormMain(platform::ComponentRegistry::standard(), &samples::DesignLibrary::embedded());
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        frametesting::catchMessageBoxes(*m_frame, m_messages); // a window that failed to open
    }

    // Opens a sample window from its Forms entry and waits for it to be the active child.
    QMdiSubWindow *openSample(const char *design, int formsIndex)
    {
        m_frame->formsCommand(formsIndex);
        samples::SampleWindow *window = m_frame->sampleWindow(design);
        if (!window || !window->subWindow() || !m_messages.isEmpty())
            return nullptr;
        QMdiSubWindow *child = window->subWindow();
        m_frame->mdiArea()->setActiveSubWindow(child);
        return QTest::qWaitFor([&] { return m_frame->mdiArea()->activeSubWindow() == child; }) ? child : nullptr;
    }

    QMdiSubWindow *openEditor() { return openSample("frmEditKainininkas", 0); }

private Q_SLOTS:
    void init() { openFrame(); }

    void cleanup()
    {
        if (QMenu *menu = openMenu())
            menu->close();
        delete m_frame;
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'\n')));
        m_messages.clear();
    }

    void theKeyOpensTheFirstMenuAndClosesIt_data()
    {
        QTest::addColumn<BarKey>("key");
        QTest::addColumn<bool>("editorActive");
        QTest::addColumn<QString>("firstMenu");
        QTest::addColumn<QString>("secondMenu");
        QTest::newRow("F10, frame") << BarKey::F10 << false << u"URL"_s << u"ODBC"_s;
        QTest::newRow("Alt, frame") << BarKey::Alt << false << u"URL"_s << u"ODBC"_s;
        QTest::newRow("F10, editor") << BarKey::F10 << true << u"Grupės"_s << u"Pozicijos"_s;
        QTest::newRow("Alt, editor") << BarKey::Alt << true << u"Grupės"_s << u"Pozicijos"_s;
    }

    // The bar opens at its first menu whatever the style; Right goes on to
    // the next menu; the same key closes it and the focus goes back.
    void theKeyOpensTheFirstMenuAndClosesIt()
    {
        QFETCH(BarKey, key);
        QFETCH(bool, editorActive);
        QFETCH(QString, firstMenu);
        QFETCH(QString, secondMenu);
        if (editorActive)
            QVERIFY(openEditor());
        const QWidget *focus = QApplication::focusWidget();
        const QStringList captions = menuBarCaptions(*m_frame);

        press(*m_frame, key);
        QTRY_COMPARE(openMenuTitle(), firstMenu);
        QCOMPARE(m_frame->menuBar()->activeAction()->text(), firstMenu);
        press(*m_frame, {Qt::Key_Right});
        QTRY_COMPARE(openMenuTitle(), secondMenu);

        press(*m_frame, key);
        QTRY_VERIFY(!openMenu());
        QVERIFY(!m_frame->menuBar()->activeAction());
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(menuBarCaptions(*m_frame), captions);
    }

    // Escape closes the menu and leaves its title highlighted in the bar;
    // F10 then leaves the bar and gives the focus back.
    void f10LeavesTheBarAfterEscape()
    {
        QVERIFY(openEditor());
        const QWidget *focus = QApplication::focusWidget();
        press(*m_frame, BarKey::F10);
        QTRY_VERIFY(openMenu());
        press(*m_frame, {Qt::Key_Escape});
        QTRY_VERIFY(!openMenu());
        press(*m_frame, BarKey::F10);
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        QVERIFY(!m_frame->menuBar()->activeAction());
        QVERIFY(!openMenu());
    }

    void theBarOpensAgainOnceLeft_data()
    {
        QTest::addColumn<bool>("editorActive");
        QTest::addColumn<QList<int>>("leaving");
        QTest::newRow("frame alone, Escape twice") << false << QList<int>{Qt::Key_Escape, Qt::Key_Escape};
        QTest::newRow("frame alone, Escape and F10") << false << QList<int>{Qt::Key_Escape, Qt::Key_F10};
        QTest::newRow("editor, Escape twice") << true << QList<int>{Qt::Key_Escape, Qt::Key_Escape};
        QTest::newRow("editor, Escape and F10") << true << QList<int>{Qt::Key_Escape, Qt::Key_F10};
    }

    // However the bar was left, also with no window open to take the focus
    // back, the next F10 opens it again.
    void theBarOpensAgainOnceLeft()
    {
        QFETCH(bool, editorActive);
        QFETCH(QList<int>, leaving);
        if (editorActive)
            QVERIFY(openEditor());
        for (int time = 0; time < 2; ++time) {
            press(*m_frame, BarKey::F10);
            QTRY_VERIFY(openMenu());
            press(*m_frame, leaving);
            QTRY_VERIFY(!openMenu());
            QTRY_VERIFY(!m_frame->menuBar()->activeAction());
        }
    }

    void anEntryChosenWithTheKeysRunsIt_data()
    {
        QTest::addColumn<BarKey>("key");
        QTest::addColumn<bool>("editorActive");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window"); // the child that opens; empty for none

        // The bar opens with the first entry of its first menu highlighted,
        // and so does every menu that the arrows move to.
        QTest::newRow("Get URL, F10") << BarKey::F10 << false
                                      << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return}
                                      << u"mnuUrl1(1)"_s << u"xInetControl2"_s;
        QTest::newRow("Get URL, Alt") << BarKey::Alt << false << QList<int>{Qt::Key_Down, Qt::Key_Return}
                                      << u"mnuUrl1(1)"_s << u"xInetControl2"_s;
        QTest::newRow("Check ODBC, Alt") << BarKey::Alt << false << QList<int>{Qt::Key_Right, Qt::Key_Return}
                                         << u"mnuOdbc1(0)"_s << u"xOdbc1"_s;
        QTest::newRow("frmTiekUzsList, F10")
            << BarKey::F10 << false
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter}
            << u"mnuForms1(2)"_s << u"frmTiekUzsList"_s;
        QTest::newRow("frmPrekDesc, F10, round the menus")
            << BarKey::F10 << false << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                                                  Qt::Key_Up, Qt::Key_Return}
            << u"mnuForms1(3)"_s << u"frmPrekDesc"_s;
        // The editor's entries run nothing: the entry is chosen, nothing opens.
        QTest::newRow("editor's Sukurti grupę, F10")
            << BarKey::F10 << true << QList<int>{Qt::Key_Return} << u"MnuGrupesSub(0)"_s << QString();
        QTest::newRow("editor's Redaguoti, F10")
            << BarKey::F10 << true << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Return} << u"MnuPrEdit"_s
            << QString();
        QTest::newRow("editor's Paieškos kriterijai, Alt")
            << BarKey::Alt << true << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << u"MnuSearch1"_s
            << QString();
    }

    // An entry chosen with the arrows and Enter is triggered as a click
    // triggers it, and opens its window.
    void anEntryChosenWithTheKeysRunsIt()
    {
        QFETCH(BarKey, key);
        QFETCH(bool, editorActive);
        QFETCH(QList<int>, keys);
        QFETCH(QString, entry);
        QFETCH(QString, window);
        if (editorActive)
            QVERIFY(openEditor());
        const QStringList before = openWindows(*m_frame);
        const TriggerSpy spy(*m_frame);

        press(*m_frame, key);
        QTRY_VERIFY(openMenu());
        press(*m_frame, keys);

        QTRY_COMPARE(spy.triggered(), QStringList{entry});
        QTRY_VERIFY(!openMenu());
        QStringList expected = before;
        if (!window.isEmpty())
            expected.append(window);
        QTRY_COMPARE(openWindows(*m_frame), expected);
    }

    // Alt with another key is that key's chord (Alt+Backspace is an entry's
    // shortcut in the editor): the bar stays shut.
    void altWithAnotherKeyOpensNothing()
    {
        QVERIFY(openEditor());
        QTest::keyClick(keyTarget(*m_frame), Qt::Key_Backspace, Qt::AltModifier);
        QTest::keyPress(keyTarget(*m_frame), Qt::Key_Alt, Qt::AltModifier);
        QTest::mouseClick(m_frame->mdiArea()->viewport(), Qt::LeftButton);
        QTest::keyRelease(keyTarget(*m_frame), Qt::Key_Alt);
        QTest::qWait(50);
        QVERIFY(!openMenu());
        QVERIFY(!m_frame->menuBar()->activeAction());
    }

    // Ctrl+Tab goes to the next window also while the focus is in a tab
    // control (whose tabs Ctrl+Page Down switches); the tab stays.
    void ctrlTabSwitchesWindowsFromATabControl()
    {
        QMdiSubWindow *other = openSample("frmPrekDesc", 3);
        QVERIFY(other);
        QMdiSubWindow *editor = openEditor();
        QVERIFY(editor);
        auto *tabs = editor->widget()->findChild<platform::TabControl *>();
        QVERIFY(tabs);
        tabs->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), tabs);
        const int tab = tabs->currentTab();

        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(m_frame->mdiArea()->activeSubWindow(), other);
        QCOMPARE(tabs->currentTab(), tab);

        QTest::keyClick(keyTarget(*m_frame), Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(m_frame->mdiArea()->activeSubWindow(), editor);
        QCOMPARE(tabs->currentTab(), tab);
    }

    void firstFrameSize_data()
    {
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("room to spare") << QSize(748, 581) << QSize(1920, 1040) << QSize(748, 581);
        QTest::newRow("exactly the room") << QSize(748, 581) << QSize(748, 581) << QSize(748, 581);
        // Twice the scale on 1920 x 1080 with a panel: 960 x 510 logical pixels.
        QTest::newRow("too tall") << QSize(748, 581) << QSize(960, 510) << QSize(748, 510);
        QTest::newRow("too wide") << QSize(748, 581) << QSize(640, 1000) << QSize(640, 581);
        QTest::newRow("both") << QSize(748, 581) << QSize(400, 300) << QSize(400, 300);
        QTest::newRow("no screen area known") << QSize(748, 581) << QSize() << QSize(748, 581);
    }

    void firstFrameSize()
    {
        QFETCH(QSize, designed);
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QCOMPARE(shell::firstFrameSize(designed, available), expected);
    }

    // The frame opens at its designed size where the screen has room, and
    // within the available area where it has not (the second run of this
    // test sets QT_SCALE_FACTOR=2, which halves the screen in logical pixels).
    void theFrameOpensWithinTheScreen()
    {
        const QRect available = m_frame->screen()->availableGeometry();
        const double dpi = platform::logicalDpiOf(m_frame);
        // The designed client area with the menu bar above and the status line below.
        const QSize designed(platform::twipsToPixels(11220, dpi),
                             platform::twipsToPixels(8385, dpi) + m_frame->menuBar()->sizeHint().height()
                                 + m_frame->statusBar()->sizeHint().height());
        QVERIFY2(m_frame->width() <= available.width() && m_frame->height() <= available.height(),
                 qPrintable(u"%1 x %2 in %3 x %4"_s.arg(m_frame->width())
                                .arg(m_frame->height())
                                .arg(available.width())
                                .arg(available.height())));
        QCOMPARE(m_frame->size(), designed.boundedTo(available.size()));
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == u"2") {
            QCOMPARE(m_frame->devicePixelRatio(), 2.0);
            QVERIFY(m_frame->height() < designed.height());
        }
    }

private:
    FormMain *m_frame = nullptr;
    QStringList m_messages;
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
