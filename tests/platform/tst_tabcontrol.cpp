/*
 * Exercises TabControl through Qt Test: data-driven slots feed tab counts, tabs per row, tab
 * heights and keys into checks of page geometry, page visibility, the currentTabChanged signal and
 * keyboard switching. Each test builds its own control and calls setTabs before it touches any
 * page, since pages exist only after that call. Click points and pixel columns come from
 * tabCentre. Tests that look at visibility or focus first show the window and wait until it is
 * exposed or active, because neither holds on a hidden widget. Nested controls and an MDI frame
 * check how Ctrl+Page Down and Ctrl+Tab are shared between a control and what surrounds it.
 */
#include "TabControlTesting.h"
#include "platform/components/TabControl.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using platform::TabControl;
using tabtesting::tabCentre;

namespace {

// Builds the captions "Tab 0" up to "Tab count-1", one for each tab; a count of zero or less gives
// an empty list.
QStringList captions(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("Tab %1").arg(i));
    return list;
}


} // namespace

class TestTabControl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a tab count, tabs per row and a tab height, and the rows of tabs the control
    // should need. That is the count divided by tabs per row, rounded up, so 7 tabs at 3 a row
    // take 3 rows and 20 tabs at 5 a row take 4.
    void layout_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("tabsPerRow");
        QTest::addColumn<int>("tabHeight");
        QTest::addColumn<int>("rows");
        QTest::newRow("one row") << 3 << 3 << 20 << 1;
        QTest::newRow("row not full") << 2 << 4 << 24 << 1;
        QTest::newRow("two full rows") << 6 << 3 << 20 << 2;
        QTest::newRow("last row short") << 7 << 3 << 18 << 3;
        QTest::newRow("twenty tabs") << 20 << 5 << 22 << 4;
        QTest::newRow("one a row") << 3 << 1 << 25 << 3;
    }

    // The page area must start below all rows of tabs, at rows times tabHeight (3 rows of 18 give
    // y 54). It must run to the control's bottom-right pixel (479, 299). Every page shares that
    // rectangle and is a direct child of the control, and an index outside 0..tabs-1 yields no
    // page.
    void layout()
    {
        QFETCH(int, tabs);
        QFETCH(int, tabsPerRow);
        QFETCH(int, tabHeight);
        QFETCH(int, rows);
        TabControl control;
        control.resize(480, 300);
        control.setTabs(captions(tabs), tabsPerRow, tabHeight);

        // tabCount must match the captions given, whatever the number of rows.
        QCOMPARE(control.tabCount(), tabs);
        QCOMPARE(control.pageOffset(), QPoint(0, rows * tabHeight));
        for (int tab = 0; tab < tabs; ++tab) {
            QWidget *page = control.page(tab);
            QVERIFY(page);
            QCOMPARE(page->parentWidget(), &control);
            QCOMPARE(page->geometry(), QRect(control.pageOffset(), QPoint(479, 299)));
        }
        QVERIFY(!control.page(tabs));
        QVERIFY(!control.page(-1));
    }

    // Two rows of 20 put the page at y 40. After the shown control grows to 500 by 400, the page
    // must follow to width 500 and height 400 - 40 = 360, so page geometry is kept current on a
    // resize and not only in setTabs.
    void pagesFollowAResize()
    {
        TabControl control;
        control.resize(300, 200);
        control.setTabs(captions(4), 2, 20);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        control.resize(500, 400);
        QCOMPARE(control.page(3)->geometry(), QRect(0, 40, 500, 360));
    }

    // No row clicks tab 0, which is current from the start, so every click must change the tab and
    // emit the signal exactly once.
    void clickingATabShowsItsPage_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("tabsPerRow");
        QTest::addColumn<int>("clicked");
        QTest::newRow("second of one row") << 3 << 3 << 1;
        QTest::newRow("last of one row") << 3 << 3 << 2;
        QTest::newRow("first of second row") << 6 << 3 << 3;
        QTest::newRow("in a short last row") << 7 << 3 << 6;
        QTest::newRow("deep in twenty") << 20 << 5 << 17;
    }

    void clickingATabShowsItsPage()
    {
        QFETCH(int, tabs);
        QFETCH(int, tabsPerRow);
        QFETCH(int, clicked);
        TabControl control;
        control.resize(480, 300);
        control.setTabs(captions(tabs), tabsPerRow, 21);
        // The label marks the clicked page: it stays hidden while tab 0 is current and must become
        // visible once its own page is shown.
        auto *record = new QLabel(QStringLiteral("on the page"), control.page(clicked));
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QVERIFY(!record->isVisible());

        // The spy is made after show, so it counts only the click's change; its first argument
        // must be the clicked index.
        QSignalSpy changed(&control, &TabControl::currentTabChanged);
        QTest::mouseClick(&control, Qt::LeftButton, {}, tabCentre(control, clicked));

        QCOMPARE(control.currentTab(), clicked);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), clicked);
        QVERIFY(record->isVisible());
        // Exactly one page may be visible, the clicked one.
        for (int tab = 0; tab < tabs; ++tab)
            QCOMPARE(control.page(tab)->isVisible(), tab == clicked);
    }

    // Tab 0 is current by default, so only its children are visible after show. setCurrentTab(2)
    // must then hide page 0 and show page 2 at once, with no wait for further events.
    void onlyTheCurrentPageIsShown()
    {
        TabControl control;
        control.resize(400, 300);
        control.setTabs(captions(3), 3, 20);
        auto *first = new QLabel(QStringLiteral("first"), control.page(0));
        auto *third = new QLabel(QStringLiteral("third"), control.page(2));
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));

        QCOMPARE(control.currentTab(), 0);
        QVERIFY(first->isVisible());
        QVERIFY(!third->isVisible());

        control.setCurrentTab(2);
        QVERIFY(!first->isVisible());
        QVERIFY(third->isVisible());
    }

    void aTabOutOfRangeIsIgnored_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("negative") << -1;
        QTest::newRow("past the end") << 3;
    }

    // The spy is made after the move to tab 1, so it sees only the out-of-range call, which must
    // neither move the current tab nor emit currentTabChanged.
    void aTabOutOfRangeIsIgnored()
    {
        QFETCH(int, tab);
        TabControl control;
        control.setTabs(captions(3), 3, 20);
        control.setCurrentTab(1);
        QSignalSpy changed(&control, &TabControl::currentTabChanged);
        control.setCurrentTab(tab);
        QCOMPARE(control.currentTab(), 1);
        QVERIFY(changed.isEmpty());
    }

    // With 4 tabs at 2 a row, Right from tab 3 wraps to 0 and Left from 0 wraps to 3, so the keys
    // walk all tabs in order across rows rather than within one row. The last three rows give key
    // combinations that must leave tab 1 where it is.
    void keysGoRoundTheTabs_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("to");
        QTest::newRow("right") << 0 << int(Qt::Key_Right) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("right from the last") << 3 << int(Qt::Key_Right) << Qt::KeyboardModifiers() << 0;
        QTest::newRow("left from the first") << 0 << int(Qt::Key_Left) << Qt::KeyboardModifiers() << 3;
        QTest::newRow("ctrl+page down") << 1 << int(Qt::Key_PageDown) << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
        QTest::newRow("ctrl+page down from the last")
            << 3 << int(Qt::Key_PageDown) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("ctrl+page up") << 2 << int(Qt::Key_PageUp) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
        QTest::newRow("ctrl+page up from the first")
            << 0 << int(Qt::Key_PageUp) << Qt::KeyboardModifiers(Qt::ControlModifier) << 3;
        // Ctrl+Tab switches the frame's windows; plain Page Down is no tab key.
        QTest::newRow("ctrl+tab is the frame's") << 1 << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
        QTest::newRow("page down alone") << 1 << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("shift+right") << 1 << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    }

    // The control is never shown here, so keys reach it through keyClick alone. The key column
    // holds an int and is cast back to Qt::Key for the click.
    void keysGoRoundTheTabs()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, to);
        TabControl control;
        control.setTabs(captions(4), 2, 20);
        control.setCurrentTab(from);
        QTest::keyClick(&control, Qt::Key(key), modifiers);
        QCOMPARE(control.currentTab(), to);
    }

    // Ctrl+Page Down and Ctrl+Page Up switch the innermost tab control around
    // the focus, also from a control on its page that takes Page Down for
    // itself; the focus then stays in the tab control, on its tabs.
    void ctrlPageDownSwitchesTheTabControlAroundTheFocus_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("outerTab");
        QTest::addColumn<int>("innerTab");
        QTest::newRow("outer tab row") << u"outer"_s << int(Qt::Key_PageDown) << 1 << 0;
        QTest::newRow("field on the outer page") << u"outerField"_s << int(Qt::Key_PageDown) << 1 << 0;
        QTest::newRow("list on the outer page") << u"outerList"_s << int(Qt::Key_PageUp) << 2 << 0;
        QTest::newRow("inner tab row") << u"inner"_s << int(Qt::Key_PageDown) << 0 << 1;
        QTest::newRow("field on the inner page") << u"innerField"_s << int(Qt::Key_PageDown) << 0 << 1;
        QTest::newRow("field on the inner page, back") << u"innerField"_s << int(Qt::Key_PageUp) << 0 << 1;
    }

    // The inner control sits on outer page 0 next to a field and a list. The list holds 30 items
    // in 100 pixels, so it can scroll and has its own use for Page Up and Page Down. Page Up from
    // tab 0 wraps: 3 outer tabs give 2, and 2 inner tabs give 1.
    void ctrlPageDownSwitchesTheTabControlAroundTheFocus()
    {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(int, outerTab);
        QFETCH(int, innerTab);
        QWidget window;
        window.resize(500, 400);
        auto *outer = new TabControl(&window);
        outer->setObjectName(u"outer"_s);
        outer->setGeometry(0, 0, 500, 400);
        outer->setTabs(captions(3), 3, 24);
        auto *outerField = new QLineEdit(outer->page(0));
        outerField->setObjectName(u"outerField"_s);
        auto *outerList = new QListWidget(outer->page(0));
        outerList->setObjectName(u"outerList"_s);
        outerList->addItems(captions(30));
        outerList->setGeometry(0, 30, 100, 100);
        auto *inner = new TabControl(outer->page(0));
        inner->setObjectName(u"inner"_s);
        inner->setGeometry(120, 30, 300, 200);
        inner->setTabs(captions(2), 2, 24);
        auto *innerField = new QLineEdit(inner->page(0));
        innerField->setObjectName(u"innerField"_s);
        window.show();
        window.activateWindow();
        // Focus is set only once the window is active, and QTRY_VERIFY waits because focus may
        // arrive after further events.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        auto *target = window.findChild<QWidget *>(focused);
        QVERIFY(target);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(outer->currentTab(), outerTab);
        QCOMPARE(inner->currentTab(), innerTab);
        // In each row only one control changes, and the inner one changes only in rows where the
        // outer stays at 0, so a non-zero inner tab tells which control switched. That control
        // must hold the focus and show its new page.
        TabControl *switched = inner->currentTab() != 0 ? inner : outer;
        QVERIFY(switched->hasFocus());
        QVERIFY(switched->page(switched->currentTab())->isVisible());
    }

    // In the frame, Ctrl+Tab goes on to the next window while a tab control
    // has the focus; its tab stays.
    void ctrlTabStillSwitchesTheFramesWindows()
    {
        QMdiArea frame;
        frame.resize(800, 600);
        auto *tabs = new TabControl;
        tabs->setTabs(captions(3), 3, 24);
        QMdiSubWindow *first = frame.addSubWindow(tabs);
        QMdiSubWindow *second = frame.addSubWindow(new QLineEdit);
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        frame.setActiveSubWindow(first);
        tabs->setFocus();
        QTRY_VERIFY(tabs->hasFocus());

        // Control is held down around the Tab click as a user would hold it, so the frame sees the
        // whole Ctrl+Tab gesture. QTRY_COMPARE waits for the other sub-window to become active.
        QTest::keyPress(tabs, Qt::Key_Control);
        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(tabs, Qt::Key_Control);
        QTRY_COMPARE(frame.activeSubWindow(), second);
        // The tab control must have let Ctrl+Tab pass on, so its tab stays at 0.
        QCOMPARE(tabs->currentTab(), 0);
    }

    // The selected tab joins the page, and draws nothing into it: the page
    // under it looks as the page under any other tab.
    void theSelectedTabDrawsNothingIntoThePage_data()
    {
        QTest::addColumn<int>("tabHeight");
        QTest::newRow("the style's height") << 0;
        QTest::newRow("a tall row") << 35;
    }

    // The first row passes 0, named for the style's height, so y is computed from tabHeight(), the
    // height in use, not from the column. One row of tabs ends at tabHeight, and tabHeight * 3 / 2
    // lies half a row below it, 52 for a row of 35. The pixel under the selected tab 0 must match
    // the one under tab 1 at that y.
    void theSelectedTabDrawsNothingIntoThePage()
    {
        QFETCH(int, tabHeight);
        TabControl control;
        control.setTabs(captions(2), 2, tabHeight);
        control.resize(400, 200);
        const QImage picture = control.grab().toImage();
        const int y = control.tabHeight() * 3 / 2; // one row of tabs, then the page
        QCOMPARE(picture.pixelColor(tabCentre(control, 0).x(), y), picture.pixelColor(tabCentre(control, 1).x(), y));
    }

    // The page shows the control's back colour, as the frames placed on it do.
    void thePageShowsTheBackColour()
    {
        // The point (200, 120) is near the middle of the 400 by 200 control, below its single row
        // of tabs, so it shows the page; its colour must be the Window colour set in the palette.
        TabControl control;
        control.setTabs(captions(2), 2, 0);
        QPalette palette = control.palette();
        palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
        control.setPalette(palette);
        control.resize(400, 200);
        const QImage picture = control.grab().toImage();
        QCOMPARE(picture.pixelColor(200, 120), QColor(0x12, 0x34, 0x56));
    }

    // Repeated captions must still give separate tabs and pages, and the second tab must be
    // selectable, so tabs are told apart by index, never by caption.
    void captionsMayRepeat()
    {
        TabControl control;
        const QStringList same{QStringLiteral("Same"), QStringLiteral("Same"), QStringLiteral("Other")};
        control.setTabs(same, 3, 20);
        QCOMPARE(control.tabCount(), 3);
        QCOMPARE(control.tabCaption(0), QStringLiteral("Same"));
        QCOMPARE(control.tabCaption(1), QStringLiteral("Same"));
        QVERIFY(control.page(0) != control.page(1));
        control.setCurrentTab(1);
        QCOMPARE(control.currentTab(), 1);
    }

    // After a second setTabs only its 2 pages may remain as direct child widgets, so the 5 earlier
    // pages are gone from the control and the current tab starts over at 0.
    void newTabsReplaceTheOldPages()
    {
        TabControl control;
        control.setTabs(captions(5), 5, 20);
        control.setTabs(captions(2), 2, 20);
        QCOMPARE(control.tabCount(), 2);
        QCOMPARE(control.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 2);
        QCOMPARE(control.currentTab(), 0);
    }
};

QTEST_MAIN(TestTabControl)
#include "tst_tabcontrol.moc"
