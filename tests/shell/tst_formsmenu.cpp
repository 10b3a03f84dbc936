// The Forms command and the child menus, with the fixture designs of
// tests/data/samples standing in for the product screens of entries 0 and 1.

#include "FrameContents.h"
#include "platform/ComponentRegistry.h"
#include "samples/DesignLibrary.h"
#include "samples/FormWidget.h"
#include "samples/SampleWindow.h"
#include "application/Application.h"
#include "shell/FormMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

using frametesting::menuBarCaptions;
using frametesting::openWindows;
using shell::FormMain;

namespace {

const samples::DesignLibrary &fixtures()
{
    static const samples::DesignLibrary library =
        samples::DesignLibrary::fromDirectory(QStringLiteral(VERIFY_TEST_DATA_DIR "/samples"));
    return library;
}

QAction *formsEntry(FormMain &frame, int index)
{
    for (QAction *action : frame.findChildren<QAction *>(QStringLiteral("mnuForms1"))) {
        if (action->property("index").toInt() == index)
            return action;
    }
    return nullptr;
}

const QStringList kFrameMenus{QStringLiteral("URL"), QStringLiteral("ODBC"), QStringLiteral("Remove"),
                              QStringLiteral("Forms")};

// What the one message box showed, answered with OK as soon as it is up.
struct MessageBoxSeen {
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

void answerMessageBoxes(MessageBoxSeen &seen, QObject *context)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++seen.count;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(10);
}

} // namespace

class TestFormsMenu : public QObject {
    Q_OBJECT

public:
    static void initMain() { application::prepareApplication(); }

private:
    // The fixtures stand in for the program's designs unless a library is given.
    void makeFrame(platform::ComponentRegistry registry = platform::ComponentRegistry::standard(),
                   const samples::DesignLibrary *library = &fixtures())
    {
        m_frame = new FormMain(std::move(registry), library);
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
    }

private Q_SLOTS:
    void cleanup() { delete m_frame; }

    void eachEntryOpensItsDesignOrNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("opens");
        QTest::newRow("0") << 0 << QStringLiteral("frmEditKainininkas");
        QTest::newRow("1") << 1 << QStringLiteral("frmParametrai");
        // No design in the library for these: nothing opens, nothing is said.
        for (const int index : {2, 3, 4, 5, 101, 102})
            QTest::addRow("%d without a design", index) << index << QString();
        QTest::newRow("separator") << 100 << QString();
        QTest::newRow("not in the menu") << 6 << QString();
    }

    void eachEntryOpensItsDesignOrNothing()
    {
        QFETCH(int, index);
        QFETCH(QString, opens);
        makeFrame();
        MessageBoxSeen seen;
        answerMessageBoxes(seen, m_frame);
        m_frame->formsCommand(index);
        QCOMPARE(openWindows(*m_frame), opens.isEmpty() ? QStringList() : QStringList{opens});
        QCOMPARE(seen.count, 0);
    }

    void theProductScreensOpenFromTheirEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("2") << 2 << u"frmTiekUzsList"_s << u"Tiekimo užsakymų sąrašas"_s << true;
        QTest::newRow("3") << 3 << u"frmPrekDesc"_s << u"Charakteristikos kataloge"_s << true;
        QTest::newRow("5") << 5 << u"frm_ProjDarbGraf1"_s << u"Projekto darbų grafikas"_s << false;
        QTest::newRow("4") << 4 << u"frmPvmf"_s << u"Sąskaita faktūra"_s << true;
        QTest::newRow("1") << 1 << u"frmParametrai"_s << u"Parametrai"_s << false;
    }

    void theProductScreensOpenFromTheirEntries()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, maximized);
        makeFrame(platform::ComponentRegistry::standard(), &samples::DesignLibrary::embedded());
        MessageBoxSeen seen;
        answerMessageBoxes(seen, m_frame);
        formsEntry(*m_frame, index)->trigger();
        QCOMPARE(openWindows(*m_frame), QStringList{name});
        QCOMPARE(seen.count, 0);
        QMdiSubWindow *window = m_frame->mdiArea()->activeSubWindow();
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->isMaximized(), maximized);
    }

    // A class that only the product screen holds (the month view), that it
    // holds only through a hidden page (the rich text box), or only through a
    // user control nested in a hidden one (the data grid and the common dialog
    // of the transport order's characteristics).
    void aProductScreenWithoutOneOfItsClassesDoesNotOpen_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("classId");
        QTest::addColumn<int>("openBefore"); // an entry that opens first and stays; -1 for none
        QTest::newRow("5 without the month view") << 5 << u"MSComCtl2.MonthView"_s << 3;
        QTest::newRow("3 without the rich text box") << 3 << u"RichTextLib.RichTextBox"_s << 5;
        QTest::newRow("2 without the data grid") << 2 << u"MSDataGridLib.DataGrid"_s << 5;
        QTest::newRow("2 without the common dialog") << 2 << u"MSComDlg.CommonDialog"_s << -1;
        // The VAT invoice: the tabbed dialog and the date picker it holds only
        // through its hidden page's VAT control (the picker hidden there too),
        // the hidden data controls, the progress bar of its hidden printing
        // page, and its own tab strip.
        QTest::newRow("4 without the tabbed dialog") << 4 << u"TabDlg.SSTab"_s << 3;
        QTest::newRow("4 without the date picker") << 4 << u"MSComCtl2.DTPicker"_s << -1;
        QTest::newRow("4 without the data control") << 4 << u"MSAdodcLib.Adodc"_s << 5;
        QTest::newRow("4 without the progress bar") << 4 << u"MSComctlLib.ProgressBar"_s << 2;
        QTest::newRow("4 without the tab strip") << 4 << u"MSComctlLib.TabStrip"_s << -1;
        // The catalogue editor: its own tree view and image list, its tab
        // controls (one more in the characteristic sheet it nests), and the
        // data grid that only its hidden characteristic controls hold.
        QTest::newRow("0 without the tree view") << 0 << u"MSComctlLib.TreeView"_s << 5;
        QTest::newRow("0 without the image list") << 0 << u"MSComctlLib.ImageList"_s << -1;
        QTest::newRow("0 without the tab control") << 0 << u"TabDlg.SSTab"_s << 5;
        QTest::newRow("0 without the data grid") << 0 << u"MSDataGridLib.DataGrid"_s << 5;
        // The parameters screen: its serial port and socket lie on a page of a
        // page; the list view and the tab control are held by other screens too.
        QTest::newRow("1 without the serial port") << 1 << u"MSCommLib.MSComm"_s << 3;
        QTest::newRow("1 without the socket") << 1 << u"MSWinsockLib.Winsock"_s << 5;
        QTest::newRow("1 without the list view") << 1 << u"MSComctlLib.ListView"_s << -1;
        QTest::newRow("1 without the tab control") << 1 << u"TabDlg.SSTab"_s << 3;
    }

    void aProductScreenWithoutOneOfItsClassesDoesNotOpen()
    {
        QFETCH(int, index);
        QFETCH(QString, classId);
        QFETCH(int, openBefore);
        platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        registry.remove(classId);
        makeFrame(std::move(registry), &samples::DesignLibrary::embedded());
        if (openBefore >= 0)
            formsEntry(*m_frame, openBefore)->trigger();
        const QStringList before = openWindows(*m_frame);
        QCOMPARE(before.size(), openBefore >= 0 ? 1 : 0);
        const int widgetsBefore = int(QApplication::allWidgets().size());

        MessageBoxSeen seen;
        answerMessageBoxes(seen, m_frame);
        formsEntry(*m_frame, index)->trigger();
        QTRY_COMPARE(seen.count, 1);
        QVERIFY2(seen.text.contains(classId), qPrintable(seen.text));
        QCOMPARE(openWindows(*m_frame), before);
        QCOMPARE(menuBarCaptions(*m_frame), kFrameMenus);
        QTRY_COMPARE(int(QApplication::allWidgets().size()), widgetsBefore);
    }

    void aSampleWindowOpensInItsStateWithItsCaption()
    {
        makeFrame();
        formsEntry(*m_frame, 1)->trigger();
        QMdiSubWindow *normal = m_frame->sampleWindow("frmParametrai")->subWindow();
        QVERIFY(normal);
        QVERIFY(!normal->isMaximized());
        QCOMPARE(normal->widget()->size(), QSize(400, 267));
        QCOMPARE(normal->pos(), QPoint(20, 30)); // its designed place
        QVERIFY(!normal->windowIcon().isNull());

        formsEntry(*m_frame, 0)->trigger();
        QMdiSubWindow *window = m_frame->mdiArea()->activeSubWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Bandymų langas ąčęėįšųūž"));
        QVERIFY(window->isMaximized());
        QCOMPARE(window->geometry(), m_frame->mdiArea()->viewport()->rect()); // fills the client area
        // The design has none: a blank one stands where the toolkit would show its logo.
        const QImage icon = window->windowIcon().pixmap(16).toImage();
        QVERIFY(!icon.isNull());
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
    }

    void openingAnOpenSampleWindowChangesNothing()
    {
        makeFrame();
        m_frame->formsCommand(1);
        samples::SampleWindow *window = m_frame->sampleWindow("frmParametrai");
        QPointer<QMdiSubWindow> first = window->subWindow();
        auto *label = first->widget()->findChild<QLabel *>(QStringLiteral("Label1"));
        label->setText(QStringLiteral("pakeista"));
        m_frame->formsCommand(0);
        QMdiSubWindow *active = m_frame->mdiArea()->activeSubWindow();

        m_frame->formsCommand(1);
        QCOMPARE(window->subWindow(), first.data());
        QCOMPARE(label->text(), QStringLiteral("pakeista"));
        QCOMPARE(m_frame->mdiArea()->activeSubWindow(), active); // not brought to the front
        QCOMPARE(openWindows(*m_frame).size(), 2);
    }

    void aFailureShowsOneMessageBoxAndLeavesNothingBehind()
    {
        // The common dialog class is held only by a hidden user control nested
        // two levels down in the window of entry 0.
        platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        registry.remove(QStringLiteral("MSComDlg.CommonDialog"));
        makeFrame(std::move(registry));
        m_frame->formsCommand(1);
        QPointer<QMdiSubWindow> before = m_frame->mdiArea()->activeSubWindow();
        const int widgetsBefore = int(QApplication::allWidgets().size());

        MessageBoxSeen seen;
        answerMessageBoxes(seen, m_frame);
        formsEntry(*m_frame, 0)->trigger();

        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Korvel"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.text, QStringLiteral("Component class 'MSComDlg.CommonDialog' cannot be created: it is not "
                                           "registered on this workstation."));
        QCOMPARE(openWindows(*m_frame), QStringList{QStringLiteral("frmParametrai")});
        QCOMPARE(m_frame->mdiArea()->activeSubWindow(), before.data());
        QTRY_COMPARE(int(QApplication::allWidgets().size()), widgetsBefore);

        // The frame stays usable: the other windows still open, and the
        // failing one fails again the same way.
        m_frame->urlCommand(1);
        QCOMPARE(openWindows(*m_frame).size(), 2);
        m_frame->formsCommand(0);
        QCOMPARE(seen.count, 2);
    }

    void theChildsMenusStandInTheBarWhileItIsActive()
    {
        makeFrame();
        QCOMPARE(menuBarCaptions(*m_frame), kFrameMenus);
        m_frame->formsCommand(0);
        // The entry with its visibility flag cleared is left out.
        const QStringList childMenus{QStringLiteral("&Failas"), QStringLiteral("Pagalba")};
        QCOMPARE(menuBarCaptions(*m_frame), childMenus);

        m_frame->formsCommand(1); // a child without menus becomes active
        QCOMPARE(menuBarCaptions(*m_frame), kFrameMenus);

        QMdiSubWindow *withMenus = m_frame->sampleWindow("frmEditKainininkas")->subWindow();
        m_frame->mdiArea()->setActiveSubWindow(withMenus);
        QCOMPARE(menuBarCaptions(*m_frame), childMenus);

        withMenus->close();
        QTRY_COMPARE(menuBarCaptions(*m_frame), kFrameMenus);
        // The frame's own commands work again from its bar.
        formsEntry(*m_frame, 0)->trigger();
        QCOMPARE(menuBarCaptions(*m_frame), childMenus);
    }

    void shortcutsWorkOnlyWhileTheMenusStandAndRunNothing()
    {
        makeFrame();
        m_frame->formsCommand(0);
        samples::FormWidget *form = m_frame->sampleWindow("frmEditKainininkas")->form();
        const auto action = [form](const char *name) { return form->findChild<QAction *>(QLatin1String(name)); };
        QSignalSpy created(action("mnuNaujas"), &QAction::triggered);
        QSignalSpy greyed(action("mnuUzdaryti"), &QAction::triggered);
        QSignalSpy leftOut(action("mnuViduje"), &QAction::triggered);
        const QStringList windows = openWindows(*m_frame);

        QTest::keyClick(m_frame, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(created.size(), 1);
        QCOMPARE(openWindows(*m_frame), windows); // the entry runs nothing
        QCOMPARE(menuBarCaptions(*m_frame).size(), 2);
        QTest::keyClick(m_frame, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(m_frame, Qt::Key_F9);
        QCOMPARE(greyed.size(), 0);
        QCOMPARE(leftOut.size(), 0);

        m_frame->formsCommand(1);
        QTest::keyClick(m_frame, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(created.size(), 1); // not while another child is active
    }

private:
    QPointer<FormMain> m_frame;
};

QTEST_MAIN(TestFormsMenu)
#include "tst_formsmenu.moc"
