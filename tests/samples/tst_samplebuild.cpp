// Builds the fixture designs in tests/data/samples, which use every kind and
// setting, and checks what came out by name and index.

#include "platform/ComponentRegistry.h"
#include "platform/components/DataControl.h"
#include "platform/components/DataGrid.h"
#include "platform/components/DatePicker.h"
#include "platform/components/FlexGrid.h"
#include "platform/components/ImageList.h"
#include "platform/components/ListView.h"
#include "platform/components/TabControl.h"
#include "platform/components/TabStrip.h"
#include "samples/ControlKinds.h"
#include "samples/DesignLibrary.h"
#include "samples/FormBuilder.h"
#include "samples/FormWidget.h"
#include "samples/LineControl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// The design library is loaded once, on first use, from the samples directory under
// VERIFY_TEST_DATA_DIR. Every test, buildFixture and both failure builds then share that one
// instance and its designs.
const samples::DesignLibrary &fixtures()
{
    static const samples::DesignLibrary library =
        samples::DesignLibrary::fromDirectory(QStringLiteral(VERIFY_TEST_DATA_DIR "/samples"));
    return library;
}

// Turns the tests' convention of a negative index meaning "no index" into the optional that
// findControl takes. For example, -1 gives nullopt and a plain name lookup, while 4 gives an
// optional holding 4, which picks Label1(4).
std::optional<int> indexOf(int index)
{
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

// Untyped lookup, used by the data-driven test because the expected class arrives as a string and
// is checked with inherits.
QObject *control(const QObject *root, const char *name, int index = -1)
{
    return samples::findControl<QObject>(root, name, indexOf(index));
}

// Typed lookup for tests that call members of the found control; the index rule is the same as in
// the untyped overload.
template <typename T>
T *control(const QObject *root, const char *name, int index = -1)
{
    return samples::findControl<T>(root, name, indexOf(index));
}

} // namespace

// Most slots read one form that initTestCase builds from frmEditKainininkas against the standard
// registry. Any slot that changes that form's state has to restore it, because later slots see the
// same widgets. The two failure tests each build a separate form against a copy of the registry
// that they have altered.
class TestSampleBuild : public QObject {
    Q_OBJECT

private:
    // Any failure here ends the whole run through qFatal with the design's or the build's own
    // description. takeValue moves ownership of the form to the caller. The form is shown before
    // it is returned because isVisible stays false for every child of a top-level widget that was
    // never shown, which would make the visibility checks meaningless.
    std::unique_ptr<samples::FormWidget> buildFixture(const platform::ComponentRegistry &registry)
    {
        const auto design = fixtures().find("frmEditKainininkas");
        if (!design)
            qFatal("%s", qPrintable(design.description()));
        auto built = samples::FormBuilder(registry, &fixtures()).build(*design.value());
        if (!built)
            qFatal("%s", qPrintable(built.description()));
        std::unique_ptr<samples::FormWidget> form = built.takeValue();
        form->show();
        return form;
    }

    // The shared form is built only against the unaltered standard set; tests that remove or
    // replace a class work on their own copy.
    platform::ComponentRegistry m_registry = platform::ComponentRegistry::standard();
    // Owns the shared form from initTestCase until cleanupTestCase resets it.
    std::unique_ptr<samples::FormWidget> m_form;

private Q_SLOTS:
    void initTestCase()
    {
        // Every fixture design is checked before anything is built, so a broken fixture reports
        // its own description instead of surfacing later as a build failure.
        QVERIFY2(fixtures().checkAll(), qPrintable(fixtures().checkAll().description()));
        m_form = buildFixture(m_registry);
    }

    void theReadersVocabularyIsTheRegistrysClasses()
    {
        // The reader knows the component classes without the platform layer;
        // the two lists must not drift apart.
        QStringList known;
        // The string_view is converted with its explicit size because it need not end in a
        // terminator.
        for (std::string_view kind : samples::componentClasses())
            known.append(QString::fromLatin1(kind.data(), qsizetype(kind.size())));
        // QCOMPARE on string lists depends on order, so the reader's list is sorted to match the
        // order availableClasses returns.
        known.sort();
        QCOMPARE(known, platform::ComponentRegistry::standard().availableClasses());
    }

    // Each row gives a record name, its index (-1 when it has none), the class it must inherit and
    // a visibility code. The row tag adds the index in parentheses only when the record has one.
    void everyRecordIsBuiltWithItsKindAndVisibility_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<int>("shows"); // 1 yes, 0 no, -1 invisible at run time

        const auto row = [](const char *name, int index, const char *className, int shows) {
            // For example, row("Command1", 2, ...) gets the tag "Command1(2)", and row("Text1",
            // -1, ...) gets the tag "Text1".
            QTest::newRow(index < 0 ? name : qPrintable(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index)))
                << QByteArray(name) << index << QByteArray(className) << shows;
        };
        row("Label1", 0, "QLabel", 1);
        row("Label1", 4, "QLabel", 1);
        row("Text1", -1, "QLineEdit", 1);
        row("Text2", -1, "QPlainTextEdit", 1);
        row("Command1", 2, "QPushButton", 1);
        row("Command1", 0, "QPushButton", 1);
        row("Check1", -1, "QCheckBox", 1);
        row("Check2", -1, "QCheckBox", 1);
        row("Frame1", 0, "samples::FrameControl", 1);
        row("Option1", 0, "QRadioButton", 1);
        row("Option1", 1, "QRadioButton", 1);
        row("Picture1", -1, "QFrame", 1);
        row("Option1", 2, "QRadioButton", 1);
        row("Combo1", -1, "QComboBox", 1);
        row("Combo2", -1, "QComboBox", 1);
        row("List1", -1, "QListWidget", 1);
        row("Line1", -1, "samples::LineControl", 1);
        // A code of -1 marks an object that is not a widget, so the test expects qobject_cast to
        // QWidget to fail for it.
        row("Timer1", -1, "QTimer", -1);
        row("VScroll1", -1, "QScrollBar", 1);
        row("SsTab1", -1, "platform::TabControl", 1);
        row("Label2", -1, "QLabel", 0);    // on a tab that is not current
        row("Text3", -1, "QLineEdit", 1);  // on the current tab
        row("CtrBandymas1", 0, "samples::FormWidget", 1);
        row("Line2", -1, "samples::LineControl", 1);
        row("Check3", -1, "QCheckBox", 0);
        row("FrameHidden", -1, "samples::FrameControl", 0);
        row("CtrBandymas1", 1, "samples::FormWidget", 0); // in a hidden frame
        row("ListView1", -1, "platform::ListView", 1);
        row("ListView2", -1, "platform::ListView", 1);
        row("TreeView1", -1, "platform::TreeView", 1);
        row("TabStrip1", -1, "platform::TabStrip", 1);
        row("ImageList1", -1, "platform::ImageList", -1);
        row("ProgressBar1", -1, "platform::ProgressBar", 1);
        row("Grid1", -1, "platform::FlexGrid", 1);
        row("DataGrid1", -1, "platform::DataGrid", 1);
        row("DTPicker1", -1, "platform::DatePicker", 1);
        row("UpDown1", -1, "platform::UpDown", 1);
        row("MonthView1", -1, "platform::MonthView", 0);
        row("RichText1", -1, "platform::RichTextBox", 1);
        row("Adodc1", -1, "platform::DataControl", 1);
        row("MSComm1", -1, "platform::SerialPort", -1);
        row("Winsock1", -1, "platform::Socket", -1);
        row("Inet1", -1, "platform::InternetTransfer", -1);
    }

    // inherits compares meta-object class names, so namespaced entries such as
    // samples::FrameControl must be written fully qualified. On a mismatch, the failure message
    // shows the class actually built.
    void everyRecordIsBuiltWithItsKindAndVisibility()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, index);
        QFETCH(QByteArray, className);
        QFETCH(int, shows);
        QObject *built = control(m_form.get(), name.constData(), index);
        QVERIFY(built);
        QVERIFY2(built->inherits(className.constData()), built->metaObject()->className());
        auto *widget = qobject_cast<QWidget *>(built);
        // A code of -1 demands a non-widget, and 0 or 1 demands a widget. For widgets only, 1
        // means it must be visible and 0 means it must be hidden.
        QCOMPARE(widget != nullptr, shows >= 0);
        if (widget)
            QCOMPARE(widget->isVisible(), shows == 1);
    }

    // Each place is the design's twips divided by 15. For example, a left of 120 twips gives 8
    // pixels and a width of 1200 twips gives 80.
    void placesAreTwipsInTheirContainer()
    {
        // 15 twips a pixel at 96 DPI.
        QCOMPARE(control<QLabel>(m_form.get(), "Label1", 0)->geometry(), QRect(8, 8, 80, 17));
        auto *tabs = control<platform::TabControl>(m_form.get(), "SsTab1");
        auto *onPage = control<QLineEdit>(m_form.get(), "Text3");
        // A record on a tab is placed relative to the tab control itself.
        QCOMPARE(onPage->parentWidget(), tabs->page(1));
        // Text3's parent is the page, but mapTo(tabs) measures from the tab control, so this
        // checks the design's place relative to the tab control itself.
        QCOMPARE(QRect(onPage->mapTo(tabs, QPoint()), onPage->size()), QRect(16, 64, 100, 19));
        QCOMPARE(control<QLabel>(m_form.get(), "Label2")->parentWidget(), tabs->page(0));
        QCOMPARE(control<QCheckBox>(m_form.get(), "Check3")->parentWidget(), tabs->page(2));
        auto *line = control<samples::LineControl>(m_form.get(), "Line1");
        // Line1 is horizontal, so both ends share y = 207.
        QCOMPARE(line->line(), QLine(8, 207, 200, 207));
        QCOMPARE(line->colour(), QColor(0, 0, 255));
    }

    // The line's coordinates are relative to its page; translating them by pageOffset gives the
    // tab control's coordinates, which is where the design puts the line.
    void aLineOnATabIsDrawnWhereItsDesignPutsIt()
    {
        auto *tabs = control<platform::TabControl>(m_form.get(), "SsTab1");
        auto *line = control<samples::LineControl>(m_form.get(), "Line2");
        QCOMPARE(line->parentWidget(), tabs->page(1));
        QCOMPARE(line->line().translated(tabs->pageOffset()), QLine(16, 160, 120, 160));
        // The grab counts pure red pixels along the widget's top row, so it expects the line to be
        // drawn on row 0. From x = 16 to x = 120 inclusive, that is 120 - 16 + 1 = 105 pixels.
        const QImage drawn = line->grab().toImage();
        int red = 0;
        for (int x = 0; x < drawn.width(); ++x)
            red += drawn.pixelColor(x, 0) == QColor(255, 0, 0) ? 1 : 0;
        QCOMPARE(red, 105);
    }

    void tabOrderFollowsTheDesignThroughComponents()
    {
        // Components hand the focus to their parts; the Tab key still goes
        // through them in design order.
        QWidget *f = m_form.get();
        // For components that hand focus to a part, the expected entry is that part: the item
        // view, the focus proxy or, for UpDown1, its first child widget.
        const QList<QWidget *> expected{
            control<platform::ListView>(f, "ListView1")->itemView(),
            control<platform::ListView>(f, "ListView2")->itemView(),
            control<QWidget>(f, "TreeView1"),
            control<QWidget>(f, "TabStrip1")->focusProxy(),
            control<QWidget>(f, "Grid1"),
            control<QWidget>(f, "DataGrid1")->focusProxy(),
            control<QWidget>(f, "DTPicker1"),
            control<QWidget>(f, "UpDown1")->findChildren<QWidget *>().front(),
            control<QWidget>(f, "RichText1"),
        };
        QList<QWidget *> reached;
        QWidget *step = expected.front();
        // The walk follows the circular focus chain from the first expected widget and records
        // each expected widget the first time it is met. The walk stops once all are found, or
        // after 10000 steps so that a chain missing one of them cannot loop forever. The order of
        // first meeting is then compared with design order.
        for (int i = 0; i < 10000 && reached.size() < expected.size(); ++i, step = step->nextInFocusChain()) {
            if (expected.contains(step) && !reached.contains(step))
                reached.append(step);
        }
        QCOMPARE(reached, expected);
    }

    // The instance has the size its record gives, while its inner Text1 keeps its own design's
    // geometry. Since 4 + 233 = 237 exceeds the instance's width of 200, the right part of Text1
    // is cut off, and its visible region is narrower than the widget.
    void aUserControlIsBuiltInsideItsInstanceAndCutToItsSize()
    {
        auto *instance = control<samples::FormWidget>(m_form.get(), "CtrBandymas1", 0);
        QCOMPARE(instance->designName(), QStringLiteral("ctrBandymas"));
        QCOMPARE(instance->size(), QSize(200, 80));
        auto *inner = control<QLineEdit>(instance, "Text1");
        QVERIFY(inner);
        QCOMPARE(inner->parentWidget(), instance);
        QCOMPARE(inner->geometry(), QRect(4, 27, 233, 19)); // its own design's place
        QVERIFY(inner->visibleRegion().boundingRect().width() < inner->width());
        // Nested two levels down, hidden, and built all the same.
        auto *deepest = control<samples::FormWidget>(instance, "CtrVidinis1");
        QVERIFY(deepest);
        QVERIFY(!deepest->isVisible());
        QVERIFY(control<QObject>(deepest, "CommonDialog1"));
    }

    void intrinsicSettings()
    {
        QWidget *f = m_form.get();
        // The font the designs were made for, unless a record names its own.
        QCOMPARE(f->font().family(), QStringLiteral("MS Sans Serif"));
        // 8.25 points is expected both on the form and on a record without a font of its own,
        // showing that the form's font is inherited.
        QCOMPARE(f->font().pointSizeF(), 8.25);
        QCOMPARE(control<QLineEdit>(f, "Text1")->font().pointSizeF(), 8.25);
        auto *right = control<QLabel>(f, "Label1", 0);
        QVERIFY(right->alignment() & Qt::AlignRight);
        QCOMPARE(right->frameShape(), QFrame::Box);
        QCOMPARE(right->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QCOMPARE(right->toolTip(), QStringLiteral("Užuomina"));
        // Label1(4) names its own family and style, yet its point size is still checked against
        // 8.25.
        auto *centred = control<QLabel>(f, "Label1", 4);
        QVERIFY(centred->alignment() & Qt::AlignHCenter);
        QCOMPARE(centred->font().family(), QStringLiteral("Calibri Light"));
        QCOMPARE(centred->font().pointSizeF(), 8.25);
        QCOMPARE(centred->font().weight(), QFont::Bold);
        QVERIFY(centred->font().italic() && centred->font().underline());

        auto *memo = control<QPlainTextEdit>(f, "Text2");
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(memo->palette().color(QPalette::Base), f->palette().color(QPalette::Base)); // system colour 5
        QCOMPARE(control<QLineEdit>(f, "Text1")->text(), QStringLiteral("Žodis"));

        // Only the record with index 2 is expected to carry the green button colour; the other
        // Command1 must keep its default, and it is built disabled.
        auto *graphical = control<QPushButton>(f, "Command1", 2);
        auto *standard = control<QPushButton>(f, "Command1", 0);
        QCOMPARE(graphical->palette().color(QPalette::Button), QColor(0, 255, 0));
        QVERIFY(standard->palette().color(QPalette::Button) != QColor(0, 255, 0));
        QVERIFY(!standard->isEnabled());

        auto *boxRight = control<QCheckBox>(f, "Check1");
        QCOMPARE(boxRight->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(boxRight->checkState(), Qt::Checked);
        QCOMPARE(control<QCheckBox>(f, "Check2")->checkState(), Qt::PartiallyChecked);

        auto *typed = control<QComboBox>(f, "Combo1");
        QVERIFY(typed->isEditable());
        QCOMPARE(typed->currentText(), QStringLiteral("Įvesta"));
        auto *listOnly = control<QComboBox>(f, "Combo2");
        QVERIFY(!listOnly->isEditable());
        // Combo2 cannot be edited, yet it still carries an alphabetical insert policy.
        QCOMPARE(listOnly->insertPolicy(), QComboBox::InsertAlphabetically);
        QVERIFY(control<QListWidget>(f, "List1")->isSortingEnabled());
        QVERIFY(!control<QTimer>(f, "Timer1")->isActive());
    }

    // Option1(0) and Option1(1) share a container, while Option1(2) sits in Picture1, so clicking
    // Option1(1) must clear only Option1(0). Checking Option1(0) again at the end clears
    // Option1(1) through the same exclusivity, so later tests see the state that was built.
    void optionButtonsFormOneGroupPerContainer()
    {
        auto *first = control<QRadioButton>(m_form.get(), "Option1", 0);
        auto *second = control<QRadioButton>(m_form.get(), "Option1", 1);
        auto *inPicture = control<QRadioButton>(m_form.get(), "Option1", 2);
        QVERIFY(first->isChecked() && inPicture->isChecked());
        QTest::mouseClick(second, Qt::LeftButton);
        QVERIFY(second->isChecked());
        QVERIFY(!first->isChecked());
        QVERIFY(inPicture->isChecked());
        first->setChecked(true); // leave the fixture as it was
    }

    void componentSettings()
    {
        QWidget *f = m_form.get();
        auto *tabs = control<platform::TabControl>(f, "SsTab1");
        // Tab indices start at 0; a current tab of 1 matches Text3 being visible on page(1) while
        // Label2 on page(0) is hidden.
        QCOMPARE(tabs->tabCount(), 3);
        QCOMPARE(tabs->tabCaption(1), QStringLiteral("Tekstai"));
        QCOMPARE(tabs->tabCaption(2), QStringLiteral("Tekstai"));
        QCOMPARE(tabs->currentTab(), 1);
        QCOMPARE(tabs->tabsPerRow(), 2);
        QCOMPARE(tabs->tabHeight(), 28);

        auto *report = control<platform::ListView>(f, "ListView1");
        QCOMPARE(report->view(), platform::ListView::View::Report);
        QCOMPARE(report->columnCount(), 3);
        QCOMPARE(report->columnText(0), QStringLiteral("ID"));
        // The ID column is expected to be built with zero width.
        QCOMPARE(report->columnWidth(0), 0);
        QCOMPARE(report->columnWidth(1), 80);
        QCOMPARE(report->columnAlignment(1), Qt::AlignHCenter);
        QCOMPARE(report->columnAlignment(2), Qt::AlignRight);
        QCOMPARE(report->itemView()->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(control<platform::ListView>(f, "ListView2")->view(), platform::ListView::View::Icon);

        auto *strip = control<platform::TabStrip>(f, "TabStrip1");
        QCOMPARE(strip->tabCount(), 3);
        QCOMPARE(strip->currentTab(), 2);
        auto *images = control<platform::ImageList>(f, "ImageList1");
        QCOMPARE(images->imageCount(), 1);
        QCOMPARE(images->image(0).size(), QSize(21, 20));
        QCOMPARE(images->maskColour(0), QColor(192, 192, 192));
        auto *grid = control<platform::FlexGrid>(f, "Grid1");
        QCOMPARE(grid->rows(), 5);
        QCOMPARE(grid->columns(), 4);
        QCOMPARE(grid->fixedRows(), 1);
        QCOMPARE(grid->fixedColumns(), 2);
        QCOMPARE(control<platform::DataGrid>(f, "DataGrid1")->caption(), QStringLiteral("Charakteristikos"));
        QCOMPARE(control<platform::DatePicker>(f, "DTPicker1")->customFormat(), QStringLiteral("HH:mm"));
        QCOMPARE(control<platform::DataControl>(f, "Adodc1")->caption(), QStringLiteral("Įrašai"));
    }

    void theMenuTreeKeepsNamesIndicesShortcutsAndFlags()
    {
        // The top-level list still holds the invisible second entry, so it counts 3.
        const QList<QAction *> bar = m_form->menuBarActions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->objectName(), QStringLiteral("mnuFailas"));
        QCOMPARE(bar[0]->text(), QStringLiteral("&Failas"));
        QVERIFY(!bar[1]->isVisible()); // left out, with what lies beneath
        const QList<QAction *> file = bar[0]->menu()->actions();
        QCOMPARE(file.size(), 3);
        QCOMPARE(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QVERIFY(file[1]->isSeparator());
        // Even a separator carries the index property; the About item's index of 3 shows that
        // indices come from the design, not from position.
        QCOMPARE(file[1]->property(samples::kIndexProperty).toInt(), 0);
        QVERIFY(!file[2]->isEnabled());
        QCOMPARE(file[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
        const QAction *about = bar[2]->menu()->actions().front();
        QCOMPARE(about->property(samples::kIndexProperty).toInt(), 3);
        QCOMPARE(about->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Backspace));
    }

    // The removed class is used only by CommonDialog1, two levels down inside a hidden user
    // control. The whole build must still fail, name the class in quotes, and leave the
    // application's widget count exactly as it was at once.
    void aClassMissingOnlyInAHiddenNestedUserControlFailsTheWholeBuild()
    {
        platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        registry.remove(QStringLiteral("MSComDlg.CommonDialog"));
        const int widgetsBefore = int(QApplication::allWidgets().size());
        // find is not checked here because initTestCase has already shown that this design exists.
        const auto built = samples::FormBuilder(registry, &fixtures()).build(*fixtures().find("frmEditKainininkas").value());
        QVERIFY(!built);
        QVERIFY2(built.description().contains(u"'MSComDlg.CommonDialog'"), qPrintable(built.description()));
        QCOMPARE(int(QApplication::allWidgets().size()), widgetsBefore);
    }

    void aComponentThatFailsToStartLeavesNothingBehind()
    {
        // The class is registered but cannot start: the check passes, the
        // build fails half-way, and what was made goes with it.
        platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        // The replacement factory ignores its parent and returns a Failure. Its text follows the
        // colon in the build's description, as the exact comparison below shows.
        registry.add(QStringLiteral("MSComDlg.CommonDialog"), [](QWidget *) -> platform::Result<QObject *> {
            return platform::Failure{QStringLiteral("its library is missing")};
        });
        const int widgetsBefore = int(QApplication::allWidgets().size());
        const auto built = samples::FormBuilder(registry, &fixtures()).build(*fixtures().find("frmEditKainininkas").value());
        QVERIFY(!built);
        QCOMPARE(built.description(),
                 QStringLiteral("Component class 'MSComDlg.CommonDialog' cannot be created: its library is missing"));
        // QTRY_COMPARE keeps running the event loop until the count matches or the timeout passes,
        // so widgets removed by deferred deletion also count as gone.
        QTRY_COMPARE(int(QApplication::allWidgets().size()), widgetsBefore);
    }

    // The shared form is destroyed here explicitly, rather than later with the test object.
    void cleanupTestCase()
    {
        m_form.reset();
    }
};

// QTEST_MAIN creates the application and runs the slots in declaration order. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSampleBuild)
#include "tst_samplebuild.moc"
