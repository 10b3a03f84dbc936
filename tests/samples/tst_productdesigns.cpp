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

using namespace designtesting;
using samples::ControlRecord;
using samples::FormDescription;

namespace {

// The designs of the product built so far, beside the browser samples.
const QStringList kProductDesigns{
    u"frmTiekUzsList"_qs,   u"frmPrekDesc"_qs,      u"frm_ProjDarbGraf1"_qs, u"ctrInterval"_qs,
    u"ctrSearch"_qs,        u"ctrSelectr"_qs,       u"ctrGridEditor"_qs,     u"ctrKatSearch"_qs,
    u"ctrKoresp"_qs,        u"ctrUzsakBusena"_qs,   u"ctrGamybaBusena"_qs,   u"ctrDokSpTur"_qs,
    u"ctrPrekTiek"_qs,      u"ctrGamybaPerdav"_qs,  u"ctrTransp"_qs,         u"ctrCharakIvairus"_qs,
    u"ctrCharakSearch"_qs,  u"ctrCharak"_qs,        u"ctrCharakIsZod"_qs,
    u"frmParametrai"_qs};

} // namespace

class TestProductDesigns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsByKindAreTheProductsOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("names");  // -1 where no figure is known
        QTest::addColumn<int>("arrays"); // -1 where no figure is known
        QTest::addColumn<QString>("kinds");

        QTest::newRow("frmTiekUzsList")
            << u"frmTiekUzsList"_qs << QSize(11355, 9615) << 46 << 29 << 7
            << u"Label 7, CommandButton 20, CheckBox 5, OptionButton 3, ComboBox 5, Frame 2, "
               "MSComctlLib.ListView 1, MSComctlLib.ImageList 1, ctrInterval 1, ctrTransp 1"_qs;
        QTest::newRow("frmPrekDesc")
            << u"frmPrekDesc"_qs << QSize(11880, 7860) << 235 << 104 << 36
            << u"CheckBox 67, Label 55, TextBox 29, CommandButton 28, Frame 19, ComboBox 14, Line 4, "
               "Timer 3, ListBox 1, MSComctlLib.ListView 4, MSComctlLib.TabStrip 1, MSDataGridLib.DataGrid 2, "
               "MSComCtl2.DTPicker 2, RichTextLib.RichTextBox 1, InetCtlsObjects.Inet 1, "
               "MSComDlg.CommonDialog 2, ctrSelectr 1, ctrGridEditor 1"_qs;
        QTest::newRow("frm_ProjDarbGraf1")
            << u"frm_ProjDarbGraf1"_qs << QSize(15420, 12090) << 637 << 252 << 102
            << u"Label 203, TextBox 112, CommandButton 104, Frame 62, CheckBox 47, OptionButton 38, "
               "ComboBox 24, ListBox 4, PictureBox 1, Timer 1, Line 1, MSHierarchicalFlexGridLib.MSHFlexGrid 23, "
               "MSComCtl2.DTPicker 11, MSComCtl2.MonthView 2, MSComCtl2.UpDown 1, MSComctlLib.ListView 1, "
               "MSComctlLib.ProgressBar 1, MSComDlg.CommonDialog 1"_qs;
        QTest::newRow("ctrInterval")
            << u"ctrInterval"_qs << QSize(5880, 480) << 10 << -1 << -1
            << u"Label 4, TextBox 3, Frame 1, MSComCtl2.DTPicker 1, MSComCtl2.UpDown 1"_qs;
        QTest::newRow("ctrSearch")
            << u"ctrSearch"_qs << QSize(6810, 4125) << 21 << -1 << -1
            << u"Label 2, TextBox 2, CommandButton 4, CheckBox 4, ComboBox 3, Frame 3, Line 2, VScrollBar 1"_qs;
        QTest::newRow("ctrSelectr")
            << u"ctrSelectr"_qs << QSize(4995, 2070) << 18 << -1 << -1
            << u"Label 4, TextBox 3, CommandButton 3, CheckBox 2, ComboBox 2, ListBox 1, Frame 2, Timer 1"_qs;
        QTest::newRow("ctrGridEditor")
            << u"ctrGridEditor"_qs << QSize(5190, 2685) << 4 << -1 << -1
            << u"TextBox 1, CommandButton 1, ComboBox 1, MSHierarchicalFlexGridLib.MSHFlexGrid 1"_qs;
        QTest::newRow("ctrKatSearch")
            << u"ctrKatSearch"_qs << QSize(5385, 3540) << 12 << -1 << -1
            << u"Label 1, TextBox 1, CommandButton 3, CheckBox 2, ComboBox 2, Frame 3"_qs;
        QTest::newRow("ctrKoresp")
            << u"ctrKoresp"_qs << QSize(3075, 1065) << 5 << -1 << -1
            << u"Label 1, CommandButton 2, ComboBox 1, Frame 1"_qs;
        QTest::newRow("ctrUzsakBusena")
            << u"ctrUzsakBusena"_qs << QSize(5640, 2130) << 4 << -1 << -1
            << u"Label 2, ComboBox 1, MSComctlLib.ListView 1"_qs;
        QTest::newRow("ctrGamybaBusena")
            << u"ctrGamybaBusena"_qs << QSize(5640, 2175) << 9 << -1 << -1
            << u"CommandButton 3, CheckBox 2, ComboBox 1, Frame 2, MSComctlLib.ListView 1"_qs;
        QTest::newRow("ctrDokSpTur")
            << u"ctrDokSpTur"_qs << QSize(9195, 5895) << 21 << -1 << -1
            << u"Label 6, TextBox 1, CommandButton 3, CheckBox 4, ComboBox 1, ListBox 3, Frame 1, Timer 1, "
               "MSHierarchicalFlexGridLib.MSHFlexGrid 1"_qs;
        QTest::newRow("ctrPrekTiek")
            << u"ctrPrekTiek"_qs << QSize(9855, 3750) << 32 << -1 << -1
            << u"Label 15, TextBox 9, CommandButton 3, ComboBox 2, Frame 2, MSComctlLib.ListView 1"_qs;
        QTest::newRow("ctrGamybaPerdav")
            << u"ctrGamybaPerdav"_qs << QSize(10155, 7545) << 37 << -1 << -1
            << u"Label 8, CommandButton 14, CheckBox 10, ListBox 1, Frame 3, MSComctlLib.ListView 1"_qs;
        QTest::newRow("ctrTransp")
            << u"ctrTransp"_qs << QSize(10800, 5700) << 42 << -1 << -1
            << u"Label 13, TextBox 8, CommandButton 7, CheckBox 5, ComboBox 4, Frame 2, Line 1, "
               "MSComCtl2.DTPicker 1, ctrCharakIvairus 1"_qs;
        QTest::newRow("ctrCharakIvairus")
            << u"ctrCharakIvairus"_qs << QSize(10350, 3480) << 38 << -1 << -1
            << u"Label 6, TextBox 3, CommandButton 10, CheckBox 2, ComboBox 8, ListBox 1, Frame 3, PictureBox 1, "
               "Timer 2, MSDataGridLib.DataGrid 1, MSComDlg.CommonDialog 1"_qs;
        QTest::newRow("ctrCharakSearch")
            << u"ctrCharakSearch"_qs << QSize(7380, 4800) << 30 << -1 << -1
            << u"Label 7, TextBox 1, CommandButton 4, CheckBox 4, OptionButton 2, ComboBox 7, Frame 2, Line 1, "
               "MSDataGridLib.DataGrid 1, ctrSearch 1"_qs;
        QTest::newRow("ctrCharak")
            << u"ctrCharak"_qs << QSize(9345, 3900) << 22 << -1 << -1
            << u"Label 4, TextBox 2, CommandButton 10, ComboBox 1, Frame 2, MSDataGridLib.DataGrid 1, "
               "ctrCharakIsZod 1, ctrSelectr 1"_qs;
        QTest::newRow("ctrCharakIsZod")
            << u"ctrCharakIsZod"_qs << QSize(9780, 5700) << 247 << 16 << 13
            << u"Label 31, TextBox 35, CommandButton 5, CheckBox 160, ListBox 1, Frame 14, TabDlg.SSTab 1"_qs;
    }

    void recordsByKindAreTheProductsOwn()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, records);
        QFETCH(int, names);
        QFETCH(int, arrays);
        QFETCH(QString, kinds);

        const FormDescription *found = design(name);
        QVERIFY(found);
        QCOMPARE(QSize(found->clientWidth, found->clientHeight), size);
        const samples::DesignCensus census = samples::takeCensus(*found);
        QCOMPARE(census.records, records);
        QCOMPARE(census.byKind, kindCounts(kinds));
        if (names >= 0)
            QCOMPARE(census.names, names);
        if (arrays >= 0)
            QCOMPARE(census.arrays, arrays);
    }

    void theWindowsHeadingsAreTheProductsOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<qint64>("back"); // -1: the desktop's own
        QTest::newRow("frmTiekUzsList") << u"frmTiekUzsList"_qs << u"Tiekimo užsakymų sąrašas"_qs << true << true
                                        << qint64(-1);
        QTest::newRow("frmPrekDesc") << u"frmPrekDesc"_qs << u"Charakteristikos kataloge"_qs << true << true
                                     << qint64(-1);
        QTest::newRow("frm_ProjDarbGraf1") << u"frm_ProjDarbGraf1"_qs << u"Projekto darbų grafikas"_qs << false
                                           << false << qint64(0x80000004); // the menu colour
        QTest::newRow("frmParametrai") << u"frmParametrai"_qs << u"Parametrai"_qs << false << true << qint64(-1);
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
        QCOMPARE(found->role, samples::DesignRole::SampleWindow);
        QCOMPARE(QString::fromStdString(found->caption), caption);
        QCOMPARE(found->maximized, maximized);
        QCOMPARE(found->hasIcon, hasIcon);
        QCOMPARE(found->backColour ? qint64(*found->backColour) : qint64(-1), back);
        QVERIFY(found->menus.empty());
    }

    void controlArraysKeepTheirIndices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("array");
        QTest::addColumn<QString>("indices");
        const auto row = [](const char *name, const char *array, const char *indices) {
            QTest::addRow("%s %s", name, array) << QString::fromLatin1(name) << QString::fromLatin1(array)
                                                << QString::fromLatin1(indices);
        };
        row("frmPrekDesc", "CheckNust2", "0..54");
        row("frmPrekDesc", "LabelNust2", "0..9");
        row("frmPrekDesc", "TxtPreke", "0..8");
        row("frmPrekDesc", "CmdImg2", "0..7");
        row("frmPrekDesc", "Frame1", "1..5");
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
        const samples::DesignCensus census = samples::takeCensus(*found);
        const auto members = census.arrayIndices.find(array.toStdString());
        QVERIFY(members != census.arrayIndices.end());
        QCOMPARE(members->second, indexList(indices));
    }

    // The settings the screens' descriptions give as lists and totals.
    void settingsHoldOnTheRecordsTheyName_data()
    {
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
        row("frm_ProjDarbGraf1", "TextBox", "font=Terminal", 83);
        row("frm_ProjDarbGraf1", "ComboBox", "style=0", 2);
        row("frm_ProjDarbGraf1", "CommandButton", "style=1", 0);
        row("frm_ProjDarbGraf1", "MSHierarchicalFlexGridLib.MSHFlexGrid", "fixedcols=0", 5);
        row("frm_ProjDarbGraf1", "MSHierarchicalFlexGridLib.MSHFlexGrid", "rows=6", 1);
        row("frm_ProjDarbGraf1", "MSComctlLib.ListView", "view=0", 1);
        row("frm_ProjDarbGraf1", "*", "tip", 0);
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
        row("frmParametrai", "CheckBox", "face=MS Sans Serif", 3); // CheckGlob2, 9.75 pt
        row("frmParametrai", "Label", "face=Calibri", 1);
        row("frmParametrai", "Label", "tip", 3);
        row("frmParametrai", "*", "hidden at the top", 1);
    }

    void settingsHoldOnTheRecordsTheyName()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, setting);
        QFETCH(int, records);
        const FormDescription *found = design(name);
        QVERIFY(found);

        const QString value = setting.section(u'=', 1);
        const auto colour = [&](const std::optional<samples::DesignColourValue> &held) {
            return held && *held == value.toUInt(nullptr, 16);
        };
        const std::map<QString, std::function<bool(const ControlRecord &)>> tests{
            {u"align"_qs, [&](const ControlRecord &r) { return r.alignment == value.toInt(); }},
            {u"border"_qs, [&](const ControlRecord &r) { return r.borderStyle == value.toInt(); }},
            {u"fore"_qs, [&](const ControlRecord &r) { return colour(r.foreColour); }},
            {u"font"_qs, [&](const ControlRecord &r) {
                 return r.font && QString::fromStdString(r.font->face) == value && r.place.height == 135;
             }},
            {u"face"_qs, [&](const ControlRecord &r) { return r.font && QString::fromStdString(r.font->face) == value; }},
            {u"style"_qs, [&](const ControlRecord &r) { return r.style == value.toInt(); }},
            {u"fixedcols"_qs, [&](const ControlRecord &r) { return r.fixedColumns == value.toInt(); }},
            {u"rows"_qs, [&](const ControlRecord &r) { return r.rows == value.toInt(); }},
            {u"view"_qs, [&](const ControlRecord &r) { return r.view == value.toInt(); }},
            {u"tip"_qs, [](const ControlRecord &r) { return !r.toolTip.empty(); }},
            {u"disabled"_qs, [](const ControlRecord &r) { return !r.enabled; }},
            {u"hidden"_qs, [](const ControlRecord &r) { return !r.visible; }},
        };
        if (setting == u"hidden at the top") {
            QCOMPARE(int(std::count_if(found->controls.begin(), found->controls.end(),
                                       [](const ControlRecord &r) { return !r.visible; })),
                     records);
            return;
        }
        const auto test = tests.find(setting.section(u'=', 0, 0));
        QVERIFY(test != tests.end());
        int counted = 0;
        const std::function<void(const std::vector<ControlRecord> &)> count =
            [&](const std::vector<ControlRecord> &list) {
                for (const ControlRecord &record : list) {
                    if ((kind == u"*" || QString::fromStdString(record.kind) == kind) && test->second(record))
                        ++counted;
                    count(record.children);
                }
            };
        count(found->controls);
        QCOMPARE(counted, records);
    }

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
        row("ctrSearch", "Line1(1)", "");
        row("frmTiekUzsList", "CtrInterval1", "");
        row("frmTiekUzsList", "CtrTransp1", "");
        row("frmTiekUzsList", "Option1(1)", "Frame1");
        row("ctrTransp", "CtrCharaki1", "FrameMain");
        row("ctrTransp", "Command1(6)", "FrameMain/FrameNust");
        row("ctrCharakSearch", "CtrSearch1", "FrameMain");
        row("ctrCharak", "CtrSelectr1", "Frame1");
        row("ctrCharak", "CtrCharakIsZod1", "Frame1");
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
        row("ctrCharakIsZod", "CmdAct(1)", "FrameMain");
    }

    void recordsLieInTheirContainers()
    {
        QFETCH(QString, name);
        QFETCH(QString, record);
        QFETCH(QString, containers);
        const FormDescription *found = design(name);
        QVERIFY(found);
        QStringList path;
        QVERIFY(findPath(found->controls, record, path));
        QCOMPARE(path.join(u'/'), containers);
    }

    // The characteristic sheet's tabs, each with the records right on its
    // page and all of them, those in its frames included.
    void theCharacteristicSheetsPagesHoldTheirRecords_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("onThePage");
        QTest::addColumn<int>("all");
        QTest::newRow("0") << 0 << u"Bendrai"_qs << 43 << 48;
        QTest::newRow("1") << 1 << u"Užsakymas"_qs << 29 << 29;
        QTest::newRow("2") << 2 << u"Sandėlis"_qs << 21 << 21;
        QTest::newRow("3") << 3 << u"Tiekimas"_qs << 12 << 12;
        QTest::newRow("4") << 4 << u"Gamyba"_qs << 18 << 24;
        QTest::newRow("5") << 5 << u"Bendrai. 2"_qs << 38 << 40;
        QTest::newRow("6") << 6 << u"Bendrai. 3"_qs << 10 << 32;
        QTest::newRow("7") << 7 << u"Bendrai. 4"_qs << 11 << 33;
    }

    void theCharacteristicSheetsPagesHoldTheirRecords()
    {
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(int, onThePage);
        QFETCH(int, all);
        const FormDescription *found = design(u"ctrCharakIsZod"_qs);
        QVERIFY(found);
        const ControlRecord *sheet = findRecord(found->controls, u"SsTab1"_qs);
        QVERIFY(sheet);
        QCOMPARE(int(sheet->tabs.size()), 8);
        QCOMPARE(sheet->currentTab, 1);
        QCOMPARE(QString::fromStdString(sheet->tabs[std::size_t(tab)].caption), caption);
        std::vector<ControlRecord> page;
        std::copy_if(sheet->children.begin(), sheet->children.end(), std::back_inserter(page),
                     [tab](const ControlRecord &record) { return record.tabPage == tab; });
        QCOMPARE(int(page.size()), onThePage);
        QCOMPARE(countRecords(page), all);
    }

    // Each row: a registry without the class; the designs that then fail to
    // open are those whose opening creates it, themselves or in a user control
    // they nest, and the failure names the class.
    void aMissingClassStopsExactlyTheDesignsThatHoldIt_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("failing");
        const std::map<QString, QString> failing{
            {u"MSComctlLib.ListView"_qs, u"frmTiekUzsList frmPrekDesc frm_ProjDarbGraf1 ctrUzsakBusena ctrGamybaBusena "
                                         "ctrPrekTiek ctrGamybaPerdav frmParametrai"_qs},
            {u"MSComctlLib.ImageList"_qs, u"frmTiekUzsList"_qs},
            {u"MSComctlLib.TabStrip"_qs, u"frmPrekDesc"_qs},
            {u"MSComctlLib.ProgressBar"_qs, u"frm_ProjDarbGraf1"_qs},
            {u"MSHierarchicalFlexGridLib.MSHFlexGrid"_qs,
             u"frmPrekDesc frm_ProjDarbGraf1 ctrGridEditor ctrDokSpTur"_qs},
            {u"MSDataGridLib.DataGrid"_qs,
             u"frmTiekUzsList frmPrekDesc ctrTransp ctrCharakIvairus ctrCharakSearch ctrCharak"_qs},
            {u"MSComCtl2.DTPicker"_qs, u"frmTiekUzsList frmPrekDesc frm_ProjDarbGraf1 ctrInterval ctrTransp"_qs},
            {u"MSComCtl2.UpDown"_qs, u"frmTiekUzsList frm_ProjDarbGraf1 ctrInterval"_qs},
            {u"MSComCtl2.MonthView"_qs, u"frm_ProjDarbGraf1"_qs},
            {u"MSComDlg.CommonDialog"_qs,
             u"frmTiekUzsList frmPrekDesc frm_ProjDarbGraf1 ctrTransp ctrCharakIvairus frmParametrai"_qs},
            {u"RichTextLib.RichTextBox"_qs, u"frmPrekDesc"_qs},
            {u"InetCtlsObjects.Inet"_qs, u"frmPrekDesc"_qs},
            {u"TabDlg.SSTab"_qs, u"ctrCharak ctrCharakIsZod frmParametrai"_qs},
            {u"MSCommLib.MSComm"_qs, u"frmParametrai"_qs},
            {u"MSWinsockLib.Winsock"_qs, u"frmParametrai"_qs},
        };
        // Every class, so that one these designs do not hold stops none of them.
        for (const QString &classId : platform::ComponentRegistry::standard().availableClasses()) {
            const auto found = failing.find(classId);
            QTest::newRow(qPrintable(classId)) << classId << (found == failing.end() ? QString() : found->second);
        }
    }

    void aMissingClassStopsExactlyTheDesignsThatHoldIt()
    {
        QFETCH(QString, classId);
        QFETCH(QString, failing);
        platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        registry.remove(classId);

        QStringList failed;
        for (const QString &name : kProductDesigns) {
            const auto built = build(name, registry);
            if (built)
                continue;
            failed.append(name);
            QVERIFY2(built.description().contains(classId), qPrintable(built.description()));
        }
        failed.sort();
        QCOMPARE(failed, sortedList(failing));
    }

};

QTEST_MAIN(TestProductDesigns)
#include "tst_productdesigns.moc"
