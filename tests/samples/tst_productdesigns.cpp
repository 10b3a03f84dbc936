// The product's designs as the program carries them: their records by kind,
// their control arrays and nesting, and which designs a missing component
// class stops.

#include "ProductDesignTesting.h"

#include "platform/ComponentRegistry.h"
#include "samples/DesignCensus.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>

using namespace Qt::StringLiterals;

using namespace designtesting;
using samples::ControlRecord;
using samples::ControlRecords;
using samples::FormDescription;

namespace {

// The designs of the product built so far, beside the browser samples.
const QStringList kProductDesigns{
    u"frmTiekUzsList"_s,   u"frmPrekDesc"_s,      u"frm_ProjDarbGraf1"_s, u"ctrInterval"_s,
    u"ctrSearch"_s,        u"ctrSelectr"_s,       u"ctrGridEditor"_s,     u"ctrKatSearch"_s,
    u"ctrKoresp"_s,        u"ctrUzsakBusena"_s,   u"ctrGamybaBusena"_s,   u"ctrDokSpTur"_s,
    u"ctrPrekTiek"_s,      u"ctrGamybaPerdav"_s,  u"ctrTransp"_s,         u"ctrCharakIvairus"_s,
    u"ctrCharakSearch"_s,  u"ctrCharak"_s,        u"ctrCharakIsZod"_s,
    // The VAT invoice and its VAT control
    u"frmPvmf"_s,          u"ctrPvm"_s,
    // The catalogue editor
    u"frmEditKainininkas"_s,
    // The parameters screen
    u"frmParametrai"_s};

} // namespace

// Holds the product's designs up against figures written into data tables. Each check slot has a
// _data slot that adds one row per design, array, setting, record path, tab, menu or component
// class. The check fetches the row, looks the design up through design() and stops the row when
// that gives null. Counting checks read a DesignCensus from samples::takeCensus, or walk
// ControlRecord and MenuRecord trees depth-first through their children, using std::function so a
// lambda can recurse. The last pair takes the standard ComponentRegistry, removes one class and
// builds every name in kProductDesigns against it. The class keeps no state, so the slots can run
// in any order.
class TestProductDesigns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a design's client width and height, its total record count, and how many
    // distinct names and array names it has. It also gives its records per kind as one "Kind
    // count, ..." string, which kindCounts turns into the map the census must equal. The per-kind
    // counts add up to the total: for frmTiekUzsList, 7+20+5+3+5+2+1+1+1+1 makes 46. A nested user
    // control counts as one record of its own kind, which is why ctrTransp adds 1 to
    // frmTiekUzsList and not its own 42.
    void recordsByKindAreTheProductsOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("names");  // -1 where no figure is known
        QTest::addColumn<int>("arrays"); // -1 where no figure is known
        QTest::addColumn<QString>("kinds");

        QTest::newRow("frmTiekUzsList")
            << u"frmTiekUzsList"_s << QSize(11355, 9615) << 46 << 29 << 7
            << u"Label 7, CommandButton 20, CheckBox 5, OptionButton 3, ComboBox 5, Frame 2, "
               "MSComctlLib.ListView 1, MSComctlLib.ImageList 1, ctrInterval 1, ctrTransp 1"_s;
        QTest::newRow("frmPrekDesc")
            << u"frmPrekDesc"_s << QSize(11880, 7860) << 235 << 104 << 36
            << u"CheckBox 67, Label 55, TextBox 29, CommandButton 28, Frame 19, ComboBox 14, Line 4, "
               "Timer 3, ListBox 1, MSComctlLib.ListView 4, MSComctlLib.TabStrip 1, MSDataGridLib.DataGrid 2, "
               "MSComCtl2.DTPicker 2, RichTextLib.RichTextBox 1, InetCtlsObjects.Inet 1, "
               "MSComDlg.CommonDialog 2, ctrSelectr 1, ctrGridEditor 1"_s;
        QTest::newRow("frm_ProjDarbGraf1")
            << u"frm_ProjDarbGraf1"_s << QSize(15420, 12090) << 637 << 252 << 102
            << u"Label 203, TextBox 112, CommandButton 104, Frame 62, CheckBox 47, OptionButton 38, "
               "ComboBox 24, ListBox 4, PictureBox 1, Timer 1, Line 1, MSHierarchicalFlexGridLib.MSHFlexGrid 23, "
               "MSComCtl2.DTPicker 11, MSComCtl2.MonthView 2, MSComCtl2.UpDown 1, MSComctlLib.ListView 1, "
               "MSComctlLib.ProgressBar 1, MSComDlg.CommonDialog 1"_s;
        QTest::newRow("frmParametrai")
            << u"frmParametrai"_s << QSize(15060, 10860) << 1808 << 76 << 56
            << u"CheckBox 721, Label 429, Frame 172, ComboBox 170, TextBox 130, CommandButton 85, Line 32, "
               "ListBox 27, OptionButton 13, Timer 2, MSComctlLib.ListView 13, TabDlg.SSTab 8, "
               "MSComDlg.CommonDialog 3, MSCommLib.MSComm 1, MSWinsockLib.Winsock 1, ctrSelectr 1"_s;
        // User-control rows from here on give -1 for names and arrays, so only their size, total
        // and kinds are checked. ctrCharakIsZod and ctrPvm, further down, are the only user
        // controls that carry both figures.
        QTest::newRow("ctrInterval")
            << u"ctrInterval"_s << QSize(5880, 480) << 10 << -1 << -1
            << u"Label 4, TextBox 3, Frame 1, MSComCtl2.DTPicker 1, MSComCtl2.UpDown 1"_s;
        QTest::newRow("ctrSearch")
            << u"ctrSearch"_s << QSize(6810, 4125) << 21 << -1 << -1
            << u"Label 2, TextBox 2, CommandButton 4, CheckBox 4, ComboBox 3, Frame 3, Line 2, VScrollBar 1"_s;
        QTest::newRow("ctrSelectr")
            << u"ctrSelectr"_s << QSize(4995, 2070) << 18 << -1 << -1
            << u"Label 4, TextBox 3, CommandButton 3, CheckBox 2, ComboBox 2, ListBox 1, Frame 2, Timer 1"_s;
        QTest::newRow("ctrGridEditor")
            << u"ctrGridEditor"_s << QSize(5190, 2685) << 4 << -1 << -1
            << u"TextBox 1, CommandButton 1, ComboBox 1, MSHierarchicalFlexGridLib.MSHFlexGrid 1"_s;
        QTest::newRow("ctrKatSearch")
            << u"ctrKatSearch"_s << QSize(5385, 3540) << 12 << -1 << -1
            << u"Label 1, TextBox 1, CommandButton 3, CheckBox 2, ComboBox 2, Frame 3"_s;
        QTest::newRow("ctrKoresp")
            << u"ctrKoresp"_s << QSize(3075, 1065) << 5 << -1 << -1
            << u"Label 1, CommandButton 2, ComboBox 1, Frame 1"_s;
        QTest::newRow("ctrUzsakBusena")
            << u"ctrUzsakBusena"_s << QSize(5640, 2130) << 4 << -1 << -1
            << u"Label 2, ComboBox 1, MSComctlLib.ListView 1"_s;
        QTest::newRow("ctrGamybaBusena")
            << u"ctrGamybaBusena"_s << QSize(5640, 2175) << 9 << -1 << -1
            << u"CommandButton 3, CheckBox 2, ComboBox 1, Frame 2, MSComctlLib.ListView 1"_s;
        QTest::newRow("ctrDokSpTur")
            << u"ctrDokSpTur"_s << QSize(9195, 5895) << 21 << -1 << -1
            << u"Label 6, TextBox 1, CommandButton 3, CheckBox 4, ComboBox 1, ListBox 3, Frame 1, Timer 1, "
               "MSHierarchicalFlexGridLib.MSHFlexGrid 1"_s;
        QTest::newRow("ctrPrekTiek")
            << u"ctrPrekTiek"_s << QSize(9855, 3750) << 32 << -1 << -1
            << u"Label 15, TextBox 9, CommandButton 3, ComboBox 2, Frame 2, MSComctlLib.ListView 1"_s;
        QTest::newRow("ctrGamybaPerdav")
            << u"ctrGamybaPerdav"_s << QSize(10155, 7545) << 37 << -1 << -1
            << u"Label 8, CommandButton 14, CheckBox 10, ListBox 1, Frame 3, MSComctlLib.ListView 1"_s;
        QTest::newRow("ctrTransp")
            << u"ctrTransp"_s << QSize(10800, 5700) << 42 << -1 << -1
            << u"Label 13, TextBox 8, CommandButton 7, CheckBox 5, ComboBox 4, Frame 2, Line 1, "
               "MSComCtl2.DTPicker 1, ctrCharakIvairus 1"_s;
        QTest::newRow("ctrCharakIvairus")
            << u"ctrCharakIvairus"_s << QSize(10350, 3480) << 38 << -1 << -1
            << u"Label 6, TextBox 3, CommandButton 10, CheckBox 2, ComboBox 8, ListBox 1, Frame 3, PictureBox 1, "
               "Timer 2, MSDataGridLib.DataGrid 1, MSComDlg.CommonDialog 1"_s;
        QTest::newRow("ctrCharakSearch")
            << u"ctrCharakSearch"_s << QSize(7380, 4800) << 30 << -1 << -1
            << u"Label 7, TextBox 1, CommandButton 4, CheckBox 4, OptionButton 2, ComboBox 7, Frame 2, Line 1, "
               "MSDataGridLib.DataGrid 1, ctrSearch 1"_s;
        QTest::newRow("ctrCharak")
            << u"ctrCharak"_s << QSize(9345, 3900) << 22 << -1 << -1
            << u"Label 4, TextBox 2, CommandButton 10, ComboBox 1, Frame 2, MSDataGridLib.DataGrid 1, "
               "ctrCharakIsZod 1, ctrSelectr 1"_s;
        // 404 controls in 155 names, 77 of them arrays, and 216 menu entries
        // in 98 names, 33 of them arrays.
        QTest::newRow("frmEditKainininkas")
            << u"frmEditKainininkas"_s << QSize(12990, 9900) << 620 << 253 << 110
            << u"Label 121, TextBox 88, CheckBox 66, CommandButton 49, Frame 31, ComboBox 25, Line 3, "
               "OptionButton 3, ListBox 2, Timer 2, Menu 216, TabDlg.SSTab 3, MSComctlLib.ListView 2, "
               "MSComctlLib.TabStrip 1, MSComctlLib.TreeView 1, MSComctlLib.ImageList 1, ctrSelectr 2, "
               "ctrKatSearch 1, ctrPrekTiek 1, ctrCharak 1, ctrCharakSearch 1"_s;
        // Above, the catalogue editor's 620 records are its 404 controls plus the 216 menu entries
        // listed as kind Menu, and its 253 names and 110 arrays are likewise 155+98 and 77+33.
        // Here, 247 records fall under only 16 names; its Check1 array alone, indexed 0..156 in
        // the array rows below, makes 157 of its 160 check boxes.
        QTest::newRow("ctrCharakIsZod")
            << u"ctrCharakIsZod"_s << QSize(9780, 5700) << 247 << 16 << 13
            << u"Label 31, TextBox 35, CommandButton 5, CheckBox 160, ListBox 1, Frame 14, TabDlg.SSTab 1"_s;
        QTest::newRow("frmPvmf")
            << u"frmPvmf"_s << QSize(13755, 9540) << 410 << 171 << 87
            << u"CheckBox 92, CommandButton 87, Label 86, TextBox 44, Frame 37, OptionButton 20, ComboBox 15, "
               "PictureBox 6, ListBox 3, Timer 2, VScrollBar 1, MSComctlLib.TabStrip 1, TabDlg.SSTab 1, "
               "MSHierarchicalFlexGridLib.MSHFlexGrid 2, MSAdodcLib.Adodc 2, MSComctlLib.ListView 3, "
               "MSComctlLib.ProgressBar 1, MSComDlg.CommonDialog 1, ctrUzsakBusena 1, ctrGamybaBusena 1, "
               "ctrKoresp 1, ctrDokSpTur 1, ctrGamybaPerdav 1, ctrPvm 1"_s;
        QTest::newRow("ctrPvm")
            << u"ctrPvm"_s << QSize(10920, 6045) << 168 << 38 << 22
            << u"Label 24, TextBox 33, CommandButton 3, CheckBox 88, ComboBox 14, ListBox 1, Frame 2, Line 1, "
               "TabDlg.SSTab 1, MSComCtl2.DTPicker 1"_s;
    }

    // Compares client width and height as one QSize, then the census total and the per-kind map,
    // then the name and array figures only where the row gives them. A failing QCOMPARE returns
    // from the slot, so later figures go unchecked for that row.
    void recordsByKindAreTheProductsOwn()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, records);
        QFETCH(int, names);
        QFETCH(int, arrays);
        QFETCH(QString, kinds);

        // design() gives null for a name it does not know; QVERIFY ends the row there instead of
        // letting the following lines dereference it.
        const FormDescription *found = design(name);
        QVERIFY(found);
        QCOMPARE(QSize(found->clientWidth, found->clientHeight), size);
        // The census is taken once, and every comparison below reads that same result.
        const samples::DesignCensus census = samples::takeCensus(*found);
        QCOMPARE(census.records, records);
        QCOMPARE(census.byKind, kindCounts(kinds));
        if (names >= 0)
            QCOMPARE(census.names, names);
        if (arrays >= 0)
            QCOMPARE(census.arrays, arrays);
    }

    // Only forms appear here. The back column holds the design's stored back colour as a number,
    // and -1 for rows whose design gives no back colour at all.
    void theWindowsHeadingsAreTheProductsOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<qint64>("back"); // -1: the desktop's own
        QTest::newRow("frmTiekUzsList") << u"frmTiekUzsList"_s << u"Tiekimo užsakymų sąrašas"_s << true << true
                                        << qint64(-1);
        QTest::newRow("frmPrekDesc") << u"frmPrekDesc"_s << u"Charakteristikos kataloge"_s << true << true
                                     << qint64(-1);
        QTest::newRow("frm_ProjDarbGraf1") << u"frm_ProjDarbGraf1"_s << u"Projekto darbų grafikas"_s << false
                                           << false << qint64(0x80000004); // the menu colour
        QTest::newRow("frmPvmf") << u"frmPvmf"_s << u"Sąskaita faktūra"_s << true << true << qint64(-1);
        QTest::newRow("frmEditKainininkas") << u"frmEditKainininkas"_s << u"Katalogo redagavimas"_s << true << true
                                            << qint64(-1);
        QTest::newRow("frmParametrai") << u"frmParametrai"_s << u"Parametrai"_s << false << true << qint64(-1);
    }

    void theWindowsHeadingsAreTheProductsOwn()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, maximized);
        QFETCH(bool, hasIcon);
        QFETCH(qint64, back);
        const FormDescription *found = design(name);
        QVERIFY(found);
        // Each heading row must name a design whose role is SampleWindow, so a user-control name
        // here would fail before its caption is read.
        QCOMPARE(found->role, samples::DesignRole::SampleWindow);
        QCOMPARE(QString::fromStdString(found->caption), caption);
        QCOMPARE(found->maximized, maximized);
        QCOMPARE(found->hasIcon, hasIcon);
        // An empty backColour optional maps to -1 to meet the rows' marker, and a held value is
        // widened to qint64, so a value such as 0x80000004 and the -1 marker share one type.
        QCOMPARE(found->backColour ? qint64(*found->backColour) : qint64(-1), back);
        // Compares two booleans: every other row needs an empty menu list, and the catalogue
        // editor a non-empty one.
        QCOMPARE(found->menus.empty(), name != u"frmEditKainininkas"); // the one window with menus
    }

    // Each row names an array and its member indices as single numbers and ranges separated by
    // commas. Ranges include both ends: ctrInterval's Label1 "0..3" gives the four labels its kind
    // count lists. Gaps, as in "1..3, 5..7", are indices the design must not have.
    void controlArraysKeepTheirIndices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("array");
        QTest::addColumn<QString>("indices");
        // Row names join the design and the array, which keeps rows apart where several designs
        // share an array name such as Command1 or Label1.
        const auto row = [](const char *name, const char *array, const char *indices) {
            QTest::addRow("%s %s", name, array) << QString::fromLatin1(name) << QString::fromLatin1(array)
                                                << QString::fromLatin1(indices);
        };
        row("frmPrekDesc", "CheckNust2", "0..54");
        row("frmPrekDesc", "LabelNust2", "0..9");
        row("frmPrekDesc", "TxtPreke", "0..8");
        row("frmPrekDesc", "CmdImg2", "0..7");
        row("frmPrekDesc", "Frame1", "1..5");
        // A single index still makes an array, here with one member. CtrGridEditor(1) is looked up
        // by that index again in the container rows below.
        row("frmPrekDesc", "CtrGridEditor", "1");
        row("frmPrekDesc", "Inet1", "0");
        row("frm_ProjDarbGraf1", "Label1", "1..5");
        row("frm_ProjDarbGraf1", "Gf", "0..79");
        row("frm_ProjDarbGraf1", "Lab", "0..13");
        row("frm_ProjDarbGraf1", "Lab1", "0..12");
        row("frm_ProjDarbGraf1", "Cmd0", "0..3");
        row("frm_ProjDarbGraf1", "Ch54", "0..4");
        row("frm_ProjDarbGraf1", "Lab26", "0..12");
        row("ctrSearch", "LblNust", "2");
        row("ctrSearch", "Line1", "0, 1");
        row("ctrSearch", "Command1", "0..3");
        row("ctrInterval", "Label1", "0..3");
        row("frmTiekUzsList", "Command1", "0..11");
        row("frmTiekUzsList", "ComboNust", "0");
        row("ctrCharakIsZod", "Check1", "0..156");
        row("ctrCharakIsZod", "Text1", "0..33");
        row("ctrCharakIsZod", "LblInfo", "0..20");
        row("ctrCharakIsZod", "FrameBen", "0..9");
        row("ctrCharakIsZod", "CmdAct", "0..4");
        row("ctrCharakIsZod", "List1", "0");
        row("ctrGamybaPerdav", "FrameNust", "0, 1");
        row("ctrGamybaPerdav", "CheckPerdIrGamTur", "0, 1");
        row("ctrGamybaPerdav", "CmdVeiksmai", "0..9");
        row("ctrPrekTiek", "Label1", "0..11");
        row("ctrTransp", "Label1", "0..11");
        row("ctrTransp", "Command1", "0..6");
        row("ctrDokSpTur", "LblPaaisk", "0");
        row("ctrCharakIvairus", "CmbZinynai", "0..2");
        row("ctrCharakIvairus", "LblNust", "0, 2");
        row("ctrCharakSearch", "Option1", "0, 1");
        row("ctrCharak", "Command1", "0..7");
        row("frmPvmf", "FrameTab", "1..3, 5..7");
        row("frmPvmf", "Label5", "0..3, 5..8");
        row("frmPvmf", "Label1", "0, 2..4, 6");
        row("frmPvmf", "PicBarkodash", "1");
        row("frmPvmf", "TxtTurCharakt", "1");
        row("frmPvmf", "PicBarkodast", "0");
        row("frmPvmf", "CmdGamybaSura", "0..20");
        row("frmPvmf", "CheckSpausdPaskyra", "0..16");
        row("frmPvmf", "FrameGamyba", "0..10");
        row("ctrPvm", "Chk1", "0..66");
        row("ctrPvm", "TxtFak", "0..20, 22, 23, 34..36");
        row("ctrPvm", "CheckPrint2", "0..12");
        row("ctrPvm", "CmbPrint2", "4");
        row("ctrPvm", "LblDefRei4", "0, 1");
        row("ctrPvm", "FrameNust", "0");
        row("frmEditKainininkas", "CheckGrPoz", "2, 3, 5..20");
        row("frmEditKainininkas", "ComboKr", "0, 1, 20, 21");
        row("frmEditKainininkas", "LabelKr", "0..7, 20..27");
        row("frmEditKainininkas", "Frame1", "1, 2, 5..8");
        row("frmEditKainininkas", "Frame4", "0..3, 5, 6");
        row("frmEditKainininkas", "CheckSta", "2");
        row("frmEditKainininkas", "Label21", "3");
        row("frmEditKainininkas", "Label8", "1");
        row("frmEditKainininkas", "CtrSelectr1", "0, 1");
        row("frmEditKainininkas", "MnuNustSubDk", "0..4, 11..14");
        row("frmEditKainininkas", "MnuGrKur", "0..2");
        row("frmEditKainininkas", "MnuKatSinchros", "0");
        row("frmParametrai", "FrameGlobalc", "0..29");
        row("frmParametrai", "CheckGlobParams", "1..54");
        row("frmParametrai", "Command1", "0..32");
        row("frmParametrai", "ComboGlobPn", "1..10");
        row("frmParametrai", "LblImport", "0..2");
    }

    void controlArraysKeepTheirIndices()
    {
        QFETCH(QString, name);
        QFETCH(QString, array);
        QFETCH(QString, indices);
        const FormDescription *found = design(name);
        QVERIFY(found);
        // The census is taken afresh for every row. arrayIndices is keyed by the array name as a
        // std::string, so the QString is converted before the lookup.
        const samples::DesignCensus census = samples::takeCensus(*found);
        const auto members = census.arrayIndices.find(array.toStdString());
        // A name missing from the map fails here, before members is dereferenced; indexList then
        // turns the row's text into the form the census holds.
        QVERIFY(members != census.arrayIndices.end());
        QCOMPARE(members->second, indexList(indices));
    }

    // The settings the screens' descriptions give as lists and totals.
    void settingsHoldOnTheRecordsTheyName_data()
    {
        // Each row gives a design, a record kind or "*" for any kind, a setting as key=value or as
        // a bare flag, and how many records hold it. Zero is a valid count, as in the "style=1"
        // and "tip" rows for frm_ProjDarbGraf1. The key or flag must be one the check's table
        // knows, apart from "hidden at the top", which the check handles on its own.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("records");
        const auto row = [](const char *name, const char *kind, const char *setting, int records) {
            QTest::addRow("%s %s %s", name, kind, setting)
                << QString::fromLatin1(name) << QString::fromLatin1(kind) << QString::fromLatin1(setting) << records;
        };
        row("frm_ProjDarbGraf1", "Label", "align=1", 77);
        row("frm_ProjDarbGraf1", "Label", "align=2", 60);
        row("frm_ProjDarbGraf1", "Label", "border=1", 51);
        row("frm_ProjDarbGraf1", "Frame", "fore=0x00800000", 46);
        row("frm_ProjDarbGraf1", "CheckBox", "fore=0x00800000", 41);
        row("frm_ProjDarbGraf1", "OptionButton", "fore=0x00800000", 23);
        row("frm_ProjDarbGraf1", "Label", "fore=0x00800000", 94);
        row("frm_ProjDarbGraf1", "Label", "fore=0x00800080", 58);
        // The font key also demands a height of 135, so this row counts only Terminal text boxes
        // of that height, while face rows check the face alone.
        row("frm_ProjDarbGraf1", "TextBox", "font=Terminal", 83);
        row("frm_ProjDarbGraf1", "ComboBox", "style=0", 2);
        row("frm_ProjDarbGraf1", "CommandButton", "style=1", 0);
        row("frm_ProjDarbGraf1", "MSHierarchicalFlexGridLib.MSHFlexGrid", "fixedcols=0", 5);
        row("frm_ProjDarbGraf1", "MSHierarchicalFlexGridLib.MSHFlexGrid", "rows=6", 1);
        row("frm_ProjDarbGraf1", "MSComctlLib.ListView", "view=0", 1);
        row("frm_ProjDarbGraf1", "*", "tip", 0);
        // "hidden at the top" counts only the design's direct controls, of any kind, while
        // "hidden" walks every nesting level.
        row("frm_ProjDarbGraf1", "*", "hidden at the top", 50);
        row("frmPrekDesc", "CommandButton", "style=1", 19);
        row("frmPrekDesc", "CheckBox", "tip", 3);
        row("frmPrekDesc", "MSComctlLib.ListView", "view=3", 4);
        row("frmPrekDesc", "TextBox", "disabled", 2);
        row("frmTiekUzsList", "CommandButton", "style=1", 20);
        row("frmTiekUzsList", "ComboBox", "style=2", 4);
        row("frmTiekUzsList", "*", "hidden at the top", 9);
        row("ctrCharakIsZod", "CheckBox", "fore=0x00800000", 11);
        row("ctrCharakIsZod", "CheckBox", "fore=0x000000C0", 1);
        row("ctrCharakIsZod", "CheckBox", "align=1", 4);
        row("ctrCharakIsZod", "CheckBox", "face=Calibri Light", 2);
        row("ctrCharakIsZod", "Label", "align=1", 5);
        row("ctrCharakIsZod", "CommandButton", "style=1", 5);
        row("ctrCharakIsZod", "*", "hidden", 1);
        row("frmPvmf", "CommandButton", "style=1", 32);
        row("frmPvmf", "ComboBox", "style=2", 15);
        row("frmPvmf", "MSComctlLib.ListView", "view=3", 3);
        row("frmPvmf", "MSHierarchicalFlexGridLib.MSHFlexGrid", "fixedcols=0", 2);
        row("frmPvmf", "Label", "fore=0x00000080", 5);
        // ctrPvm's only direct control is FrameMain, so its 50 hidden records can be found only by
        // the nested walk.
        row("ctrPvm", "*", "hidden", 50);
        row("ctrPvm", "ComboBox", "sorted", 4); // Combo2(0, 1), Combo6(1, 2)
        row("frmParametrai", "CheckBox", "face=MS Sans Serif", 3); // CheckGlob2, 9.75 pt
        row("frmParametrai", "Label", "face=Calibri", 1);
        row("frmParametrai", "Label", "tip", 4); // Label2(11, 28, 37), LblInfo(38)
        row("frmParametrai", "*", "hidden at the top", 1);
    }

    // Splits the setting into a key and a value, picks the matching record test from a table, and
    // counts matching records of the row's kind over the whole control tree. "hidden at the top"
    // is the one case answered from the top-level list instead.
    void settingsHoldOnTheRecordsTheyName()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, setting);
        QFETCH(int, records);
        const FormDescription *found = design(name);
        QVERIFY(found);

        // Everything after the first '=' is the value. A bare flag such as "tip" has no '=', gives
        // an empty string, and its test never reads it.
        const QString value = setting.section(u'=', 1);
        // Matches only when the record holds a colour equal to the value read as hexadecimal; a
        // record with no colour set never counts, whatever the row's value.
        const auto colour = [&](const std::optional<samples::DesignColourValue> &held) {
            return held && *held == value.toUInt(nullptr, 16);
        };
        // Keyed by the text before '='. The keyed tests capture value by reference and parse it on
        // every call, as an int except for colours and faces, while the flag tests take nothing
        // from the row.
        const std::map<QString, std::function<bool(const ControlRecord &)>> tests{
            {u"align"_s, [&](const ControlRecord &r) { return r.alignment == value.toInt(); }},
            {u"border"_s, [&](const ControlRecord &r) { return r.borderStyle == value.toInt(); }},
            {u"fore"_s, [&](const ControlRecord &r) { return colour(r.foreColour); }},
            {u"font"_s, [&](const ControlRecord &r) {
                 return r.font && QString::fromStdString(r.font->face) == value && r.place.height == 135;
             }},
            {u"face"_s, [&](const ControlRecord &r) { return r.font && QString::fromStdString(r.font->face) == value; }},
            {u"style"_s, [&](const ControlRecord &r) { return r.style == value.toInt(); }},
            {u"fixedcols"_s, [&](const ControlRecord &r) { return r.fixedColumns == value.toInt(); }},
            {u"rows"_s, [&](const ControlRecord &r) { return r.rows == value.toInt(); }},
            {u"view"_s, [&](const ControlRecord &r) { return r.view == value.toInt(); }},
            {u"tip"_s, [](const ControlRecord &r) { return !r.toolTip.empty(); }},
            {u"disabled"_s, [](const ControlRecord &r) { return !r.enabled; }},
            {u"hidden"_s, [](const ControlRecord &r) { return !r.visible; }},
            {u"sorted"_s, [](const ControlRecord &r) { return r.sorted; }},
        };
        // The kind column is ignored here and no children are visited. The early return keeps the
        // table lookup below from failing on this setting, which has no entry in the table.
        if (setting == u"hidden at the top") {
            QCOMPARE(int(std::count_if(found->controls.begin(), found->controls.end(),
                                       [](const ControlRecord &r) { return !r.visible; })),
                     records);
            return;
        }
        // section(u'=', 0, 0) yields the whole text when there is no '=', so a flag looks itself
        // up; a key outside the table fails the row.
        const auto test = tests.find(setting.section(u'=', 0, 0));
        QVERIFY(test != tests.end());
        int counted = 0;
        // Declared as std::function so the lambda can call itself, through its captured reference,
        // for each record's children.
        const std::function<void(const ControlRecords &)> count =
            [&](const ControlRecords &list) {
                for (const ControlRecord &record : list) {
                    // The kind must match the record's kind string exactly, for instance the full
                    // "MSHierarchicalFlexGridLib.MSHFlexGrid", unless the row gives "*".
                    if ((kind == u"*" || QString::fromStdString(record.kind) == kind) && test->second(record))
                        ++counted;
                    // Children are visited whether or not their parent matched, so a check box
                    // inside a frame inside a tab page is still counted.
                    count(record.children);
                }
            };
        count(found->controls);
        QCOMPARE(counted, records);
    }

    // Each row names a record as Name or Name(index), with the chain of containers from the
    // design's top level down to its direct parent, joined with '/'. Containers that are array
    // members carry their index too. An empty chain means the record sits at the top level.
    void recordsLieInTheirContainers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("containers");
        const auto row = [](const char *name, const char *record, const char *containers) {
            QTest::addRow("%s %s", name, record) << QString::fromLatin1(name) << QString::fromUtf8(record)
                                                 << QString::fromLatin1(containers);
        };
        row("frmPrekDesc", "CtrGridEditor(1)", "FrameMain/Frame1(2)/Frame2Ci");
        row("frmPrekDesc", "CtrSelectr1", "FrameMain/FrameMain1");
        row("frmPrekDesc", "CheckNust2(2)", "FrameMain/FrameMain1");
        row("frmPrekDesc", "CheckNust2(19)", "FrameMain/Frame1(4)/FrameNustUkc");
        row("frmPrekDesc", "CheckNust2(21)", "FrameMain/Frame1(4)/FrameNustCkd");
        row("frmPrekDesc", "CheckNust2(54)", "FrameMain/Frame1(4)");
        row("frmPrekDesc", "TxtPreke(8)", "FrameMain/FrameMain2");
        row("frmPrekDesc", "Inet1(0)", "");
        row("frm_ProjDarbGraf1", "Cmd0(0)", "");
        row("frm_ProjDarbGraf1", "Cmd0(2)", "Fr22(0)");
        row("frm_ProjDarbGraf1", "Cmd0(3)", "Fr_I");
        row("frm_ProjDarbGraf1", "Ch54(4)", "Fr24/Fr24_1");
        row("frm_ProjDarbGraf1", "Op24_22(1)", "Fr24/Fr24_2/Fr24_22");
        row("frm_ProjDarbGraf1", "Lab1(12)", "Fr3");
        row("frm_ProjDarbGraf1", "Ch11(16)", "Fr11/Fr12");
        row("frm_ProjDarbGraf1", "MoV", "Fr8");
        row("ctrSearch", "Line1(0)", "FrameMain/Frame1");
        // Members of one array need not share a container: Line1(0) lies two frames deep, while
        // Line1(1) sits at the top level.
        row("ctrSearch", "Line1(1)", "");
        row("frmTiekUzsList", "CtrInterval1", "");
        row("frmTiekUzsList", "CtrTransp1", "");
        row("frmTiekUzsList", "Option1(1)", "Frame1");
        row("ctrTransp", "CtrCharaki1", "FrameMain");
        row("ctrTransp", "Command1(6)", "FrameMain/FrameNust");
        row("ctrCharakSearch", "CtrSearch1", "FrameMain");
        row("ctrCharak", "CtrSelectr1", "Frame1");
        row("ctrCharak", "CtrCharakIsZod1", "Frame1");
        // A member of a frame array can lie inside another member of the same array, as
        // FrameNust(1) lies in FrameNust(0) and holds CheckNust(4).
        row("ctrGamybaPerdav", "CheckNust(4)", "FrameGamybaPerd/FrameNust(0)/FrameNust(1)");
        row("ctrPrekTiek", "CmdEdit(1)", "Frame1/FrameEdit");
        row("ctrCharakIvairus", "List1", "FrameList");
        row("ctrCharakIsZod", "Check1(6)", "FrameMain/SsTab1");
        row("ctrCharakIsZod", "Check1(100)", "FrameMain/SsTab1/FrameBen(2)");
        row("ctrCharakIsZod", "Check1(144)", "FrameMain/SsTab1/FrameBen(9)");
        row("frmParametrai", "CheckRodIntKt(0)", "SsTab1/SsTab4/FrameGlobalc(5)/FrameGlobalc(18)");
        row("frmParametrai", "ListViewScnnum", "SsTab1/SsTab4/FrameScnnum");
        row("frmParametrai", "Line1(13)", "SsTab1/FrameParams(25)");
        row("frmParametrai", "LblImport(0)", "");
        row("frmParametrai", "CtrSelectr1", "SsTab1/SsTab2/SsTab3(4)/FrameParams(28)");
        row("frmParametrai", "CmdPrTipai(4)", "SsTab1/SsTab2/SsTab3(3)/FrameParams(24)");
        row("frmParametrai", "CmdPrTipai(5)", "SsTab1/SsTab2/SsTab3(2)/FrameGam(2)");
        row("frmParametrai", "FrameParams(57)", "SsTab1/SsTab2/SsTab3(1)/FrameParams(100)");
        row("frmParametrai", "TextParams(3)", "SsTab1/SsTab2/FrameParams(11)/FrameParams(51)");
        row("frmParametrai", "CmdParams(22)", "SsTab1/SsTab2/FrameParams(109)/FrameParams(95)");
        row("ctrCharakIsZod", "CmdAct(1)", "FrameMain");
        row("frmPvmf", "PicBarkodast(0)", "");
        row("frmPvmf", "TabStrip1", "FrameMain");
        row("frmPvmf", "Flex1", "FrameMain/FrameTab(1)");
        row("frmPvmf", "CtrGamybaPerdav1", "FrameMain/FrameTab(1)");
        row("frmPvmf", "LvMedzKeitUz", "FrameMain/FrameTab(1)/FramevMedzKeit(1)");
        row("frmPvmf", "OptionPajNustb(2)", "FrameMain/FrameTab(1)/FramevPajamav/FramevPajNust(1)");
        row("frmPvmf", "CmdGamybaSura(7)", "FrameMain/FrameTab(1)/FrameGamyba(2)/FrameGamyba(8)");
        row("frmPvmf", "PictureSp2", "FrameMain/FrameTab(2)/FrameDokSp/PictureSp");
        row("frmPvmf", "fPb1Obj", "FrameMain/FrameTab(2)/FrameSpb");
        row("frmPvmf", "CtrPvm1", "FrameMain/FrameTab(3)");
        row("frmPvmf", "CtrKoresp1", "FrameMain/FrameTab(3)");
        row("frmPvmf", "CtrUzsakBusena1", "FrameMain/FrameTab(3)/SsTab1");
        row("frmPvmf", "CheckTax(0)", "FrameMain/FrameTab(3)/SsTab1/FramevTax");
        row("frmPvmf", "CheckGamybaParamsZym2(4)", "FrameMain/FrameTab(3)/FrameGamyba(4)/FrameGamyba2(1)");
        row("frmPvmf", "CtrGamybaBusena1", "FrameMain/FrameTab(6)");
        row("frmPvmf", "CtrDokSpTur1", "FrameMain/FrameTab(7)");
        row("ctrPvm", "DtPicker1", "FrameMain");
        row("ctrPvm", "TxtFak(14)", "FrameMain/SsTab1");
        row("ctrPvm", "Chk1(14)", "FrameMain/SsTab1");
        row("ctrPvm", "Line1(0)", "FrameMain/SsTab1/FrameNust(0)");
        row("frmEditKainininkas", "CtrKatSearch1", "SsTab1");
        row("frmEditKainininkas", "CtrCharaks1", "SsTab1");
        row("frmEditKainininkas", "CtrCharak1", "SsTab1/FrameEditGr");
        row("frmEditKainininkas", "CtrSelectr1(1)", "SsTab1/FrameEditGr");
        row("frmEditKainininkas", "CtrSelectr1(0)", "SsTab1/FrameEditPr/Frame1(1)");
        row("frmEditKainininkas", "CtrPrekTiek1", "SsTab1/FrameEditPr/Frame1(2)");
    }

    void recordsLieInTheirContainers()
    {
        QFETCH(QString, name);
        QFETCH(QString, record);
        QFETCH(QString, containers);
        const FormDescription *found = design(name);
        QVERIFY(found);
        QStringList path;
        // findPath reports whether the record was found and leaves the container names in path,
        // which must then join to exactly the row's text.
        QVERIFY(findPath(found->controls, record, path));
        QCOMPARE(path.join(u'/'), containers);
    }

    // A design's tab control, tab by tab: its caption, the records right on
    // its page and all of them, those in its frames included. Rows: the
    // characteristic sheet (eight tabs, opening on 1) and the VAT control
    // (seven, three of them "Tekstai", opening on 2).
    void tabPagesHoldTheirRecords_data()
    {
        // The first columns fix the design's tab count and the tab it opens on. The others give
        // one tab per row: its index, its caption, the records whose tabPage is that tab, and,
        // through countRecords, those records with everything nested in them. Sheet tab 6 holds 10
        // records directly but 32 in all, so 22 lie inside containers on that page.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("onThePage");
        QTest::addColumn<int>("all");
        const auto sheet = [](int tab, const QString &caption, int onThePage, int all) {
            QTest::addRow("ctrCharakIsZod %d", tab) << u"ctrCharakIsZod"_s << 8 << 1 << tab << caption << onThePage << all;
        };
        sheet(0, u"Bendrai"_s, 43, 48);
        sheet(1, u"Užsakymas"_s, 29, 29);
        sheet(2, u"Sandėlis"_s, 21, 21);
        sheet(3, u"Tiekimas"_s, 12, 12);
        sheet(4, u"Gamyba"_s, 18, 24);
        sheet(5, u"Bendrai. 2"_s, 38, 40);
        sheet(6, u"Bendrai. 3"_s, 10, 32);
        sheet(7, u"Bendrai. 4"_s, 11, 33);
        const auto vat = [](int tab, const QString &caption, int onThePage, int all) {
            QTest::addRow("ctrPvm %d", tab) << u"ctrPvm"_s << 7 << 2 << tab << caption << onThePage << all;
        };
        vat(0, u"Išvežimas"_s, 23, 23);
        vat(1, u"Tekstai"_s, 4, 4);
        vat(2, u"Tekstai"_s, 5, 5);
        vat(3, u"Tekstai"_s, 6, 6);
        vat(4, u"Nust. 1"_s, 22, 22);
        vat(5, u"Nust. 2"_s, 27, 33);
        // The VAT control's "all" figures add to 112. With FrameMain, SsTab1 and the 54 header
        // records, that makes the 168 records its census row expects.
        vat(6, u"Nust. 3"_s, 19, 19);
    }

    void tabPagesHoldTheirRecords()
    {
        QFETCH(QString, name);
        QFETCH(int, tabs);
        QFETCH(int, current);
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(int, onThePage);
        QFETCH(int, all);
        const FormDescription *found = design(name);
        QVERIFY(found);
        // findRecord reaches SsTab1 at any depth; in ctrPvm it is no top-level control but lies
        // inside FrameMain.
        const ControlRecord *sheet = findRecord(found->controls, u"SsTab1"_s);
        QVERIFY(sheet);
        QCOMPARE(int(sheet->tabs.size()), tabs);
        QCOMPARE(sheet->currentTab, current);
        // Reached only after the tab count matched, since a failed QCOMPARE returns, and every
        // row's tab is below that count, so the index stays in range.
        QCOMPARE(QString::fromStdString(sheet->tabs[std::size_t(tab)].caption), caption);
        ControlRecords page;
        // Only SsTab1's direct children are filtered by tabPage; records inside frames on the page
        // are reached through countRecords in the following check.
        std::copy_if(sheet->children.begin(), sheet->children.end(), std::back_inserter(page),
                     [tab](const ControlRecord &record) { return record.tabPage == tab; });
        QCOMPARE(int(page.size()), onThePage);
        QCOMPARE(countRecords(page), all);
    }

    // The VAT control is one frame, cut off at the top, holding the header's
    // 54 records and the tab control with all its tabs in one row.
    void theVatControlIsOneFrameOfHeaderAndSheet()
    {
        const FormDescription *found = design(u"ctrPvm"_s);
        QVERIFY(found);
        // Exactly one top-level control is allowed, and this check also guards front() below
        // against an empty list.
        QCOMPARE(int(found->controls.size()), 1);
        const ControlRecord &frame = found->controls.front();
        QCOMPARE(QString::fromStdString(frame.name), u"FrameMain"_s);
        QCOMPARE(int(frame.children.size()), 55); // the header's 54 and the tab control
        const ControlRecord *sheet = findRecord(found->controls, u"SsTab1"_s);
        QVERIFY(sheet);
        // Seven tabs per row matches the seven tabs the tab rows give ctrPvm, which puts them all
        // on one row.
        QCOMPARE(sheet->tabsPerRow, 7);
    }

    // The catalogue editor's menu tree, menu by menu: its entries at every
    // level, those with a shortcut key, and its separator lines.
    void theMenuTreeIsTheProductsOwn_data()
    {
        // Rows follow the order of the top-level menus, and entries counts every record below the
        // top menu at any depth. The nine rows' entries, 67+72+3+0+2+41+2+1+19 = 207, plus the
        // nine top menus make the 216 menu records the census and the caption check expect.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("shortcuts");
        // Separators are listed space-separated, in the order a depth-first walk meets them, with
        // array members carrying their index.
        QTest::addColumn<QString>("separators");
        QTest::newRow("MnuGrupes")
            << 0 << u"MnuGrupes"_s << u"Grupės"_s << 67 << 7
            << u"MnuGrSep4 MnuGrSep5 MnuGrSep6 MnuGrKurKomplSub(2) MnuGrKurCharaktSub(2) MnuGrKurCharaktSub(5) "
               "MnuGrKurCharaktSub(8) MnuGrSep7 MnuGrSep1 MnuGrSep3 MnuGrSep2"_s;
        QTest::newRow("MnuPrekes")
            << 1 << u"MnuPrekes"_s << u"Pozicijos"_s << 72 << 28
            << u"MnuPrSep1 MnuPrSandLik1(4) MnuPrSep2 MnuPrSep3 MnuPrKurKomplSub(2) MnuPrKurKomplSub(5) "
               "MnuPrKurCharaktSub(2) MnuPrKurCharaktSub(5) MnuPrSep4 MnuPrSep5 MnuPrSep6 MnuPrSep7"_s;
        // A menu with no separators gives QString(), which compares equal to joining an empty
        // list.
        QTest::newRow("MnuSearch") << 2 << u"MnuSearch"_s << u"Paieška"_s << 3 << 1 << QString();
        QTest::newRow("MnuValiutos") << 3 << u"MnuValiutos"_s << u"Valiuta"_s << 0 << 0 << QString();
        QTest::newRow("MnuFormos") << 4 << u"MnuFormos"_s << u"Formos"_s << 2 << 0 << QString();
        QTest::newRow("MnuNust")
            << 5 << u"MnuNust"_s << u"Nustatymai"_s << 41 << 0
            << u"MnuNustSubDp(2) MnuNustSubDk(2) MnuNustSubDk(4) MnuNustSubRs(2) MnuNustSubRs(5) MnuNustSubRs(8) "
               "MnuNustSubLb(1) MnuNustSubLb(3) MnuNustSub(6) MnuNustSub(9)"_s;
        QTest::newRow("MnuPerras") << 6 << u"MnuPerras"_s << u"Perrašymas"_s << 2 << 0 << QString();
        QTest::newRow("MnuKatSinchro") << 7 << u"MnuKatSinchro"_s << u"Sinchronizavimas"_s << 1 << 0 << QString();
        QTest::newRow("MnuPagalbinesFunc")
            << 8 << u"MnuPagalbinesFunc"_s << u"Specialus"_s << 19 << 0
            << u"MnuPagalbinesFuncSub1Fnv(3) MnuPagalbinesFuncSub1FrmEla(4)"_s;
    }

    void theMenuTreeIsTheProductsOwn()
    {
        QFETCH(int, position);
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(int, entries);
        QFETCH(int, shortcuts);
        QFETCH(QString, separators);
        const FormDescription *found = design(u"frmEditKainininkas"_s);
        QVERIFY(found);
        // Exactly nine top-level menus, so every row's position indexes inside the vector.
        QCOMPARE(int(found->menus.size()), 9);
        const samples::MenuRecord &top = found->menus[std::size_t(position)];
        QCOMPARE(QString::fromStdString(top.name), menu);
        QCOMPARE(QString::fromStdString(top.caption), caption);
        // Top-level menus must carry no array index.
        QVERIFY(!top.index);

        int counted = 0;
        int keys = 0;
        QStringList lines;
        const std::function<void(const std::vector<samples::MenuRecord> &)> walk =
            [&](const std::vector<samples::MenuRecord> &records) {
                for (const samples::MenuRecord &record : records) {
                    ++counted;
                    // Counts entries whose shortcut string is non-empty; one walk gathers entries,
                    // shortcut keys and separators together.
                    keys += record.shortcut.empty() ? 0 : 1;
                    if (record.isSeparator()) {
                        const QString name = QString::fromStdString(record.name);
                        // Separator names carry their array index in parentheses when they have
                        // one, matching row text such as MnuGrKurCharaktSub(2).
                        lines.append(record.index ? u"%1(%2)"_s.arg(name).arg(*record.index) : name);
                    }
                    walk(record.children);
                }
            };
        // The walk starts at the top menu's children, which is why entries leaves out the top menu
        // itself.
        walk(top.children);
        QCOMPARE(counted, entries);
        QCOMPARE(keys, shortcuts);
        QCOMPARE(lines.join(u' '), separators);
    }

    // Four entries have their visibility flag cleared, two their availability
    // flag; the empty caption and the dashes that are no separator.
    void theMenuTreesFlagsAndOddCaptions()
    {
        const FormDescription *found = design(u"frmEditKainininkas"_s);
        QVERIFY(found);
        QStringList hidden;
        QStringList greyed;
        std::map<QString, QString> captions;
        // Walks from the top-level list, so the nine top menus are included along with all 207
        // entries below them.
        const std::function<void(const std::vector<samples::MenuRecord> &)> walk =
            [&](const std::vector<samples::MenuRecord> &records) {
                for (const samples::MenuRecord &record : records) {
                    const QString name = QString::fromStdString(record.name);
                    const QString label = record.index ? u"%1(%2)"_s.arg(name).arg(*record.index) : name;
                    if (!record.visible)
                        hidden.append(label);
                    if (!record.enabled)
                        greyed.append(label);
                    // Each label is stored once in the map, so a repeated label would overwrite an
                    // entry and lower the size checked next.
                    captions[label] = QString::fromStdString(record.caption);
                    walk(record.children);
                }
            };
        walk(found->menus);
        // 216 distinct labels therefore means every menu record has a label of its own.
        QCOMPARE(int(captions.size()), 216);
        // The hidden and greyed lists are compared in walk order, not sorted.
        QCOMPARE(hidden, (QStringList{u"MnuGrKlNuol"_s, u"MnuGrSel"_s, u"MnuPrKlDuom"_s, u"MnuPrKlCharakt"_s}));
        QCOMPARE(greyed, (QStringList{u"MnuGrDelete"_s, u"MnuSearch2"_s}));
        QCOMPARE(captions[u"MnuKatSinchros(0)"_s], QString());
        QCOMPARE(captions[u"MnuGrSand3"_s], u"---"_s);
        QCOMPARE(captions[u"MnuPrSandLik(0)"_s], captions[u"MnuPrSandLik(1)"_s]);
        QCOMPARE(captions[u"MnuPrKurKomplSub(6)"_s], u"Komplekto sudėtis (Medis)"_s);
        QCOMPARE(captions[u"MnuPrKurKomplSub(7)"_s], captions[u"MnuPrKurKomplSub(6)"_s]);
        // No caption may keep an '&' anywhere in its text.
        QVERIFY(std::none_of(captions.begin(), captions.end(),
                             [](const auto &entry) { return entry.second.contains(u'&'); }));
    }

    // Each row: a registry without the class; the designs that then fail to
    // open are those whose opening creates it, themselves or in a user control
    // they nest, and the failure names the class.
    void aMissingClassStopsExactlyTheDesignsThatHoldIt_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("failing");
        // Each entry lists, space-separated, the designs expected to fail without that class,
        // including those reached through nested user controls. frmTiekUzsList shows no DataGrid
        // of its own but holds ctrTransp, which holds ctrCharakIvairus, which holds one. Likewise
        // frmTiekUzsList reaches UpDown through ctrInterval.
        std::map<QString, QString> failing{
            {u"MSComctlLib.ListView"_s, u"frmTiekUzsList frmPrekDesc frm_ProjDarbGraf1 ctrUzsakBusena ctrGamybaBusena "
                                         "ctrPrekTiek ctrGamybaPerdav frmParametrai"_s},
            {u"MSComctlLib.ImageList"_s, u"frmTiekUzsList"_s},
            {u"MSComctlLib.TabStrip"_s, u"frmPrekDesc"_s},
            {u"MSComctlLib.ProgressBar"_s, u"frm_ProjDarbGraf1"_s},
            {u"MSHierarchicalFlexGridLib.MSHFlexGrid"_s,
             u"frmPrekDesc frm_ProjDarbGraf1 ctrGridEditor ctrDokSpTur"_s},
            {u"MSDataGridLib.DataGrid"_s,
             u"frmTiekUzsList frmPrekDesc ctrTransp ctrCharakIvairus ctrCharakSearch ctrCharak"_s},
            {u"MSComCtl2.DTPicker"_s, u"frmTiekUzsList frmPrekDesc frm_ProjDarbGraf1 ctrInterval ctrTransp"_s},
            {u"MSComCtl2.UpDown"_s, u"frmTiekUzsList frm_ProjDarbGraf1 ctrInterval"_s},
            {u"MSComCtl2.MonthView"_s, u"frm_ProjDarbGraf1"_s},
            {u"MSComDlg.CommonDialog"_s,
             u"frmTiekUzsList frmPrekDesc frm_ProjDarbGraf1 ctrTransp ctrCharakIvairus frmParametrai"_s},
            {u"RichTextLib.RichTextBox"_s, u"frmPrekDesc"_s},
            {u"InetCtlsObjects.Inet"_s, u"frmPrekDesc"_s},
            {u"TabDlg.SSTab"_s, u"ctrCharak ctrCharakIsZod frmParametrai"_s},
            {u"MSCommLib.MSComm"_s, u"frmParametrai"_s},
            {u"MSWinsockLib.Winsock"_s, u"frmParametrai"_s},
        };
        // The VAT invoice, which holds these itself or in its user controls,
        // and its VAT control.
        for (const auto &[classId, designs] : std::map<QString, QString>{
                 {u"MSComctlLib.TabStrip"_s, u"frmPvmf"_s},
                 {u"TabDlg.SSTab"_s, u"frmPvmf ctrPvm"_s},
                 {u"MSHierarchicalFlexGridLib.MSHFlexGrid"_s, u"frmPvmf"_s},
                 {u"MSAdodcLib.Adodc"_s, u"frmPvmf"_s},
                 {u"MSComctlLib.ListView"_s, u"frmPvmf"_s},
                 {u"MSComctlLib.ProgressBar"_s, u"frmPvmf"_s},
                 {u"MSComDlg.CommonDialog"_s, u"frmPvmf"_s},
                 {u"MSComCtl2.DTPicker"_s, u"frmPvmf ctrPvm"_s},
             })
            failing[classId] += u' ' + designs;
        // The catalogue editor holds these itself or through its user controls
        // (the data grid through the characteristic controls).
        const QStringList editorClasses{u"TabDlg.SSTab"_s,          u"MSComctlLib.ListView"_s,
                                        u"MSComctlLib.TreeView"_s,  u"MSComctlLib.TabStrip"_s,
                                        u"MSComctlLib.ImageList"_s, u"MSDataGridLib.DataGrid"_s};
        // Every class, so that one these designs do not hold stops none of them.
        for (const QString &classId : platform::ComponentRegistry::standard().availableClasses()) {
            // Every class the standard registry offers gets a row, so a class no design holds is
            // expected to stop nothing and gets an empty list.
            const auto found = failing.find(classId);
            QString names = found == failing.end() ? QString() : found->second;
            // The catalogue editor is added for each class it depends on.
            if (editorClasses.contains(classId))
                names += u" frmEditKainininkas"_s;
            // Row names are the class identifiers themselves.
            QTest::newRow(qPrintable(classId)) << classId << names;
        }
    }

    void aMissingClassStopsExactlyTheDesignsThatHoldIt()
    {
        QFETCH(QString, classId);
        QFETCH(QString, failing);
        // The registry is a local taken from the standard one and stripped of one class for this
        // row only.
        platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        registry.remove(classId);

        QStringList failed;
        for (const QString &name : kProductDesigns) {
            // Every product design is built against the stripped registry; the result converts to
            // true when the build succeeds.
            const auto built = build(name, registry);
            if (built)
                continue;
            failed.append(name);
            // A failure must name the removed class in its description, and that description is
            // also the message shown when it does not.
            QVERIFY2(built.description().contains(classId), qPrintable(built.description()));
        }
        // Sorted because kProductDesigns and the row list designs in different orders; sortedList
        // puts the expected names in the same order for the comparison.
        failed.sort();
        QCOMPARE(failed, sortedList(failing));
    }

};

// QTEST_MAIN supplies main() to run every private slot, and the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestProductDesigns)
#include "tst_productdesigns.moc"
