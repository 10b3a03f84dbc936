// The controls that draw their own contents, as a screen reader reads them
// through Qt's accessibility interfaces: the tab control's tabs and pages,
// the multi-line text box's text, the captions of the data controls.

#include "TabControlTesting.h"
#include "platform/MultiLineTextBox.h"
#include "platform/accessibility/AccessibleControls.h"
#include "platform/components/DataControl.h"
#include "platform/components/DataGrid.h"
#include "platform/components/TabControl.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using platform::MultiLineTextBox;
using platform::TabControl;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString letters(qsizetype length)
{
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; i < length; ++i)
        text += QChar(char16_t(u'a' + i % 26));
    return text;
}

// The lines as a screen reader walks them: line by line from the start.
QStringList linesOf(QAccessibleTextInterface &text)
{
    QStringList lines;
    int offset = 0;
    const int count = text.characterCount();
    while (offset < count) {
        int start = -1;
        int end = -1;
        QString line = text.textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (end <= offset)
            break;
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line);
        offset = end;
    }
    return lines;
}

} // namespace

class TestAccessibleControls : public QObject {
    Q_OBJECT

public:
    static void initMain() { platform::installAccessibleControls(); }

private Q_SLOTS:
    // A page tab list of page tabs named by their captions as they read, the
    // current one selected; each tab holds its page, named as it is.
    void theTabControlIsAPageTabList()
    {
        TabControl control;
        control.resize(400, 300);
        control.setTabs({u"&Bendri"_s, u"Kainų formatas"_s, u"A && B"_s}, 2, 24);
        control.setCurrentTab(1);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QAccessibleInterface *tabs = accessible(&control);
        QVERIFY(tabs);
        QCOMPARE(tabs->role(), QAccessible::PageTabList);
        QCOMPARE(tabs->childCount(), 3);
        const QStringList names{u"Bendri"_s, u"Kainų formatas"_s, u"A & B"_s};
        for (int tab = 0; tab < 3; ++tab) {
            QAccessibleInterface *item = tabs->child(tab);
            QVERIFY(item);
            QCOMPARE(item->role(), QAccessible::PageTab);
            QCOMPARE(item->text(QAccessible::Name), names.at(tab));
            QCOMPARE(item->state().selected, tab == 1);
            QCOMPARE(item->parent(), tabs);
            QCOMPARE(tabs->indexOfChild(item), tab);
            QCOMPARE(tabs->child(tab), item); // one interface a tab: the bus knows it by its id

            QCOMPARE(item->childCount(), 1);
            QAccessibleInterface *page = item->child(0);
            QVERIFY(page);
            QCOMPARE(page->object(), control.page(tab));
            QCOMPARE(page->role(), QAccessible::Pane);
            QCOMPARE(page->text(QAccessible::Name), names.at(tab));
            QCOMPARE(page->state().invisible, tab != 1);
            QCOMPARE(page->parent(), item);
            QCOMPARE(item->indexOfChild(page), 0);
        }
        QVERIFY(!tabs->child(3));

        // What lies on a page is read under its tab.
        auto *label = new QLabel(u"Direktorijos"_s, control.page(2));
        QAccessibleInterface *onPage = accessible(label)->parent();
        QCOMPARE(onPage->object(), control.page(2));
        QCOMPARE(onPage->parent(), tabs->child(2));
    }

    // A tab lies where it is drawn: the bus finds it at its centre.
    void aTabIsFoundWhereItIsDrawn()
    {
        TabControl control;
        control.resize(400, 300);
        control.setTabs({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, 3, 24);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QAccessibleInterface *tabs = accessible(&control);
        for (int tab = 0; tab < control.tabCount(); ++tab) {
            const QPoint centre = control.mapToGlobal(tabtesting::tabCentre(control, tab));
            QAccessibleInterface *item = tabs->child(tab);
            QVERIFY(item->rect().contains(centre));
            QCOMPARE(tabs->childAt(centre.x(), centre.y()), item);
        }
    }

    // Pressing a tab through its action does what a click does: the tab
    // becomes current, its page shows, the control says so once.
    void pressingATabMakesItCurrent_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("signals");
        QTest::newRow("another tab") << 2 << 1;
        QTest::newRow("the current tab") << 0 << 0;
    }

    void pressingATabMakesItCurrent()
    {
        QFETCH(int, pressed);
        QFETCH(int, signals);
        TabControl control;
        control.resize(400, 300);
        control.setTabs({u"a"_s, u"b"_s, u"c"_s}, 3, 24);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QSignalSpy changed(&control, &TabControl::currentTabChanged);
        QAccessibleInterface *item = accessible(&control)->child(pressed);
        QAccessibleActionInterface *actions = item->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(control.currentTab(), pressed);
        QCOMPARE(changed.size(), signals);
        if (signals > 0)
            QCOMPARE(changed.first().first().toInt(), pressed);
        for (int tab = 0; tab < control.tabCount(); ++tab)
            QCOMPARE(control.page(tab)->isVisible(), tab == pressed);
        QVERIFY(item->state().selected);
    }

    // The tab row has the focus: the bus is told the current tab has it.
    void theCurrentTabHasTheFocus()
    {
        QWidget window;
        auto *control = new TabControl(&window);
        control->resize(300, 200);
        control->setTabs({u"a"_s, u"b"_s}, 2, 24);
        auto *field = new QLabel(u"x"_s, control->page(0));
        Q_UNUSED(field);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        QAccessibleInterface *tabs = accessible(control);
        QCOMPARE(tabs->focusChild(), tabs->child(0));
        QVERIFY(tabs->child(0)->state().focused);
        QTest::keyClick(control, Qt::Key_Right);
        QCOMPARE(tabs->focusChild(), tabs->child(1));
        QVERIFY(!tabs->child(0)->state().focused);
    }

    // A screen reader reads the box's text as text() gives it: a long line
    // is one line, with no break where the box cut it into paragraphs.
    void theTextBoxReadsAsItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        const QString line = letters(10'000);
        QTest::newRow("a line of 10,000 characters") << line << 1;
        QTest::newRow("between short lines") << u"pirma\n"_s + line + u"\ntrečia"_s << 3;
        QTest::newRow("Windows line ends") << u"pirma\r\n"_s + line + u"\r\n"_s + line << 3;
        QTest::newRow("short lines") << u"a\nb\n\nc"_s << 4;
    }

    void theTextBoxReadsAsItsText()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        MultiLineTextBox box(text);
        QCOMPARE(box.text(), text);
        QAccessibleInterface *field = accessible(&box);
        QVERIFY(field);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QVERIFY(field->state().multiLine);
        QCOMPARE(field->text(QAccessible::Value), text);
        QAccessibleTextInterface *reading = field->textInterface();
        QVERIFY(reading);
        QCOMPARE(reading->characterCount(), text.size());
        QCOMPARE(reading->text(0, reading->characterCount()), text);
        QCOMPARE(reading->text(4090, 4110), text.mid(4090, 20));
        const QStringList expected = QString(text).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
        QCOMPARE(linesOf(*reading).size(), lines);
        QCOMPARE(linesOf(*reading), expected);
    }

    // The cursor and the selection are told, and set, as offsets in the text.
    void cursorAndSelectionAreOffsetsInTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        const QString line = letters(10'000);
        QTest::newRow("start") << line << 0;
        QTest::newRow("past two cuts") << line << 9'000;
        QTest::newRow("after a cut") << line << 4'097;
        QTest::newRow("end") << line << 10'000;
        QTest::newRow("after Windows line ends") << u"a\r\n"_s + line + u"\r\nb"_s << 10'005;
    }

    void cursorAndSelectionAreOffsetsInTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        MultiLineTextBox box(text);
        QAccessibleTextInterface *reading = accessible(&box)->textInterface();
        reading->setCursorPosition(offset);
        QCOMPARE(reading->cursorPosition(), offset);
        QCOMPARE(box.textBetween(0, box.textCursor().position()), text.left(offset));

        reading->setSelection(0, 1, offset);
        const int from = std::min(1, offset);
        const int to = std::max(1, offset);
        int start = -1;
        int end = -1;
        reading->selection(0, &start, &end);
        QCOMPARE(reading->selectionCount(), 1);
        QCOMPARE(start, from);
        QCOMPARE(end, to);
        QCOMPARE(box.textBetween(box.textCursor().selectionStart(), box.textCursor().selectionEnd()),
                 text.mid(from, to - from));
    }

    // The data controls draw their captions in a label of their own; the
    // control itself is named by it.
    void dataControlsAreNamedByTheirCaptions()
    {
        platform::DataControl data;
        data.setCaption(u"Įrašai"_s);
        QCOMPARE(accessible(&data)->role(), QAccessible::ToolBar);
        QCOMPARE(accessible(&data)->text(QAccessible::Name), u"Įrašai"_s);
        platform::DataGrid grid;
        grid.setCaption(u"Prekės"_s);
        QCOMPARE(accessible(&grid)->role(), QAccessible::Grouping);
        QCOMPARE(accessible(&grid)->text(QAccessible::Name), u"Prekės"_s);
        grid.setCaption(u"Kitos"_s);
        QCOMPARE(accessible(&grid)->text(QAccessible::Name), u"Kitos"_s);
    }
};

QTEST_MAIN(TestAccessibleControls)
#include "tst_accessiblecontrols.moc"
