// The check windows from the keyboard: Tab goes round Text1, the result area
// and "Tikrinti" in that order (Command1, Text1, the result area, as a cycle),
// Shift+Tab the other way, and neither types into the result field.

#include "checks/CheckWindow.h"
#include "checks/GetUrlWindow.h"
#include "checks/LoadUrlWindow.h"
#include "checks/OdbcWindow.h"
#include "platform/MultiLineTextBox.h"
#include "application/Application.h"
#include "shell/FormMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The engine's first page starts its processes; on a busy machine that takes a while.
constexpr int kFocusTimeoutMs = 60'000;
// A Tab moves the focus at once; the browser's view takes it a little later.
constexpr int kStepTimeoutMs = 5'000;

enum class Check { LoadUrl, GetUrl, Odbc };

// The control that has the focus, as the window knows it: a browser's focus
// goes to the engine's view inside it.
bool holdsFocus(const QWidget *control)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && control && (focus == control || control->isAncestorOf(focus) || focus->focusProxy() == control
                                || control->focusProxy() == focus);
}

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? u"%1 (%2)"_s.arg(focus->objectName(), QString::fromLatin1(focus->metaObject()->className()))
                 : u"nothing"_s;
}

} // namespace

class TestCheckKeys : public QObject {
    Q_OBJECT

public:
    static void initMain() { application::prepareApplication(); }

private:
    checks::CheckWindow &open(Check check)
    {
        switch (check) {
        case Check::LoadUrl:
            m_frame->urlCommand(0);
            return m_frame->loadUrlWindow();
        case Check::GetUrl:
            m_frame->urlCommand(1);
            return m_frame->getUrlWindow();
        case Check::Odbc:
            break;
        }
        m_frame->odbcCommand(0);
        return m_frame->odbcWindow();
    }

    // Presses the key where the focus is; the focus must land on the control.
    static bool tabTo(int key, const QWidget *control)
    {
        // Shift+Tab comes from the keyboard as Backtab with Shift held.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return QTest::qWaitFor([control] { return holdsFocus(control); }, kStepTimeoutMs);
    }

private Q_SLOTS:
    void init()
    {
        m_frame = new shell::FormMain;
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
    }

    void cleanup() { delete m_frame; }

    void tabGoesRoundTheWindow_data()
    {
        QTest::addColumn<Check>("check");
        QTest::newRow("Load URL") << Check::LoadUrl;
        QTest::newRow("Get URL") << Check::GetUrl;
        QTest::newRow("Check ODBC") << Check::Odbc;
    }

    // From Text1 (where the opening steps leave the focus) Tab visits the
    // result area, "Tikrinti" and Text1 again; Shift+Tab goes back the same
    // way. Nothing is typed into the result field, and nothing is checked.
    void tabGoesRoundTheWindow()
    {
        QFETCH(Check, check);
        checks::CheckWindow &window = open(check);
        QVERIFY(window.isOpen());
        QWidget *text1 = window.text1();
        QWidget *result = window.resultArea();
        QPushButton *command1 = window.command1();
        QVERIFY(text1 && result && command1);
        QCOMPARE(command1->text(), u"Tikrinti"_s);
        QTRY_VERIFY2_WITH_TIMEOUT(holdsFocus(text1), qPrintable(focusName()), kFocusTimeoutMs);
        auto *field = qobject_cast<platform::MultiLineTextBox *>(result);
        const QString resultText = field ? field->text() : QString();
        const QString address = window.text1()->text();
        QSignalSpy clicks(command1, &QPushButton::clicked);

        for (int round = 0; round < 2; ++round) {
            QVERIFY2(tabTo(Qt::Key_Tab, result), qPrintable(u"the result area, not "_s + focusName()));
            QVERIFY2(tabTo(Qt::Key_Tab, command1), qPrintable(u"Tikrinti, not "_s + focusName()));
            QVERIFY2(tabTo(Qt::Key_Tab, text1), qPrintable(u"Text1, not "_s + focusName()));
        }
        for (int round = 0; round < 2; ++round) {
            QVERIFY2(tabTo(Qt::Key_Backtab, command1), qPrintable(u"Tikrinti, not "_s + focusName()));
            QVERIFY2(tabTo(Qt::Key_Backtab, result), qPrintable(u"the result area, not "_s + focusName()));
            QVERIFY2(tabTo(Qt::Key_Backtab, text1), qPrintable(u"Text1, not "_s + focusName()));
        }

        if (field)
            QCOMPARE(field->text(), resultText);
        QCOMPARE(window.text1()->text(), address);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(m_frame->mdiArea()->activeSubWindow(), window.subWindow());
    }

    // Typed text stays in the field; Tab after it moves on without a tab character.
    void tabLeavesTheResultFieldUntyped()
    {
        checks::CheckWindow &window = open(Check::GetUrl);
        auto *field = qobject_cast<platform::MultiLineTextBox *>(window.resultArea());
        QVERIFY(field);
        field->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, u"zodis"_s);
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), window.command1());
        QCOMPARE(field->text(), u"zodis"_s);
        QTest::keyClick(window.command1(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), window.text1());
        QCOMPARE(field->text(), u"zodis"_s);
    }

private:
    shell::FormMain *m_frame = nullptr;
};

QTEST_MAIN(TestCheckKeys)
#include "tst_checkkeys.moc"
