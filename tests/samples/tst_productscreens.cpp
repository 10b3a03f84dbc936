// What a user sees when a product design is built: what shows at opening,
// where it stands, its fonts and what its components hold.

#include "ProductDesignTesting.h"

#include "platform/components/FlexGrid.h"
#include "platform/components/ImageList.h"
#include "platform/components/ListView.h"
#include "platform/components/TabControl.h"
#include "platform/components/TabStrip.h"
#include "platform/components/TreeView.h"
#include "samples/ControlSettings.h"
#include "samples/FormBuilder.h"
#include "samples/FrameControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace designtesting;
using samples::FormDescription;
using samples::FormWidget;

// Builds each sample product design into a widget tree and checks what a user would see of it:
// which controls show, where they stand, which fonts they draw with, and what their grids, lists,
// tab sheets and buttons hold. Controls are named by their design labels, with an array index in
// brackets where the design gives one, and are looked up through controlOf, ownControl or
// samples::findControl. Each test builds a fresh root held by a unique_ptr, which deletes it when
// the test returns. Expected sets of shown controls are compared with shownControls, which takes
// the built root together with the design description from design().
class TestProductScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What a user sees of each design at its designed size right after it opens.
    void onlyTheDesignedControlsShowAtOpening_data()
    {
        // Each row names a design and the space-separated labels of the controls that must show;
        // sortedList turns them into a sorted list, so their order here does not matter.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // Members of a control array are listed one by one: Lab runs from index 0 to 9 while Lab1
        // stops at 8.
        QTest::newRow("frm_ProjDarbGraf1")
            << u"frm_ProjDarbGraf1"_s
            << u"Fr1 Lab(0) Lab(1) Lab(2) Lab(3) Lab(4) Lab(5) Lab(6) Lab(7) Lab(8) Lab(9) "
               "Lab1(0) Lab1(1) Lab1(2) Lab1(3) Lab1(4) Lab1(5) Lab1(6) Lab1(7) Lab1(8) Fr17"_s;
        // At its designed size: the tab strip, the three header fields and the
        // grid squeezed into the strip of its page; the page of descriptions
        // shows an empty frame, and the bottom strip lies below.
        QTest::newRow("frmPrekDesc")
            << u"frmPrekDesc"_s
            << u"FrameMain TabStrip1 FrameMain1 LblPavad TxtPavad LblPreke(0) TxtPreke(0) LblPreke(3) TxtPreke(3) "
               "Frame1(1) Frame1(2) DataGrid1"_s;
        QTest::newRow("ctrSelectr")
            << u"ctrSelectr"_s
            << u"Frame1 FrameNust TextNust(0) TextNust(1) TextNust(2) CheckNust(0) CheckNust(1) LabelNust(0) "
               "LabelNust(1) LblPaaisk(0) LblPaaisk(1) Command1(0) Command1(1) Command1(2) List1(0)"_s;
        QTest::newRow("ctrSearch")
            << u"ctrSearch"_s
            << u"FrameMain Frame1 Line1(0) Line1(1) vScroll1 Command1(0) Command1(1) Command1(2) Command1(3)"_s;
        QTest::newRow("ctrInterval")
            << u"ctrInterval"_s
            << u"frame1 TxtPerz TxtNuo TxtIki UpDown1 Label1(0) Label1(1) Label1(2) Label1(3)"_s;
        // A grid editor shows its grid and nothing around it.
        QTest::newRow("ctrGridEditor") << u"ctrGridEditor"_s << u"Flex1"_s;
        QTest::newRow("ctrKatSearch") << u"ctrKatSearch"_s << u"FrameMain CmdVei(0) CmdVei(1) CmdVei(2)"_s;
        // At its restored size the list tab's strips are cut off but for the
        // edges of three of them; the groups' filter and the tree show.
        QTest::newRow("frmEditKainininkas")
            << u"frmEditKainininkas"_s
            << u"Label6 Frame4(3) CheckGrAktNeakt(0) CheckGrAktNeakt(1) TreeView1 SsTab1 TxtBsFlf ListView1 "
               "Frame4(1) Frame4(5) Frame4(6)"_s;
        QTest::newRow("ctrKoresp") << u"ctrKoresp"_s << u"CmdEdit FrameMain ComboBuh LblInfo"_s;
        QTest::newRow("ctrUzsakBusena") << u"ctrUzsakBusena"_s << u"ListView1 LblInfo(0)"_s;
        QTest::newRow("ctrGamybaBusena") << u"ctrGamybaBusena"_s << u"FrameMain ListViewGamybaBusena"_s;
        // At its restored size: the search buttons and the preview button that
        // lie beyond the right edge are cut off, and the window does not scroll.
        QTest::newRow("frmTiekUzsList")
            << u"frmTiekUzsList"_s
            << u"CtrInterval1 CheckDtOn Frame1 Option1(0) Option1(1) Option1(2) Label4 Label5 Combo2 Combo1 "
               "CheckPagalTur CmdSrchDokT CmdSrchTur CmdSrchPad ListView1 Command1(0) Command1(1) Command1(2) "
               "Command1(3) Command1(4) Command1(5) Command1(6) Command1(7) Command1(9) Command1(10) Command1(11) "
               "CmdPajSver CmdNust Label2"_s;
        // In frmTiekUzsList above, Command1(8) is absent from the run of indices, so that member
        // does not show; here indices 0 to 2 of Command1 all show.
        QTest::newRow("ctrDokSpTur") << u"ctrDokSpTur"_s
                                     << u"Flex1 Command1(0) Command1(1) Command1(2) LblPaaisk(0)"_s;
        QTest::newRow("ctrPrekTiek")
            << u"ctrPrekTiek"_s
            << u"Frame1 Command1 TxtPreke Combo1 ListView1 LblKlav(0) LblKlav(1) LblKlav(2)"_s;
        QTest::newRow("ctrGamybaPerdav")
            << u"ctrGamybaPerdav"_s
            << u"FrameGamybaPerd CmdVeiksmai(0) CmdVeiksmai(1) CmdVeiksmai(2) CmdVeiksmai(3) CmdVeiksmai(4) "
               "CmdVeiksmai(5) CmdVeiksmai(6) CmdVeiksmai(7) CmdVeiksmai(8) ListView1 LblInfo(0) LblGamybaPerd(0) "
               "LblGamybaPerd(1) LblGamybaPerd(2) LblGamybaPerd(3) LblGamybaPerd(4) LblGamybaPerd(5)"_s;
        // Names are matched exactly, so the bare Line1 here and the indexed Line1(0) and Line1(1)
        // in ctrSearch must each be written as the design labels them.
        QTest::newRow("ctrTransp")
            << u"ctrTransp"_s
            << u"FrameMain Command1(0) Command1(1) Command1(2) Command1(3) Command1(4) Command1(5) Text1(0) Text1(1) "
               "Text1(2) Text1(3) Text1(4) Text1(5) Text1(6) Combo1(0) Combo1(1) Combo1(2) Combo1(3) CtrCharaki1 "
               "Label1(0) Label1(1) Label1(2) Label1(3) Label1(4) Label1(5) Label1(6) Label1(7) Label1(8) Label1(9) "
               "Label1(10) Label1(11) Line1"_s;
        QTest::newRow("ctrCharakIvairus") << u"ctrCharakIvairus"_s << u"DataGrid1 Command1(0) Command1(1)"_s;
        // Option1(0) and Option1(1), which theCharacteristicSearchsOptionsFormOneGroup clicks, are
        // missing from this list, so they do not show at opening.
        QTest::newRow("ctrCharakSearch")
            << u"ctrCharakSearch"_s << u"FrameMain Command1(0) Command1(1) Command1(2) Command1(3)"_s;
        // The hidden text box in the combo box's place does not show.
        QTest::newRow("ctrCharak")
            << u"ctrCharak"_s
            << u"Frame1 Combo1 Command1(0) Command1(1) Command1(2) Command1(3) Command1(4) Command1(5) Command1(6) "
               "Command1(7) LblSearch LblHelp DataGrid1"_s;
        // The contents page alone, over the strip's page area: its two grids
        // with the colour legend between them, the captions and the buttons.
        QTest::newRow("frmPvmf")
            << u"frmPvmf"_s
            << u"FrameMain TabStrip1 FrameTab(1) TxtUzInfo Label2(0) CmdVeiTvirtinti CmdVeiTvirtinti2 Flex0 "
               "TxtSpalvos(0) LblSpalvos(0) TxtSpalvos(1) LblSpalvos(1) TxtSpalvos(2) LblSpalvos(2) TxtSpalvos(4) "
               "LblSpalvos(4) Label2(1) Label2(2) Check2 Flex1 Command5(0) Command5(5) Command5(1) Command5(6) "
               "Label1(0) Command5(3) Command6(0)"_s;
        // The header's fields and the second "Tekstai" page, the current tab.
        QTest::newRow("ctrPvm")
            << u"ctrPvm"_s
            << u"FrameMain Chk1(0) Combo3 Chk1(1) TxtFak(1) Chk1(16) TxtFak(16) Chk1(10) TxtFak(10) Label3(3) "
               "Label3(0) Label3(2) TxtPvmPrc TxtDuom(0) TxtDuom(2) Chk1(3) Combo6(0) LblKlientas(0) LblKlientas(1) "
               "TxtFak(3) Chk1(12) TxtFak(12) Chk1(2) TxtFak(2) Chk1(19) TxtFak(19) Chk1(27) Combo2(0) Chk1(28) "
               "Combo2(1) LblDefRei1 Chk1(11) Combo6(1) LblKlientas(2) LblKlientas(3) TxtFak(11) Chk1(30) "
               "ComboKlAtsakAsm SsTab1 Chk1(13) Chk1(21) Chk1(40) TxtFak(13) TxtFak(15)"_s;
    }

    // Runs once per row: builds the design, shows it, and compares the controls that show with the
    // row's list.
    void onlyTheDesignedControlsShowAtOpening()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const std::unique_ptr<FormWidget> root = build(name);
        // build returns an empty pointer when the design cannot be built; this check stops the row
        // before the pointer is dereferenced.
        QVERIFY(root);
        // show() must come first: a widget whose window was never shown reports itself as not
        // visible, so every control would count as hidden.
        root->show();
        // QCOMPARE on two QStringLists also checks their order, so both sides must be sorted the
        // same way.
        QCOMPARE(shownControls(*root, *design(name)), sortedList(shown));
    }

    // Checks that the eight controls of ctrInterval run left to right along one line, all inside
    // the root, and that the frame behind them overflows it at both top and bottom.
    void theIntervalReadsAsOneLine()
    {
        const std::unique_ptr<FormWidget> root = build(u"ctrInterval"_s);
        QVERIFY(root);
        root->show();
        // Left to right: "Peržiūra už", days with spin buttons, "dienų (-)", "Nuo" date, "iki" date.
        const QStringList order{u"Label1(1)"_s, u"TxtPerz"_s, u"UpDown1"_s, u"Label1(0)"_s,
                                u"Label1(2)"_s, u"TxtNuo"_s,  u"Label1(3)"_s, u"TxtIki"_s};
        // A default QRect is null, which marks the first control as having nothing before it to
        // compare with.
        QRect before;
        for (const QString &label : order) {
            const QWidget *control = controlOf(*root, label);
            QVERIFY2(control, qPrintable(label));
            // mapTo(root) turns the control's origin into root coordinates, so nested controls are
            // compared in the same space as root->rect().
            const QRect place(control->mapTo(root.get(), QPoint(0, 0)), control->size());
            QVERIFY2(root->rect().contains(place), qPrintable(label)); // nothing cut off
            if (!before.isNull()) {
                // Each control must start strictly further right than the previous one; one
                // starting at the same x fails.
                QVERIFY2(before.left() < place.left(), qPrintable(label));
                // The two rectangles must overlap vertically, e.g. a previous control at top 2
                // with height 20 (bottom 21) and this one at top 4 (bottom 23) pass because 4 < 21
                // and 2 < 23.
                QVERIFY2(place.top() < before.bottom() && before.top() < place.bottom(), qPrintable(label));
            }
            before = place;
        }
        // findControl with a name and an index reaches the array member Label1(1) directly; it
        // leads the order above, so its caption is the first words of the line.
        QCOMPARE(samples::findControl<QLabel>(root.get(), "Label1", 1)->text(), u"Peržiūra už"_s);
        // The frame starts above the control and ends below it: both edges
        // are cut off.
        const QWidget *frame = controlOf(*root, u"frame1"_s);
        // geometry() is in the parent's coordinates, so a negative top means the frame starts
        // above its parent's origin.
        QVERIFY(frame->geometry().top() < 0);
        QVERIFY(frame->geometry().bottom() > root->rect().bottom());
    }

    // A container's font is its own: what it holds keeps the design's font
    // unless it has one itself.
    void aControlHasItsOwnFontOrTheDesigns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("face"); // empty: the design's
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        // Fr1's caption is bold Arial 9.75, while Lab1(0) in it is Arial but not bold: the frame's
        // bold does not pass on to what it holds.
        QTest::newRow("a panel's caption") << u"frm_ProjDarbGraf1"_s << u"Fr1"_s << u"Arial"_s << 9.75 << true;
        QTest::newRow("a caption in it") << u"frm_ProjDarbGraf1"_s << u"Lab1(0)"_s << u"Arial"_s << 9.75 << false;
        // An empty face means the expected family is the root's, read after applyDesignDefaultFont
        // has run.
        QTest::newRow("a value in it") << u"frm_ProjDarbGraf1"_s << u"Lab(5)"_s << QString() << 8.25 << false;
        QTest::newRow("a list in a panel") << u"frm_ProjDarbGraf1"_s << u"Cmb26"_s << QString() << 8.25 << false;
        // pointSizeF keeps fractions, so sizes such as 1.5 and 9.75 are compared as set rather
        // than rounded to whole points.
        QTest::newRow("a tiny cell") << u"frm_ProjDarbGraf1"_s << u"Gf(79)"_s << u"Terminal"_s << 1.5 << false;
        QTest::newRow("a bold button") << u"ctrSearch"_s << u"Command1(0)"_s << QString() << 8.25 << true;
    }

    void aControlHasItsOwnFontOrTheDesigns()
    {
        QFETCH(QString, name);
        QFETCH(QString, control);
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        samples::applyDesignDefaultFont(*root); // as the window a user control is placed in
        const QWidget *found = controlOf(*root, control);
        QVERIFY(found);
        // A frame's font is its caption's.
        const auto *frame = qobject_cast<const samples::FrameControl *>(found);
        const QFont font = frame ? frame->captionFont() : found->font();
        // With face empty the row expects whatever family the root carries, so these rows follow
        // the design's default font.
        QCOMPARE(font.family(), face.isEmpty() ? root->font().family() : face);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
    }

    // Faces of the Windows desktop draw with stand-ins of their widths.
    void windowsFacesDrawWithStandInsOfTheirWidths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("faces"); // any of these
        // The row name is the face the design gives the control; the list holds the families
        // accepted in its place, any one of which passes.
        QTest::newRow("MS Sans Serif") << u"ctrCharakIsZod"_s << u"LblZodSand(0)"_s
                                       << QStringList{u"Liberation Sans"_s, u"Arimo"_s, u"Nimbus Sans"_s};
        QTest::newRow("Calibri Light") << u"ctrCharakIsZod"_s << u"CheckNust(1)"_s << QStringList{u"Carlito"_s};
    }

    void windowsFacesDrawWithStandInsOfTheirWidths()
    {
        QFETCH(QString, name);
        QFETCH(QString, control);
        QFETCH(QStringList, faces);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        const QWidget *found = controlOf(*root, control);
        QVERIFY(found);
        // QFontInfo resolves the font against the installed fonts and gives the family really
        // drawn, whereas font().family() returns the requested name.
        const QString drawnWith = QFontInfo(found->font()).family();
        // The failure message carries the family actually drawn.
        QVERIFY2(faces.contains(drawnWith), qPrintable(drawnWith));
    }

    // Labels and lines are drawn on their container, so a control with a
    // window of its own covers them whatever their order in the design.
    void labelsAndLinesLieUnderTheControlsTheyCross_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("under");
        QTest::addColumn<QString>("over");
        QTest::newRow("the bottom line under the close button")
            << u"ctrSearch"_s << u"Line1(1)"_s << u"Command1(3)"_s;
        QTest::newRow("a label that comes after a text box in the design")
            << u"ctrSelectr"_s << u"LabelNust(0)"_s << u"TextNust(0)"_s;
    }

    void labelsAndLinesLieUnderTheControlsTheyCross()
    {
        QFETCH(QString, name);
        QFETCH(QString, under);
        QFETCH(QString, over);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        const QWidget *lower = controlOf(*root, under);
        const QWidget *upper = controlOf(*root, over);
        QVERIFY(lower && upper);
        // Stacking order only compares siblings, so both controls must share a parent.
        QCOMPARE(lower->parentWidget(), upper->parentWidget());
        const QObjectList stack = lower->parentWidget()->children(); // bottom first
        // An earlier child is painted first and lies lower; with both controls children of one
        // parent, neither indexOf can return -1.
        QVERIFY(stack.indexOf(lower) < stack.indexOf(upper));
    }

    void theSelectorsListLiesWithinItsSettingsFrame()
    {
        const std::unique_ptr<FormWidget> root = build(u"ctrSelectr"_s);
        QVERIFY(root);
        const QWidget *list = controlOf(*root, u"List1(0)"_s);
        const QWidget *settings = controlOf(*root, u"FrameNust"_s);
        QVERIFY(settings->geometry().contains(list->geometry()));
        // The two hidden combo boxes stand in the list's place.
        for (const int index : {0, 1}) {
            const QWidget *combo = samples::findControl<QWidget>(root.get(), "Combo1", index);
            // Position and width must match, but height is not compared, so a combo box keeps its
            // own height.
            QCOMPARE(combo->pos(), list->pos());
            QCOMPARE(combo->width(), list->width());
        }
    }

    void gridsHaveTheirDesignedRowsAndColumns_data()
    {
        QTest::addColumn<QString>("name");
        // The four counts are listed in the same order in which
        // gridsHaveTheirDesignedRowsAndColumns packs them.
        QTest::addColumn<QList<int>>("grid"); // rows, columns, fixed rows, fixed columns
        QTest::newRow("ctrGridEditor") << u"ctrGridEditor"_s << QList<int>{2, 2, 1, 1};
        QTest::newRow("ctrDokSpTur, a header row and no fixed column") << u"ctrDokSpTur"_s << QList<int>{2, 2, 1, 0};
    }

    void gridsHaveTheirDesignedRowsAndColumns()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, grid);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        // Called without an index, as Flex1 is named without one in the lists of shown controls.
        auto *flex = samples::findControl<platform::FlexGrid>(root.get(), "Flex1");
        QVERIFY(flex);
        // Packing the four counts into one list makes a failure print all of them at once.
        QCOMPARE(QList<int>({flex->rows(), flex->columns(), flex->fixedRows(), flex->fixedColumns()}), grid);
    }

    void aClickOnAnotherTabOfTheGoodsCardChangesNoPage()
    {
        const std::unique_ptr<FormWidget> root = build(u"frmPrekDesc"_s);
        QVERIFY(root);
        root->show();
        // Waiting until the window is exposed lets the tab bar take its geometry before tabRect is
        // used to aim the click.
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        auto *strip = samples::findControl<platform::TabStrip>(root.get(), "TabStrip1");
        QVERIFY(strip);
        QCOMPARE(strip->tabCount(), 5);
        QCOMPARE(strip->tabCaption(4), u"Charakteristikų turinys"_s);
        // The set shown before the click is the baseline that the click must leave unchanged.
        const QStringList before = shownControls(*root, *design(u"frmPrekDesc"_s));

        // The strip's clickable part is a QTabBar child; a click at a tab's centre goes through
        // the bar's own mouse handling, as a user's click would.
        auto *bar = strip->findChild<QTabBar *>();
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        // The strip's selection follows the click even though no page changes.
        QCOMPARE(strip->currentTab(), 2);
        QCOMPARE(shownControls(*root, *design(u"frmPrekDesc"_s)), before);
    }

    // Columns of width 0 are there but take no room.
    void listViewsShowTheirHeadersAndNoRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("withRoom");
        QTest::addColumn<QStringList>("zeroWidth");
        // 19 columns, 18 of them with width: the single zero-width column is captioned ID.
        QTest::newRow("frmTiekUzsList") << u"frmTiekUzsList"_s << u"Dokumento numeris"_s << 19 << 18
                                        << QStringList{u"ID"_s};
        // Captions may be empty: one of the two zero-width columns has none and appears here as
        // QString().
        QTest::newRow("ctrPrekTiek") << u"ctrPrekTiek"_s << u"Tiekėjas"_s << 15 << 13
                                     << QStringList{QString(), u"Būsena"_s};
        // Only 7 of 24 columns take room; the 17 zero-width captions keep their column order, with
        // "Kaina (Priešakcijinė)" five times, as the list holds them.
        QTest::newRow("frmEditKainininkas")
            << u"frmEditKainininkas"_s << u"Pavadinimas"_s << 24 << 7
            << QStringList{u"Kodas"_s,       u"Gamintojas"_s,  u"Savikaina"_s,
                           u"D1"_s,          u"D2"_s,          u"D3"_s,
                           u"Mažmeninė"_s,   u"Internetinė"_s, u"Kaina (Antra valiuta)"_s,
                           u"Kaina (Priešakcijinė)"_s, u"Kaina (Priešakcijinė)"_s, u"Kaina (Priešakcijinė)"_s,
                           u"Kaina (Priešakcijinė)"_s, u"Kaina (Priešakcijinė)"_s, u"Akcija galioja iki"_s,
                           u"Papildomi kodai"_s, u"Barkodai"_s};
        // 14 - 8 = 6 zero-width columns: three without a caption, then three with one.
        QTest::newRow("ctrGamybaPerdav")
            << u"ctrGamybaPerdav"_s << u"Pavadinimas"_s << 14 << 8
            << QStringList{QString(), QString(), QString(), u"Vykdyta"_s, u"Pajamuota"_s, u"Subranga"_s};
    }

    void listViewsShowTheirHeadersAndNoRows()
    {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(int, columns);
        QFETCH(int, withRoom);
        QFETCH(QStringList, zeroWidth);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        // The design's own list, not that of a user control it nests.
        auto *list = qobject_cast<platform::ListView *>(ownControl(*root, u"ListView1"_s));
        QVERIFY(list);
        // The column checks below are made with the list in Report view.
        QCOMPARE(list->view(), platform::ListView::View::Report);
        QCOMPARE(list->columnCount(), columns);
        QCOMPARE(list->columnText(0), first);
        QStringList noRoom;
        int roomy = 0;
        // Sorts columns by width: positive widths are counted, and the captions of the rest are
        // collected in column order, so the expected list must keep that order and any duplicates.
        for (int column = 0; column < list->columnCount(); ++column) {
            if (list->columnWidth(column) > 0)
                ++roomy;
            else
                noRoom.append(list->columnText(column));
        }
        QCOMPARE(roomy, withRoom);
        QCOMPARE(noRoom, zeroWidth);
        // rowCount at the model's root index counts top-level rows; a freshly built design must
        // have none.
        QCOMPARE(list->itemView()->model()->rowCount(), 0);
    }

    void theSupplyOrderListsPeriodSwitchShowsItsBoxAlone()
    {
        const std::unique_ptr<FormWidget> root = build(u"frmTiekUzsList"_s);
        QVERIFY(root);
        root->show();
        auto *box = samples::findControl<QCheckBox>(root.get(), "CheckDtOn");
        QVERIFY(box);
        QCOMPARE(box->text(), u"Peržiūra už periodą"_s);
        QStyleOptionButton option;
        option.initFrom(box);
        // subElementRect asks the current style where it draws the tick box inside the check box,
        // so the test holds under whatever style is in use.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        // The box shows whole (a style whose box is a pixel taller than the
        // designed 13 may lose its last row).
        const QRect boxShown = box->rect() & indicator;
        QCOMPARE(boxShown.width(), indicator.width());
        QVERIFY2(boxShown.height() >= indicator.height() - 1, "the box is cut off");
        // One line, cut off: the caption would need far more room than is left.
        QVERIFY(box->width() - indicator.right() < box->fontMetrics().horizontalAdvance(box->text()) / 4);
        // Less than two line heights, so the caption cannot wrap onto a second line.
        QVERIFY(box->height() < 2 * box->fontMetrics().height());
    }

    // Nothing in the design is ticked or chosen.
    void theSupplyOrderListOpensWithNothingChosen()
    {
        const std::unique_ptr<FormWidget> root = build(u"frmTiekUzsList"_s);
        QVERIFY(root);
        // Every checkable button under the root, check box or radio button alike, must start
        // unticked; a failure names the button by its objectName.
        for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
            if (button->isCheckable())
                QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        }
        auto *images = samples::findControl<platform::ImageList>(root.get(), "ImageList1");
        QVERIFY(images);
        // One image, 21 by 20 pixels, whose mask colour is read by its index, 0.
        QCOMPARE(images->imageCount(), 1);
        QCOMPARE(images->image(0).size(), QSize(21, 20));
        QCOMPARE(images->maskColour(0), QColor(0xC0, 0xC0, 0xC0));
    }

    void theCharacteristicSearchsOptionsFormOneGroup()
    {
        const std::unique_ptr<FormWidget> root = build(u"ctrCharakSearch"_s);
        QVERIFY(root);
        auto *common = samples::findControl<QRadioButton>(root.get(), "Option1", 0);
        auto *separate = samples::findControl<QRadioButton>(root.get(), "Option1", 1);
        QVERIFY(common && separate);
        QVERIFY(!common->isChecked() && !separate->isChecked());
        // click() acts like a user's click, and a radio button unchecks only the others in its own
        // exclusive group.
        common->click();
        QVERIFY(common->isChecked());
        separate->click();
        QVERIFY(separate->isChecked());
        QVERIFY(!common->isChecked());
        // Clicking common again must release separate, so the two options exclude each other in
        // both directions.
        common->click();
        QVERIFY(!separate->isChecked());
    }

    // Maximised in a frame large enough for its strips: the groups' caption
    // and filter above the empty tree, and the list tab with the list, its
    // key hints and its paging, filter and stock strips; the editors stay
    // hidden. The sheet's other two tabs switch by themselves: an empty page
    // (its search is hidden), then the price recalculation.
    void theCatalogueEditorOpensOnItsListTab()
    {
        const std::unique_ptr<FormWidget> root = build(u"frmEditKainininkas"_s);
        QVERIFY(root);
        // Resized before show(), so the first layout happens at 1400 by 820.
        root->resize(1400, 820);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        const FormDescription *description = design(u"frmEditKainininkas"_s);
        auto *groups = qobject_cast<QLabel *>(controlOf(*root, u"Label6"_s));
        auto *active = qobject_cast<QAbstractButton *>(controlOf(*root, u"CheckGrAktNeakt(0)"_s));
        auto *inactive = qobject_cast<QAbstractButton *>(controlOf(*root, u"CheckGrAktNeakt(1)"_s));
        auto *tree = samples::findControl<platform::TreeView>(root.get(), "TreeView1");
        auto *sheet = samples::findControl<platform::TabControl>(root.get(), "SsTab1");
        QVERIFY(groups && active && inactive && tree && sheet);
        QCOMPARE(groups->text(), u"Grupės"_s);
        QCOMPARE(active->text(), u"Aktyvios"_s);
        // Active starts ticked, unlike frmTiekUzsList, where no button does.
        QVERIFY(active->isChecked());
        QCOMPARE(inactive->text(), u"Neaktyvios"_s);
        QVERIFY(!inactive->isChecked());
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(sheet->currentTab(), 0);
        QCOMPARE(sheet->tabCaption(0), u"Peržiūra"_s);

        // Controls that show whatever tab is current; both later comparisons build on this list.
        const QStringList beside = sortedList(u"Label6 Frame4(3) CheckGrAktNeakt(0) CheckGrAktNeakt(1) TreeView1 "
                                              "SsTab1 TxtBsFlf"_s);
        QStringList listTab = beside + sortedList(
            u"ListView1 Frame4(1) Label21(3) Frame4(5) CmdControl(0) CmdControl(1) CmdControl(2) CmdControl(3) "
            "TxtRecs(0) TxtRecs(1) TxtRecs(2) TxtRecs(3) LblKiekRodyti LblRecsCap LblIkiCap LblIsCap TxtSearch(0) "
            "TxtSearch(1) Label29(0) Label29(1) Frame4(2) CheckSta(2) CheckStc(0) CheckStc(1) Frame4(6) Check6 "
            "ComboSand LabelSand Frame4(0) CheckPrAktNeakt(0) CheckPrAktNeakt(1) FrameKf CmdKf LabelKf(0) "
            "LabelKf(1)"_s);
        // Two sorted lists joined end to end are not sorted as a whole, hence the sort before
        // comparing.
        listTab.sort();
        QCOMPARE(shownControls(*root, *description), listTab);

        // Three tabs in one row across the sheet's width.
        const auto tabCentre = [sheet](int tab) {
            // Tab t's centre lies at (2t+1)/6 of the sheet's width, half a tab height down, e.g.
            // on a 600-pixel sheet tab 1 is clicked at x = 300 and tab 2 at x = 500.
            return QPoint((2 * tab + 1) * sheet->width() / 6, sheet->tabHeight() / 2);
        };
        QTest::mouseClick(sheet, Qt::LeftButton, {}, tabCentre(1));
        QCOMPARE(sheet->currentTab(), 1);
        // On tab 1 only the controls beside the sheet show, so its page adds nothing.
        QCOMPARE(shownControls(*root, *description), beside);

        QTest::mouseClick(sheet, Qt::LeftButton, {}, tabCentre(2));
        QCOMPARE(sheet->currentTab(), 2);
        // For tab 2 only a few members are checked, not the whole set.
        const QStringList recalculation = shownControls(*root, *description);
        QVERIFY(recalculation.contains(u"FrameTabPapild1"_s));
        QVERIFY(recalculation.contains(u"CmdPapildomai(1)"_s));
        QVERIFY(!recalculation.contains(u"ListView1"_s));
    }

    // The sheet opens on its second tab, "Užsakymas": its records show with the
    // row of buttons below the sheet, and those of every other page stay hidden.
    void theCharacteristicSheetOpensOnItsOrderTab()
    {
        const std::unique_ptr<FormWidget> root = build(u"ctrCharakIsZod"_s);
        QVERIFY(root);
        root->show();
        auto *sheet = samples::findControl<platform::TabControl>(root.get(), "SsTab1");
        QVERIFY(sheet);
        // The sheet opens on index 1, not 0.
        QCOMPARE(sheet->currentTab(), 1);
        QCOMPARE(sheet->tabCaption(1), u"Užsakymas"_s);

        const FormDescription *description = design(u"ctrCharakIsZod"_s);
        // findRecord looks up the sheet's record among the description's controls; its children
        // carry the tab page each one lies on.
        const samples::ControlRecord *sheetRecord = findRecord(description->controls, u"SsTab1"_s);
        QVERIFY(sheetRecord);
        QStringList expected = sortedList(u"FrameMain SsTab1 CmdAct(0) CmdAct(1) CmdAct(2) CmdAct(3) CmdAct(4) "
                                          "CheckNust(0)"_s);
        // Each child record on page 1 is expected to show, with no look at its visible flag,
        // unlike theVatControlShowsTheChosenPage.
        for (const samples::ControlRecord &record : sheetRecord->children) {
            if (record.tabPage == 1)
                expected.append(recordLabel(record));
        }
        expected.sort();
        QCOMPARE(shownControls(*root, *description), expected);
    }

    // The VAT invoice's captions that show at opening, as the product has them.
    void theVatInvoiceShowsTheProductsCaptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        // Row names reuse the control label; captions are read as UTF-8 so letters such as ė and Į
        // reach QString whole.
        const auto row = [](const char *control, const char *caption) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(caption);
        };
        row("Label2(0)", "Turinys");
        row("Label2(1)", "Būsena sandėliuose");
        row("Label2(2)", "Sandėliai");
        row("Check2", "Įtraukti ir sandėlyje nesančias pozicijas");
        row("CmdVeiTvirtinti", "Patvirtinti");
        row("CmdVeiTvirtinti2", "-");
        row("Command6(0)", "Charakteristikos");
        row("Command5(0)", "Sandėlio kortelė");
        row("Command5(5)", "Charakteristikos");
        row("Command5(1)", "Komplektacija");
        row("Command5(6)", "Pajamavimas");
        row("Label1(0)", ">");
        row("Command5(3)", "Uždaryti");
    }

    void theVatInvoiceShowsTheProductsCaptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        const std::unique_ptr<FormWidget> root = build(u"frmPvmf"_s);
        QVERIFY(root);
        root->show();
        const QWidget *found = controlOf(*root, control);
        QVERIFY(found);
        // isVisible needs the root to be shown; a control on a hidden page fails here.
        QVERIFY(found->isVisible());
        // Labels are read through QLabel, and a found control of any other kind is read as a
        // QAbstractButton.
        if (const auto *label = qobject_cast<const QLabel *>(found))
            QCOMPARE(label->text(), caption);
        else
            QCOMPARE(qobject_cast<const QAbstractButton *>(found)->text(), caption);
    }

    // The two grids are empty, each with one header row and no fixed column.
    void theVatInvoicesGridsAreEmpty()
    {
        const std::unique_ptr<FormWidget> root = build(u"frmPvmf"_s);
        QVERIFY(root);
        for (const char *name : {"Flex0", "Flex1"}) {
            auto *flex = samples::findControl<platform::FlexGrid>(root.get(), name);
            QVERIFY2(flex, name);
            // The same shape as ctrDokSpTur's grid: two rows, two columns, one fixed row and no
            // fixed column.
            QCOMPARE(QList<int>({flex->rows(), flex->columns(), flex->fixedRows(), flex->fixedColumns()}),
                     QList<int>({2, 2, 1, 0}));
        }
    }

    // Four swatches show in a row between the grids, each followed by its
    // caption; the fifth ("Sandėlyje nepakanka") stays hidden.
    void theVatInvoicesColourLegendShowsFourSwatches_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("fill"); // invalid: the desktop's window background
        QTest::addColumn<QString>("caption");
        // Swatch 0 has no fill of its own, so an invalid QColor stands for the application
        // palette's colour that the test compares with.
        QTest::newRow("0") << 0 << QColor() << u"Nėra sandėlyje"_s;
        QTest::newRow("1") << 1 << QColor(0xFF, 0xE0, 0xC0) << u"Yra sandėlyje"_s;
        QTest::newRow("2") << 2 << QColor(0xC0, 0xFF, 0xC0) << u"Jau patvirtinta"_s;
        // Index 3 is skipped: it is the hidden fifth swatch, which the end of the test checks.
        QTest::newRow("4") << 4 << QColor(0xFF, 0xC0, 0x80) << u"Nurašyta gamybai"_s;
    }

    void theVatInvoicesColourLegendShowsFourSwatches()
    {
        QFETCH(int, index);
        QFETCH(QColor, fill);
        QFETCH(QString, caption);
        const std::unique_ptr<FormWidget> root = build(u"frmPvmf"_s);
        QVERIFY(root);
        root->show();
        auto *swatch = samples::findControl<QLabel>(root.get(), "TxtSpalvos", index);
        auto *label = samples::findControl<QLabel>(root.get(), "LblSpalvos", index);
        QVERIFY(swatch && label);
        QVERIFY(swatch->isVisible() && label->isVisible());
        // A swatch is a label with no text, so only its frame and fill show.
        QVERIFY(swatch->text().isEmpty());
        QVERIFY(swatch->frameShape() != QFrame::NoFrame);
        // autoFillBackground is what makes the Window colour of the label's palette paint its
        // background.
        QVERIFY(swatch->autoFillBackground());
        QCOMPARE(swatch->palette().color(QPalette::Window),
                 fill.isValid() ? fill : QGuiApplication::palette().color(QPalette::Base));
        QCOMPARE(label->text(), caption);
        const QRect grid0 = controlOf(*root, u"Flex0"_s)->geometry();
        const QRect grid1 = controlOf(*root, u"Flex1"_s)->geometry();
        // The swatch must lie strictly between the two grids, below Flex0's bottom and above
        // Flex1's top.
        QVERIFY(swatch->geometry().top() > grid0.bottom() && swatch->geometry().bottom() < grid1.top());
        QVERIFY(label->geometry().left() > swatch->geometry().right());
        // The same top keeps each caption on the row of its swatch.
        QCOMPARE(label->geometry().top(), swatch->geometry().top());
        // Index 3 must exist and stay hidden in both arrays.
        for (const char *name : {"TxtSpalvos", "LblSpalvos"})
            QVERIFY(!samples::findControl<QWidget>(root.get(), name, 3)->isVisible());
    }

    // "Spausdinimas" moves the strip's selection and nothing else: no page of
    // printing, requisites or production shows.
    void aClickOnThePrintingTabOfTheVatInvoiceChangesNoPage()
    {
        const std::unique_ptr<FormWidget> root = build(u"frmPvmf"_s);
        QVERIFY(root);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        auto *strip = samples::findControl<platform::TabStrip>(root.get(), "TabStrip1");
        QVERIFY(strip);
        QCOMPARE(strip->tabCount(), 2);
        QCOMPARE(strip->tabCaption(0), u"Turinys"_s);
        QCOMPARE(strip->tabCaption(1), u"Spausdinimas"_s);
        // The strip opens on its first tab before the click.
        QCOMPARE(strip->currentTab(), 0);
        const QStringList before = shownControls(*root, *design(u"frmPvmf"_s));

        auto *bar = strip->findChild<QTabBar *>();
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(strip->currentTab(), 1);
        QCOMPARE(shownControls(*root, *design(u"frmPvmf"_s)), before);
        // isVisibleTo(root) asks whether each page would show with the root shown, whatever the
        // state of the window itself.
        for (const char *page : {"FrameTab(2)", "FrameTab(3)", "FrameTab(5)", "FrameTab(6)", "FrameTab(7)"})
            QVERIFY2(!controlOf(*root, QString::fromLatin1(page))->isVisibleTo(root.get()), page);
        QVERIFY(!controlOf(*root, u"CtrPvm1"_s)->isVisibleTo(root.get()));
    }

    // The VAT control opens on tab 2, the second "Tekstai"; choosing a tab
    // shows the header and that page's records, its hidden ones left out.
    void theVatControlShowsTheChosenPage_data()
    {
        QTest::addColumn<int>("tab"); // -1: as it opens
        QTest::newRow("at opening") << -1;
        // Seven rows, one for each of tabs 0 to 6.
        for (int tab = 0; tab < 7; ++tab)
            QTest::addRow("tab %d", tab) << tab;
    }

    void theVatControlShowsTheChosenPage()
    {
        QFETCH(int, tab);
        const std::unique_ptr<FormWidget> root = build(u"ctrPvm"_s);
        QVERIFY(root);
        root->show();
        auto *sheet = samples::findControl<platform::TabControl>(root.get(), "SsTab1");
        QVERIFY(sheet);
        // The opening tab is checked on every row, before any switch.
        QCOMPARE(sheet->currentTab(), 2);
        QCOMPARE(sheet->tabCaption(2), u"Tekstai"_s);
        // setCurrentTab switches the tab directly, without a mouse click.
        if (tab >= 0)
            sheet->setCurrentTab(tab);
        // -1 stands for the tab the sheet opens on, 2.
        const int shownTab = tab >= 0 ? tab : 2;

        const FormDescription *description = design(u"ctrPvm"_s);
        // The first record in the description is taken as the outer frame; its visible children
        // are expected on every tab.
        const samples::ControlRecord &frame = description->controls.front();
        QStringList expected{recordLabel(frame)};
        for (const samples::ControlRecord &record : frame.children) {
            if (record.visible)
                expected.append(recordLabel(record));
        }
        const samples::ControlRecord *sheetRecord = findRecord(description->controls, u"SsTab1"_s);
        int hiddenOnThePage = 0;
        // Records on other pages are skipped; on the shown page, visible ones join the expected
        // set and hidden ones are only counted.
        for (const samples::ControlRecord &record : sheetRecord->children) {
            if (record.tabPage != shownTab)
                continue;
            if (record.visible)
                expected.append(recordLabel(record));
            else
                ++hiddenOnThePage;
        }
        expected.sort();
        QCOMPARE(shownControls(*root, *description), expected);
        // The pages of settings hold records that stay hidden.
        QCOMPARE(hiddenOnThePage > 0, shownTab == 4 || shownTab == 5 || shownTab == 6);
    }
};

// QTEST_MAIN creates the application object that the widgets need and runs each private slot as a
// test, each _data slot feeding rows to the test of the same name.
QTEST_MAIN(TestProductScreens)
#include "tst_productscreens.moc"
