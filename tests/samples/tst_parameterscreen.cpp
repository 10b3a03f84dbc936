// The parameters screen: what each of its tab pages holds, its eight tab
// controls, its names and arrays spread over the pages, and what a user sees
// of it at opening, on a tab click and after closing and opening it again.

#include "ProductDesignTesting.h"
#include "../platform/TabControlTesting.h"

#include "platform/components/ListView.h"
#include "platform/components/TabControl.h"
#include "samples/DesignCensus.h"
#include "samples/DesignLibrary.h"
#include "samples/FormBuilder.h"
#include "samples/SampleWindow.h"
#include "shell/Application.h"
#include "shell/FormMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>

using namespace designtesting;
using tabtesting::tabCentre;
using platform::TabControl;
using samples::ControlRecord;
using samples::FormDescription;

namespace {

const QString kScreen = u"frmParametrai"_qs;
constexpr int kFormsEntry = 1;

const FormDescription &screen()
{
    const FormDescription *found = design(kScreen);
    if (!found)
        qFatal("the parameters screen is not built into the program");
    return *found;
}

std::vector<ControlRecord> pageOf(const ControlRecord &tabControl, int tab)
{
    std::vector<ControlRecord> page;
    for (const ControlRecord &record : tabControl.children) {
        if (record.tabPage == tab)
            page.push_back(record);
    }
    return page;
}

void countKinds(const std::vector<ControlRecord> &records, std::map<std::string, int> &counts)
{
    for (const ControlRecord &record : records) {
        ++counts[record.kind];
        countKinds(record.children, counts);
    }
}

void forEachRecord(const std::vector<ControlRecord> &records, const std::function<void(const ControlRecord &)> &visit)
{
    for (const ControlRecord &record : records) {
        visit(record);
        forEachRecord(record.children, visit);
    }
}

// The screen's names: kind, indices ("" for a single control) and whether
// every page that places members of it is built. The names that only the
// local pages still to come place join the table with them.
struct NameRow {
    const char *name;
    const char *kind;
    const char *indices;
    bool complete;
};

const NameRow kNames[] = {
    {"CheckParams", "CheckBox", "0..643", false},
    {"Label1", "Label", "0..102", false},
    {"LblNust", "Label", "0..70", false},
    {"LblInfo", "Label", "0..68", false},
    {"Label2", "Label", "0..39", false},
    {"LblGamyba", "Label", "0..34", false},
    {"FrameParams", "Frame", "0..120", false},
    {"ComboParams", "ComboBox", "0..138", false},
    {"TextParams", "TextBox", "0..99", false},
    {"CmdParams", "CommandButton", "0..22", false},
    {"Line1", "Line", "0..31", false},
    {"ListParams", "ListBox", "0..26", false},
    {"ListViewParams", "MSComctlLib.ListView", "0..7", false},
    {"SsTab3", "TabDlg.SSTab", "0..4", true},
    {"CheckGlobParams", "CheckBox", "1..54", true},
    {"CheckRodIntKain", "CheckBox", "0..4", true},
    {"CheckRodIntKain2", "CheckBox", "0..4", true},
    {"CheckGlob2", "CheckBox", "0..2", true},
    {"CheckGlobPn", "CheckBox", "0..2", true},
    {"CheckFakturaAuto", "CheckBox", "0, 1", true},
    {"CheckNust", "CheckBox", "0, 1", true},
    {"CheckImportFromDb", "CheckBox", "", true},
    {"CheckRodIntKt", "CheckBox", "0", true},
    {"CheckUzAuto", "CheckBox", "", true},
    {"LblLink", "Label", "0..20", true},
    {"LabelGlobPn", "Label", "0..9", true},
    {"LblKorteles", "Label", "0..4", true},
    {"LblSvarstykles", "Label", "0..4", true},
    {"Label3", "Label", "0..3", true},
    {"LblBendri", "Label", "0..2", true},
    {"LblDirektorijos", "Label", "0..2", true},
    {"LblImport", "Label", "0..2", true},
    {"LblDefault", "Label", "0", true},
    {"LblValMainChange", "Label", "", true},
    {"FrameGlobalc", "Frame", "0..29", true},
    {"FrameScnnum", "Frame", "", true},
    {"Combo1", "ComboBox", "0..13", true},
    {"ComboGlobPn", "ComboBox", "1..10", true},
    {"Combo10", "ComboBox", "0..5", true},
    {"ComboGlobParams", "ComboBox", "0", true},
    {"Text10", "TextBox", "0..10", true},
    {"TextGlobParams", "TextBox", "0..5", true},
    {"TxtKainos", "TextBox", "0..4", true},
    {"TextGlobEmail", "TextBox", "0..2", true},
    {"TxtDebugSv", "TextBox", "0, 1", true},
    {"TxtOsNustDec", "TextBox", "0, 1", true},
    {"TxtApvalDokSum", "TextBox", "", true},
    {"Command1", "CommandButton", "0..32", true},
    {"CmdDirektorijos", "CommandButton", "0..5", true},
    {"CmdLogo", "CommandButton", "0..5", true},
    {"CmdNustPrg", "CommandButton", "0..3", true},
    {"CmdDuomSinchr", "CommandButton", "0, 1", true},
    {"CmdGlobVeiAuto", "CommandButton", "0, 1", true},
    {"CmdScnnum", "CommandButton", "0, 1", true},
    {"OptionParams", "OptionButton", "0..12", true},
    {"Timer1", "Timer", "", true},
    {"wObjTimer", "Timer", "", true},
    {"ListViewGlobVeiAuto", "MSComctlLib.ListView", "0, 1", true},
    {"ListViewComPorts", "MSComctlLib.ListView", "", true},
    {"ListViewDuomSinchr", "MSComctlLib.ListView", "", true},
    {"ListViewScnnum", "MSComctlLib.ListView", "", true},
    {"SsTab1", "TabDlg.SSTab", "", true},
    {"SsTab2", "TabDlg.SSTab", "", true},
    {"SsTab4", "TabDlg.SSTab", "", true},
    {"ComdiDir", "MSComDlg.CommonDialog", "", true},
    {"ComdiFile", "MSComDlg.CommonDialog", "", true},
    {"ComdiSabl", "MSComDlg.CommonDialog", "", true},
    {"wObjComm", "MSCommLib.MSComm", "", true},
    {"wObjSock", "MSWinsockLib.Winsock", "", true},
    {"CtrSelectr1", "ctrSelectr", "", true},
};

// The kinds that have no window at run time.
bool hasNoWindow(const ControlRecord &record)
{
    static const std::set<std::string> kinds{"Timer", "MSComDlg.CommonDialog", "MSCommLib.MSComm",
                                             "MSWinsockLib.Winsock"};
    return kinds.count(record.kind) != 0;
}

// The screen's own control with that label, "SsTab4" or "Combo1(0)": the
// nested user control holds controls of the same names, which are not the
// screen's.
QWidget *ownControl(const QWidget &root, const QString &label)
{
    const qsizetype open = label.indexOf(u'(');
    const QString name = open < 0 ? label : label.left(open);
    const QVariant index = open < 0 ? QVariant() : QVariant(label.mid(open + 1).chopped(1).toInt());
    for (QWidget *candidate : root.findChildren<QWidget *>(name)) {
        const QVariant held = candidate->property(samples::kIndexProperty);
        if (held.isValid() != index.isValid() || (index.isValid() && held.toInt() != index.toInt()))
            continue;
        bool nested = false;
        for (const QWidget *above = candidate->parentWidget(); above && above != &root; above = above->parentWidget())
            nested = nested || qobject_cast<const samples::FormWidget *>(above) != nullptr;
        if (!nested)
            return candidate;
    }
    return nullptr;
}

TabControl *tabControlOf(const QWidget &root, const QString &label)
{
    return qobject_cast<TabControl *>(ownControl(root, label));
}

// Makes every tab control above the control show the page that holds it.
void bringIntoView(QWidget *control, const QWidget &root)
{
    for (QWidget *child = control; child && child != &root; child = child->parentWidget()) {
        auto *tabs = qobject_cast<TabControl *>(child->parentWidget());
        if (!tabs)
            continue;
        for (int tab = 0; tab < tabs->tabCount(); ++tab) {
            if (tabs->page(tab) == child)
                tabs->setCurrentTab(tab);
        }
    }
}


} // namespace

class TestParameterScreen : public QObject {
    Q_OBJECT

public:
    static void initMain() { shell::prepareApplication(); }

private Q_SLOTS:
    // The screen's parts: the controls outside the tab controls, and the tab
    // pages, each with every level of records on it.
    void thePartsHoldTheirRecordsByKind_data()
    {
        QTest::addColumn<QString>("tabControl"); // empty: the window's own records beside SsTab1
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("kinds");
        QTest::newRow("outside the tab controls")
            << QString() << -1 << 11 << u"Timer 1, CheckBox 1, MSComDlg.CommonDialog 3, CommandButton 3, Label 3"_qs;
        QTest::newRow("Globalūs parametrai")
            << u"SsTab1"_qs << 1 << 287
            << u"Label 77, CheckBox 74, CommandButton 43, Frame 31, ComboBox 31, TextBox 26, "
               "MSComctlLib.ListView 4, TabDlg.SSTab 1"_qs;
        QTest::newRow("Kainų formatas")
            << u"SsTab1"_qs << 2 << 50
            << u"Label 14, CheckBox 11, Frame 6, ComboBox 6, TextBox 6, Line 5, MSComctlLib.ListView 1, "
               "CommandButton 1"_qs;
        QTest::newRow("Bendri")
            << u"SsTab2"_qs << 0 << 607
            << u"TabDlg.SSTab 1, CheckBox 204, Label 159, TextBox 64, Frame 57, ComboBox 55, CommandButton 26, "
               "Line 17, OptionButton 13, MSComctlLib.ListView 6, ListBox 1, Timer 1, MSCommLib.MSComm 1, "
               "MSWinsockLib.Winsock 1, ctrSelectr 1"_qs;
    }

    void thePartsHoldTheirRecordsByKind()
    {
        QFETCH(QString, tabControl);
        QFETCH(int, tab);
        QFETCH(int, records);
        QFETCH(QString, kinds);
        std::vector<ControlRecord> part;
        if (tabControl.isEmpty()) {
            for (const ControlRecord &record : screen().controls) {
                if (record.name != "SsTab1")
                    part.push_back(record);
            }
        } else {
            const ControlRecord *tabs = findRecord(screen().controls, tabControl);
            QVERIFY(tabs);
            part = pageOf(*tabs, tab);
        }
        QCOMPARE(countRecords(part), records);
        std::map<std::string, int> counted;
        countKinds(part, counted);
        QCOMPARE(counted, kindCounts(kinds));
    }

    // Each tab: the records right on its page, and all of them.
    void theTabsHoldTheirRecords_data()
    {
        QTest::addColumn<QString>("tabControl");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("onThePage");
        QTest::addColumn<int>("all");
        const auto row = [](const char *tabControl, int tab, const char *caption, int onThePage, int all) {
            QTest::addRow("%s %s", tabControl, caption) << QString::fromLatin1(tabControl) << tab
                                                        << QString::fromUtf8(caption) << onThePage << all;
        };
        row("SsTab4", 0, "Bendri", 15, 60);
        row("SsTab4", 1, "Katalogas", 4, 35);
        row("SsTab4", 2, "Komercija", 5, 71);
        row("SsTab4", 3, "Sandėlis", 6, 66);
        row("SsTab4", 4, "Gamyba", 2, 15);
        row("SsTab4", 5, "Nustatymai", 10, 33);
        row("SsTab4", 6, "Papildomai", 1, 6);
        row("SsTab3(4)", 0, "1", 15, 74);
        row("SsTab3(4)", 1, "2", 11, 129);
        row("SsTab3(4)", 2, "3", 7, 74);
        row("SsTab3(4)", 3, "4", 4, 69);
        row("SsTab3(4)", 4, "5", 13, 79);
        row("SsTab3(4)", 5, "6", 7, 48);
        row("SsTab3(4)", 6, "7", 7, 83);
        row("SsTab3(4)", 7, "8", 8, 50);
    }

    void theTabsHoldTheirRecords()
    {
        QFETCH(QString, tabControl);
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(int, onThePage);
        QFETCH(int, all);
        const ControlRecord *tabs = findRecord(screen().controls, tabControl);
        QVERIFY(tabs);
        QCOMPARE(QString::fromStdString(tabs->tabs.at(std::size_t(tab)).caption), caption);
        const std::vector<ControlRecord> page = pageOf(*tabs, tab);
        QCOMPARE(int(page.size()), onThePage);
        QCOMPARE(countRecords(page), all);
    }

    void theTabControlsStandAsDesigned_data()
    {
        QTest::addColumn<QString>("tabControl");
        QTest::addColumn<QString>("containers");
        QTest::addColumn<int>("page"); // on the container's page; -1 on the window
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<int>("current");
        const auto row = [](const char *tabControl, const char *containers, int page, QRect place, const char *tabs,
                            int current) {
            QTest::newRow(tabControl) << QString::fromLatin1(tabControl) << QString::fromLatin1(containers) << page
                                      << place << QString::fromUtf8(tabs) << current;
        };
        row("SsTab1", "", -1, {120, 120, 14835, 10150}, "Lokalūs parametrai|Globalūs parametrai|Kainų formatas", 0);
        row("SsTab2", "SsTab1", 0, {240, 555, 14280, 9375},
            "Bendri|Katalogas|Klientai|Komercija|Tiekimas|Sandėlis|Gamyba|Formos", 0);
        row("SsTab4", "SsTab1", 1, {240, 560, 14280, 9375},
            "Bendri|Katalogas|Komercija|Sandėlis|Gamyba|Nustatymai|Papildomai", 2);
        row("SsTab3(4)", "SsTab1/SsTab2", 0, {280, 560, 13695, 8600}, "1|2|3|4|5|6|7|8", 0);
        row("SsTab3(0)", "SsTab1/SsTab2", 1, {10075, 2850, 3855, 2715}, "1|2", 0);
        row("SsTab3(1)", "SsTab1/SsTab2", 3, {280, 560, 13700, 8600}, "1|2|3", 1);
        row("SsTab3(3)", "SsTab1/SsTab2", 5, {280, 560, 13695, 8600}, "1|2|3", 1);
        row("SsTab3(2)", "SsTab1/SsTab2", 6, {280, 560, 13700, 8600}, "1|2|3|4", 3);
    }

    void theTabControlsStandAsDesigned()
    {
        QFETCH(QString, tabControl);
        QFETCH(QString, containers);
        QFETCH(int, page);
        QFETCH(QRect, place);
        QFETCH(QString, tabs);
        QFETCH(int, current);
        const ControlRecord *record = findRecord(screen().controls, tabControl);
        QVERIFY(record);
        QCOMPARE(QString::fromStdString(record->kind), u"TabDlg.SSTab"_qs);
        QStringList path;
        QVERIFY(findPath(screen().controls, tabControl, path));
        QCOMPARE(path.join(u'/'), containers);
        QCOMPARE(record->tabPage.value_or(-1), page);
        QCOMPARE(QRect(record->place.left, record->place.top, record->place.width, record->place.height), place);
        QStringList captions;
        for (const samples::TabSetting &tab : record->tabs)
            captions.append(QString::fromStdString(tab.caption));
        QCOMPARE(captions.join(u'|'), tabs);
        QCOMPARE(record->currentTab, current);
        QCOMPARE(record->tabsPerRow, int(record->tabs.size())); // all tabs in one row
        QCOMPARE(record->backColour, std::optional<samples::DesignColourValue>(0x8000000F)); // button face
        // Every record right on it lies on one of its pages.
        for (const ControlRecord &member : record->children)
            QVERIFY2(member.tabPage && *member.tabPage >= 0 && *member.tabPage < int(record->tabs.size()),
                     qPrintable(recordLabel(member)));
    }

    // The pages were written apart and put together: a name and index stand
    // once in the whole window, so no control is a member of two pages.
    void everyControlStandsOnce()
    {
        std::set<QString> labels;
        forEachRecord(screen().controls, [&](const ControlRecord &record) {
            QVERIFY2(labels.insert(recordLabel(record)).second, qPrintable(recordLabel(record)));
        });
        QCOMPARE(int(labels.size()), countRecords(screen().controls));
    }

    // The screen's names with their kinds and indices. Arrays spread over
    // pages keep their indices and gaps: the members placed so far lie
    // within the array's indices, and an array whose pages are all in holds
    // them all.
    void theNamesKeepTheirKindsAndIndices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("indices"); // empty: a single control
        QTest::addColumn<bool>("complete");
        for (const NameRow &row : kNames)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.kind)
                                    << QString::fromLatin1(row.indices) << row.complete;
    }

    void theNamesKeepTheirKindsAndIndices()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, indices);
        QFETCH(bool, complete);
        std::vector<std::uint16_t> held;
        int records = 0;
        bool single = false;
        forEachRecord(screen().controls, [&](const ControlRecord &record) {
            if (QString::fromStdString(record.name) != name)
                return;
            ++records;
            QCOMPARE(QString::fromStdString(record.kind), kind);
            if (record.index)
                held.push_back(*record.index);
            else
                single = true;
        });
        QVERIFY2(records > 0, "no record of this name");
        if (indices.isEmpty()) {
            QVERIFY(single);
            QCOMPARE(records, 1);
            return;
        }
        QVERIFY(!single);
        std::sort(held.begin(), held.end());
        const std::vector<std::uint16_t> all = indexList(indices);
        if (complete) {
            QCOMPARE(held, all);
        } else {
            QVERIFY(std::includes(all.begin(), all.end(), held.begin(), held.end()));
            QVERIFY(std::adjacent_find(held.begin(), held.end()) == held.end());
        }
    }

    // Every name of the screen is one of the table's.
    void everyNameIsKnown()
    {
        std::set<QString> known;
        for (const NameRow &row : kNames)
            known.insert(QString::fromLatin1(row.name));
        forEachRecord(screen().controls, [&](const ControlRecord &record) {
            QVERIFY2(known.count(QString::fromStdString(record.name)) != 0, record.name.c_str());
        });
    }

    // The window's look: the default font and colours but for the link
    // labels (MS Sans Serif 8.25 underlined, Baltic), CheckGlob2 (9.75) and
    // LblNust(43) (Calibri); the tab controls on the button face, two list
    // views on colours of their own; every combo box a list without text.
    void theLookIsTheDefaultButForTheDesignsExceptions()
    {
        int largerChecks = 0;
        int calibri = 0;
        forEachRecord(screen().controls, [&](const ControlRecord &record) {
            const QString label = recordLabel(record);
            if (record.kind == "ComboBox") {
                QCOMPARE(record.style, 2);
                QVERIFY(record.text.empty());
            }
            if (record.font) {
                const samples::FontSetting &font = *record.font;
                QCOMPARE(font.characterSet, 186);
                QCOMPARE(font.weight, 400);
                QVERIFY(!font.italic);
                if (record.name == "CheckGlob2") {
                    ++largerChecks;
                    QCOMPARE(QString::fromStdString(font.face), u"MS Sans Serif"_qs);
                    QCOMPARE(font.points, 9.75);
                } else if (label == u"LblNust(43)") {
                    ++calibri;
                    QCOMPARE(QString::fromStdString(font.face), u"Calibri"_qs);
                    QCOMPARE(font.points, 8.25);
                } else {
                    QVERIFY2(record.kind == "Label" && font.underline && font.face == "MS Sans Serif" &&
                                 font.points == 8.25,
                             qPrintable(label));
                }
            }
            QVERIFY2(!record.foreColour, qPrintable(label));
            const std::map<QString, std::uint32_t> backs{{u"ListViewDuomSinchr"_qs, 0x00FFFFFF},
                                                         {u"ListViewScnnum"_qs, 0x00E1FFFF}};
            if (record.kind == "TabDlg.SSTab")
                QCOMPARE(record.backColour, std::optional<samples::DesignColourValue>(0x8000000F));
            else if (const auto back = backs.find(label); back != backs.end())
                QCOMPARE(record.backColour, std::optional<samples::DesignColourValue>(back->second));
            else
                QVERIFY2(!record.backColour, qPrintable(label));
        });
        QCOMPARE(largerChecks, 3);
        QCOMPARE(calibri, 1);
    }

    // The settings of the parts built here that the design lists one by one.
    void thePartsSettingsLieOnTheRecordsTheyName_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("records");
        QTest::newRow("standard buttons") << u"style=0"_qs << u"Command1(6) Command1(13) CmdScnnum(0) CmdScnnum(1)"_qs;
        QTest::newRow("right-aligned labels")
            << u"align=1"_qs
            << u"LblNust(3) LblNust(4) LblNust(5) LblNust(6) LblNust(7) LblNust(13) LblNust(14) LblNust(15) "
               "LblNust(16) LblNust(19) LblNust(37) LblNust(43) LblNust(55) LblNust(56) LblValMainChange"_qs;
        QTest::newRow("tips") << u"tip"_qs << u"Label2(11) Label2(28) Label2(37)"_qs;
        QTest::newRow("hidden")
            << u"hidden"_qs
            << u"LblImport(0) TextParams(39) CmdGlobVeiAuto(0) CmdGlobVeiAuto(1) CmdDuomSinchr(0) CmdDuomSinchr(1) "
               "FrameScnnum"_qs;
        QTest::newRow("disabled") << u"disabled"_qs << u"TextParams(39)"_qs;
    }

    void thePartsSettingsLieOnTheRecordsTheyName()
    {
        QFETCH(QString, setting);
        QFETCH(QString, records);
        const std::map<QString, std::function<bool(const ControlRecord &)>> tests{
            {u"style=0"_qs, [](const ControlRecord &r) { return r.kind == "CommandButton" && r.style == 0; }},
            {u"align=1"_qs, [](const ControlRecord &r) { return r.kind == "Label" && r.alignment == 1; }},
            {u"tip"_qs, [](const ControlRecord &r) { return !r.toolTip.empty(); }},
            {u"hidden"_qs, [](const ControlRecord &r) { return !r.visible; }},
            {u"disabled"_qs, [](const ControlRecord &r) { return !r.enabled; }},
        };
        const auto test = tests.at(setting);
        // The parts built here: everything but the local tab control's pages.
        std::vector<ControlRecord> parts;
        for (const ControlRecord &record : screen().controls) {
            if (record.name != "SsTab1") {
                parts.push_back(record);
                continue;
            }
            for (const ControlRecord &member : record.children) {
                if (member.name != "SsTab2")
                    parts.push_back(member);
            }
        }
        QStringList found;
        forEachRecord(parts, [&](const ControlRecord &record) {
            if (test(record))
                found.append(recordLabel(record));
        });
        found.sort();
        QCOMPARE(found, sortedList(records));
    }

    // Column headers: text, width in twips, "|c" for a centred one.
    void theListViewsShowTheirColumns_data()
    {
        QTest::addColumn<QString>("listView");
        QTest::addColumn<QString>("columns");
        QTest::newRow("ListViewGlobVeiAuto(1)") << u"ListViewGlobVeiAuto(1)"_qs << u"Pavadinimas 3200; Aktyvus 850"_qs;
        QTest::newRow("ListViewGlobVeiAuto(0)")
            << u"ListViewGlobVeiAuto(0)"_qs
            << u"Pavadinimas 3200; EMAIL 1250|c; SMS 1250|c; Turinys 2000; Failas 2000; Tekstas 2000; "
               "Nustatymai 2000; Prioritetas 0; Darbuotojai 2000"_qs;
        QTest::newRow("ListViewDuomSinchr")
            << u"ListViewDuomSinchr"_qs
            << u"Pavadinimas 2600; Prisijungimas 1200; Adresai esant keliems galimiems 1440"_qs;
        QTest::newRow("ListViewScnnum")
            << u"ListViewScnnum"_qs
            << u"Eilės numeris 1200; Dokumento numeris 2000; Data 1025; Padalinys 1200; Tipas 1000"_qs;
        QTest::newRow("ListViewParams(5)") << u"ListViewParams(5)"_qs << u"Kur 3500"_qs;
    }

    void theListViewsShowTheirColumns()
    {
        QFETCH(QString, listView);
        QFETCH(QString, columns);
        const ControlRecord *record = findRecord(screen().controls, listView);
        QVERIFY(record);
        QCOMPARE(record->view, 3); // report: rows under the headers
        QStringList held;
        for (const samples::ListColumn &column : record->columns)
            held.append(QStringLiteral("%1 %2%3")
                            .arg(QString::fromStdString(column.text))
                            .arg(column.width)
                            .arg(column.alignment == 2 ? u"|c"_qs : QString()));
        QCOMPARE(held.join(u"; "_qs), columns);

        // Built: a column of width 0 takes no room, centred headers are centred.
        const auto built = build(kScreen);
        QVERIFY(built);
        auto *view = qobject_cast<platform::ListView *>(ownControl(*built, listView));
        QVERIFY(view);
        QCOMPARE(view->columnCount(), int(record->columns.size()));
        for (int column = 0; column < view->columnCount(); ++column) {
            const samples::ListColumn &designed = record->columns[std::size_t(column)];
            QCOMPARE(view->columnText(column), QString::fromStdString(designed.text));
            QCOMPARE(view->columnWidth(column) == 0, designed.width == 0);
            QCOMPARE(view->columnAlignment(column) == Qt::AlignHCenter, designed.alignment == 2);
        }
    }

    // The tips' own texts.
    void theTipsAreTheProductsOwn()
    {
        QCOMPARE(QString::fromStdString(findRecord(screen().controls, u"Label2(11)"_qs)->toolTip), u"P=?,U=?,...,ALL=?"_qs);
        QCOMPARE(QString::fromStdString(findRecord(screen().controls, u"Label2(28)"_qs)->toolTip), u"A,R-99,..."_qs);
        QCOMPARE(QString::fromStdString(findRecord(screen().controls, u"Label2(37)"_qs)->toolTip),
                 u"<Shift> + <Ctrl> + <Mouse right>"_qs);
    }

    // For every tab control and every tab: the page's designed-visible
    // controls show within it, and the controls of its other pages do not.
    void aPageShowsOnlyWhileItsTabIsCurrent()
    {
        const auto built = build(kScreen);
        QVERIFY(built);
        const QWidget &root = *built;
        int tabControls = 0;
        forEachRecord(screen().controls, [&](const ControlRecord &record) {
            if (record.kind != "TabDlg.SSTab")
                return;
            ++tabControls;
            TabControl *tabs = tabControlOf(root, recordLabel(record));
            QVERIFY(tabs);
            for (int tab = 0; tab < int(record.tabs.size()); ++tab) {
                tabs->setCurrentTab(tab);
                for (const ControlRecord &member : record.children) {
                    if (hasNoWindow(member))
                        continue;
                    QWidget *widget = ownControl(root, recordLabel(member));
                    QVERIFY2(widget, qPrintable(recordLabel(member)));
                    const bool onCurrent = member.tabPage == tab;
                    QCOMPARE(widget->isVisibleTo(tabs), onCurrent && member.visible);
                }
            }
            tabs->setCurrentTab(record.currentTab);
        });
        QCOMPARE(tabControls, 8);
    }

    // Hidden in the design: even with every tab above them current, they do
    // not show.
    void theHiddenControlsNeverShow_data()
    {
        QTest::addColumn<QString>("label");
        for (const char *label : {"LblImport(0)", "TextParams(39)", "CmdGlobVeiAuto(0)", "CmdGlobVeiAuto(1)",
                                  "CmdDuomSinchr(0)", "CmdDuomSinchr(1)", "FrameScnnum", "CmdScnnum(0)",
                                  "CmdScnnum(1)", "ListViewScnnum"})
            QTest::newRow(label) << QString::fromLatin1(label);
    }

    void theHiddenControlsNeverShow()
    {
        QFETCH(QString, label);
        const auto built = build(kScreen);
        QVERIFY(built);
        QWidget *control = ownControl(*built, label);
        QVERIFY(control);
        bringIntoView(control, *built);
        QVERIFY(!control->isVisibleTo(built.get()));
    }

    // Opened from the Forms menu: the normal state, the caption and the
    // current tabs; a click on "Globalūs parametrai" shows SsTab4 on
    // "Komercija" in place of the local pages.
    void itOpensOnItsCurrentTabsAndAClickShowsTheCompanysPages()
    {
        shell::FormMain frame(platform::ComponentRegistry::standard(), &samples::DesignLibrary::embedded());
        frame.resize(1280, 1024);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.formsCommand(kFormsEntry);
        samples::SampleWindow *window = frame.sampleWindow(kScreen.toStdString());
        QVERIFY(window && window->subWindow());
        QCOMPARE(window->subWindow()->windowTitle(), u"Parametrai"_qs);
        QVERIFY(!window->subWindow()->isMaximized());
        const QWidget &form = *window->form();

        const std::map<QString, int> opening{{u"SsTab1"_qs, 0},    {u"SsTab2"_qs, 0},    {u"SsTab3(4)"_qs, 0},
                                             {u"SsTab4"_qs, 2},    {u"SsTab3(0)"_qs, 0}, {u"SsTab3(1)"_qs, 1},
                                             {u"SsTab3(3)"_qs, 1}, {u"SsTab3(2)"_qs, 3}};
        for (const auto &[label, tab] : opening) {
            const TabControl *tabs = tabControlOf(form, label);
            QVERIFY2(tabs, qPrintable(label));
            QCOMPARE(tabs->currentTab(), tab);
        }
        for (const char *shown : {"SsTab2", "SsTab3(4)", "CmdParams(2)", "CmdParams(6)", "CmdParams(7)",
                                  "CheckParams(342)", "LblImport(1)", "LblImport(2)"})
            QVERIFY2(ownControl(form, QString::fromLatin1(shown)) && ownControl(form, QString::fromLatin1(shown))->isVisible(),
                     shown);
        QVERIFY(!ownControl(form, u"SsTab4"_qs)->isVisible());

        TabControl *outer = tabControlOf(form, u"SsTab1"_qs);
        QTest::mouseClick(outer, Qt::LeftButton, {}, tabCentre(*outer, 1));
        QCOMPARE(outer->currentTab(), 1);
        QVERIFY(ownControl(form, u"SsTab4"_qs)->isVisible());
        QCOMPARE(tabControlOf(form, u"SsTab4"_qs)->currentTab(), 2);
        QVERIFY(ownControl(form, u"FrameGlobalc(2)"_qs)->isVisible()); // "Užsakymų numeravimas"
        QVERIFY(!ownControl(form, u"FrameGlobalc(19)"_qs)->isVisible()); // on "Bendri"
        QVERIFY(!ownControl(form, u"SsTab2"_qs)->isVisible());
        QVERIFY(ownControl(form, u"CmdParams(2)"_qs)->isVisible());
    }

    // What the user changed goes with the window: every check box ticked,
    // every field typed into and every tab control on its last tab; opened
    // again, every control shows its designed state.
    void openingAgainShowsTheDesignedState()
    {
        shell::FormMain frame(platform::ComponentRegistry::standard(), &samples::DesignLibrary::embedded());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.formsCommand(kFormsEntry);
        samples::SampleWindow *window = frame.sampleWindow(kScreen.toStdString());
        QWidget *form = window->form();
        int changed = 0;
        int changeable = 0;
        forEachRecord(screen().controls, [&](const ControlRecord &record) {
            changeable += record.kind == "CheckBox" || (record.kind == "TextBox" && !record.multiLine) ||
                          record.kind == "TabDlg.SSTab";
            QWidget *control = ownControl(*form, recordLabel(record));
            if (auto *check = qobject_cast<QCheckBox *>(control)) {
                check->setChecked(record.value == 0);
                ++changed;
            } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
                field->setText(u"pakeista"_qs);
                ++changed;
            } else if (auto *tabs = qobject_cast<TabControl *>(control)) {
                tabs->setCurrentTab(tabs->tabCount() - 1 == record.currentTab ? 0 : tabs->tabCount() - 1);
                ++changed;
            }
        });
        QCOMPARE(changed, changeable);
        QPointer<QMdiSubWindow> first = window->subWindow();
        first->close();
        QTRY_VERIFY(!first);

        frame.formsCommand(kFormsEntry);
        form = window->form();
        QVERIFY(form);
        forEachRecord(screen().controls, [&](const ControlRecord &record) {
            QWidget *control = ownControl(*form, recordLabel(record));
            const QString label = recordLabel(record);
            if (auto *check = qobject_cast<QCheckBox *>(control))
                QVERIFY2(check->isChecked() == (record.value == 1), qPrintable(label));
            else if (auto *field = qobject_cast<QLineEdit *>(control))
                QVERIFY2(field->text() == QString::fromStdString(record.text), qPrintable(label));
            else if (auto *tabs = qobject_cast<TabControl *>(control))
                QVERIFY2(tabs->currentTab() == record.currentTab, qPrintable(label));
        });
    }
};

QTEST_MAIN(TestParameterScreen)
#include "tst_parameterscreen.moc"
