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
#include "application/Application.h"
#include "shell/FormMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <set>

using namespace Qt::StringLiterals;

using namespace designtesting;
using tabtesting::tabCentre;
using platform::TabControl;
using samples::ControlRecord;
using samples::ControlRecords;
using samples::FormDescription;

namespace {

const QString kScreen = u"frmParametrai"_s;
constexpr int kFormsEntry = 1;

const FormDescription &screen()
{
    const FormDescription *found = design(kScreen);
    if (!found)
        qFatal("the parameters screen is not built into the program");
    return *found;
}

ControlRecords pageOf(const ControlRecord &tabControl, int tab)
{
    ControlRecords page;
    for (const ControlRecord &record : tabControl.children) {
        if (record.tabPage == tab)
            page.push_back(record);
    }
    return page;
}

void countKinds(const ControlRecords &records, std::map<std::string, int> &counts)
{
    for (const ControlRecord &record : records) {
        ++counts[record.kind];
        countKinds(record.children, counts);
    }
}

void forEachRecord(const ControlRecords &records, const std::function<void(const ControlRecord &)> &visit)
{
    for (const ControlRecord &record : records) {
        visit(record);
        forEachRecord(record.children, visit);
    }
}

// The parts of the screen, as the names table tells them apart.
constexpr QChar kWindowPart = u'w';

QChar localPart(int tab)
{
    return tab == 0 ? u'b' : tab <= 4 ? u'k' : u's';
}

// Visits every record with the part of the screen it lies on.
void forEachRecordInPart(const ControlRecords &records, QChar part,
                         const std::function<void(const ControlRecord &, QChar)> &visit)
{
    for (const ControlRecord &record : records) {
        visit(record, part);
        if (record.name == "SsTab2") {
            for (const ControlRecord &member : record.children) {
                visit(member, localPart(member.tabPage.value_or(0)));
                forEachRecordInPart(member.children, localPart(member.tabPage.value_or(0)), visit);
            }
        } else {
            forEachRecordInPart(record.children, part, visit);
        }
    }
}

// The screen's names: kind, indices ("" for a single control) and the parts
// of the screen that place members of the name: w the window itself, its
// company pages and the price format; b the local page "Bendri"; k the local
// pages "Katalogas" to "Tiekimas"; s the local pages "Sandėlis" to "Formos".
struct NameRow {
    const char *name;
    const char *kind;
    const char *indices;
    const char *parts;
};

const NameRow kNames[] = {
    {"CheckParams", "CheckBox", "0..643", "wbks"},
    {"CheckGlobParams", "CheckBox", "1..54", "w"},
    {"CheckRodIntKain", "CheckBox", "0..4", "w"},
    {"CheckRodIntKain2", "CheckBox", "0..4", "w"},
    {"CheckGlob2", "CheckBox", "0..2", "w"},
    {"CheckGlobPn", "CheckBox", "0..2", "w"},
    {"CheckFakturaAuto", "CheckBox", "0, 1", "w"},
    {"CheckNust", "CheckBox", "0, 1", "b"},
    {"CheckImportFromDb", "CheckBox", "", "b"},
    {"CheckRodIntKt", "CheckBox", "0", "w"},
    {"CheckUzAuto", "CheckBox", "", "w"},
    {"Label1", "Label", "0..102", "wbks"},
    {"LblNust", "Label", "0..70", "wbks"},
    {"LblInfo", "Label", "0..68", "wbks"},
    {"Label2", "Label", "0..39", "wk"},
    {"LblGamyba", "Label", "0..34", "bks"},
    {"Label5", "Label", "0..25", "ks"},
    {"Label4", "Label", "0..23", "ks"},
    {"LblLink", "Label", "0..20", "b"},
    {"LabelGlobPn", "Label", "0..9", "w"},
    {"LblKasa", "Label", "0..4", "k"},
    {"LblKorteles", "Label", "0..4", "b"},
    {"LblSvarstykles", "Label", "0..4", "b"},
    {"Label3", "Label", "0..3", "w"},
    {"LblBendri", "Label", "0..2", "b"},
    {"LblDirektorijos", "Label", "0..2", "b"},
    {"LblImport", "Label", "0..2", "w"},
    {"LblDefault", "Label", "0", "b"},
    {"LblValMainChange", "Label", "", "w"},
    {"FrameParams", "Frame", "0..120", "wbks"},
    {"FrameGlobalc", "Frame", "0..29", "w"},
    {"FrameGam", "Frame", "0..19", "s"},
    {"FrameScnnum", "Frame", "", "w"},
    {"ComboParams", "ComboBox", "0..138", "wbks"},
    {"Combo1", "ComboBox", "0..13", "w"},
    {"ComboGlobPn", "ComboBox", "1..10", "w"},
    {"Combo10", "ComboBox", "0..5", "w"},
    {"ComboGlobParams", "ComboBox", "0", "w"},
    {"TextParams", "TextBox", "0..99", "wbks"},
    {"Text10", "TextBox", "0..10", "w"},
    {"TextGlobParams", "TextBox", "0..5", "w"},
    {"TxtKainos", "TextBox", "0..4", "w"},
    {"TextGlobEmail", "TextBox", "0..2", "w"},
    {"TxtDebugSv", "TextBox", "0, 1", "b"},
    {"TxtOsNustDec", "TextBox", "0, 1", "b"},
    {"TxtApvalDokSum", "TextBox", "", "w"},
    {"Command1", "CommandButton", "0..32", "w"},
    {"CmdParams", "CommandButton", "0..22", "wbks"},
    {"CmdDirektorijos", "CommandButton", "0..5", "b"},
    {"CmdLogo", "CommandButton", "0..5", "b"},
    {"CmdPrTipai", "CommandButton", "0..5", "s"},
    {"CmdNustPrg", "CommandButton", "0..3", "w"},
    {"CmdDuomSinchr", "CommandButton", "0, 1", "w"},
    {"CmdGlobVeiAuto", "CommandButton", "0, 1", "w"},
    {"CmdScnnum", "CommandButton", "0, 1", "w"},
    {"CmdFaktTipas", "CommandButton", "", "s"},
    {"Line1", "Line", "0..31", "wbks"},
    {"ListParams", "ListBox", "0..26", "bks"},
    {"OptionParams", "OptionButton", "0..12", "b"},
    {"Timer1", "Timer", "", "w"},
    {"wObjTimer", "Timer", "", "b"},
    {"ListViewParams", "MSComctlLib.ListView", "0..7", "wbk"},
    {"ListViewGlobVeiAuto", "MSComctlLib.ListView", "0, 1", "w"},
    {"ListViewComPorts", "MSComctlLib.ListView", "", "b"},
    {"ListViewDuomSinchr", "MSComctlLib.ListView", "", "w"},
    {"ListViewScnnum", "MSComctlLib.ListView", "", "w"},
    {"SsTab3", "TabDlg.SSTab", "0..4", "bks"},
    {"SsTab1", "TabDlg.SSTab", "", "w"},
    {"SsTab2", "TabDlg.SSTab", "", "w"},
    {"SsTab4", "TabDlg.SSTab", "", "w"},
    {"ComdiDir", "MSComDlg.CommonDialog", "", "w"},
    {"ComdiFile", "MSComDlg.CommonDialog", "", "w"},
    {"ComdiSabl", "MSComDlg.CommonDialog", "", "w"},
    {"wObjComm", "MSCommLib.MSComm", "", "b"},
    {"wObjSock", "MSWinsockLib.Winsock", "", "b"},
    {"CtrSelectr1", "ctrSelectr", "", "b"},
};

// The kinds that have no window at run time.
bool hasNoWindow(const ControlRecord &record)
{
    static const std::set<std::string> kinds{"Timer", "MSComDlg.CommonDialog", "MSCommLib.MSComm",
                                             "MSWinsockLib.Winsock"};
    return kinds.count(record.kind) != 0;
}

TabControl *tabControlOf(const QWidget &root, const QString &label)
{
    return qobject_cast<TabControl *>(ownControl(root, label));
}

// Compares what shows with what the design and the current tabs say: a
// control shows when it and every container above it are designed visible
// and every tab control above it has the control's page current. The
// labels that differ go to wrong.
void compareShown(const QWidget &form, const ControlRecords &records, bool containerShown,
                  const TabControl *tabs, QStringList &wrong)
{
    for (const ControlRecord &record : records) {
        const bool shown = containerShown && record.visible && (!tabs || record.tabPage == tabs->currentTab());
        const QString label = recordLabel(record);
        if (!hasNoWindow(record)) {
            const QWidget *widget = ownControl(form, label);
            if (!widget)
                wrong.append(label + u" (not built)"_s);
            else if (widget->isVisible() != shown)
                wrong.append(label + (shown ? u" (not shown)"_s : u" (shown)"_s));
        }
        compareShown(form, record.children, shown, tabControlOf(form, label), wrong);
    }
}

// Shows the frame at a desktop's size and opens the screen from its Forms
// menu; null if it did not open.
samples::SampleWindow *openFromTheFormsMenu(shell::FormMain &frame)
{
    frame.resize(1280, 1024);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return nullptr;
    frame.formsCommand(kFormsEntry);
    return frame.sampleWindow(kScreen.toStdString());
}

} // namespace

class TestParameterScreen : public QObject {
    Q_OBJECT

public:
    static void initMain() { application::prepareApplication(); }

private Q_SLOTS:
    // The screen's parts: the whole window, the controls outside the tab
    // controls, and groups of tab pages, each with every level of records on
    // them.
    void thePartsHoldTheirRecordsByKind_data()
    {
        QTest::addColumn<QString>("tabControl"); // empty: the window's own records beside SsTab1; "*": all
        QTest::addColumn<QList<int>>("tabs");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("kinds");
        QTest::newRow("the whole window")
            << u"*"_s << QList<int>{} << 1808
            << u"CheckBox 721, Label 429, Frame 172, ComboBox 170, TextBox 130, CommandButton 85, Line 32, "
               "ListBox 27, OptionButton 13, Timer 2, MSComctlLib.ListView 13, TabDlg.SSTab 8, "
               "MSComDlg.CommonDialog 3, MSCommLib.MSComm 1, MSWinsockLib.Winsock 1, ctrSelectr 1"_s;
        QTest::newRow("outside the tab controls")
            << QString() << QList<int>{} << 11 << u"Timer 1, CheckBox 1, MSComDlg.CommonDialog 3, CommandButton 3, Label 3"_s;
        QTest::newRow("Globalūs parametrai")
            << u"SsTab1"_s << QList<int>{1} << 287
            << u"Label 77, CheckBox 74, CommandButton 43, Frame 31, ComboBox 31, TextBox 26, "
               "MSComctlLib.ListView 4, TabDlg.SSTab 1"_s;
        QTest::newRow("Kainų formatas")
            << u"SsTab1"_s << QList<int>{2} << 50
            << u"Label 14, CheckBox 11, Frame 6, ComboBox 6, TextBox 6, Line 5, MSComctlLib.ListView 1, "
               "CommandButton 1"_s;
        QTest::newRow("Bendri")
            << u"SsTab2"_s << QList<int>{0} << 607
            << u"TabDlg.SSTab 1, CheckBox 204, Label 159, TextBox 64, Frame 57, ComboBox 55, CommandButton 26, "
               "Line 17, OptionButton 13, MSComctlLib.ListView 6, ListBox 1, Timer 1, MSCommLib.MSComm 1, "
               "MSWinsockLib.Winsock 1, ctrSelectr 1"_s;
        QTest::newRow("Katalogas to Tiekimas")
            << u"SsTab2"_s << QList<int>{1, 2, 3, 4} << 422
            << u"CheckBox 224, Label 85, ComboBox 44, Frame 33, TextBox 14, ListBox 8, Line 6, CommandButton 4, "
               "TabDlg.SSTab 2, MSComctlLib.ListView 2"_s;
        QTest::newRow("Sandėlis to Formos")
            << u"SsTab2"_s << QList<int>{5, 6, 7} << 429
            << u"CheckBox 207, Label 91, Frame 45, ComboBox 34, TextBox 20, ListBox 18, CommandButton 8, Line 4, "
               "TabDlg.SSTab 2"_s;
    }

    void thePartsHoldTheirRecordsByKind()
    {
        QFETCH(QString, tabControl);
        QFETCH(QList<int>, tabs);
        QFETCH(int, records);
        QFETCH(QString, kinds);
        ControlRecords part;
        if (tabControl == u"*") {
            part = screen().controls;
        } else if (tabControl.isEmpty()) {
            for (const ControlRecord &record : screen().controls) {
                if (record.name != "SsTab1")
                    part.push_back(record);
            }
        } else {
            const ControlRecord *tabControlRecord = findRecord(screen().controls, tabControl);
            QVERIFY(tabControlRecord);
            for (const int tab : tabs)
                std::ranges::move(pageOf(*tabControlRecord, tab), std::back_inserter(part));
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
        row("SsTab2", 0, "Bendri", 1, 607);
        row("SsTab2", 1, "Katalogas", 22, 89);
        row("SsTab2", 2, "Klientai", 6, 51);
        row("SsTab2", 3, "Komercija", 1, 220);
        row("SsTab2", 4, "Tiekimas", 6, 62);
        row("SsTab2", 5, "Sandėlis", 1, 171);
        row("SsTab2", 6, "Gamyba", 1, 196);
        row("SsTab2", 7, "Formos", 8, 62);
        row("SsTab3(4)", 0, "1", 15, 74);
        row("SsTab3(4)", 1, "2", 11, 129);
        row("SsTab3(4)", 2, "3", 7, 74);
        row("SsTab3(4)", 3, "4", 4, 69);
        row("SsTab3(4)", 4, "5", 13, 79);
        row("SsTab3(4)", 5, "6", 7, 48);
        row("SsTab3(4)", 6, "7", 7, 83);
        row("SsTab3(4)", 7, "8", 8, 50);
        row("SsTab3(0)", 0, "1", 2, 2);
        row("SsTab3(0)", 1, "2", 2, 2);
        row("SsTab3(1)", 0, "1", 8, 76);
        row("SsTab3(1)", 1, "2", 5, 64);
        row("SsTab3(1)", 2, "3", 12, 79);
        row("SsTab3(3)", 0, "1", 9, 79);
        row("SsTab3(3)", 1, "2", 10, 79);
        row("SsTab3(3)", 2, "3", 3, 12);
        row("SsTab3(2)", 0, "1", 7, 43);
        row("SsTab3(2)", 1, "2", 7, 56);
        row("SsTab3(2)", 2, "3", 8, 81);
        row("SsTab3(2)", 3, "4", 1, 15);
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
        const ControlRecords page = pageOf(*tabs, tab);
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
        QCOMPARE(QString::fromStdString(record->kind), u"TabDlg.SSTab"_s);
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

    // The screen's names with their kinds and indices: arrays spread over
    // pages keep their indices and gaps, and the members of a name lie on
    // the parts of the screen that the table gives.
    void theNamesKeepTheirKindsIndicesAndParts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("indices"); // empty: a single control
        QTest::addColumn<QString>("parts");
        for (const NameRow &row : kNames)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.kind)
                                    << QString::fromLatin1(row.indices) << QString::fromLatin1(row.parts);
    }

    void theNamesKeepTheirKindsIndicesAndParts()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, indices);
        QFETCH(QString, parts);
        std::vector<std::uint16_t> held;
        int records = 0;
        bool single = false;
        std::set<QChar> placedIn;
        forEachRecordInPart(screen().controls, kWindowPart, [&](const ControlRecord &record, QChar part) {
            if (QString::fromStdString(record.name) != name)
                return;
            ++records;
            placedIn.insert(part);
            QCOMPARE(QString::fromStdString(record.kind), kind);
            if (record.index)
                held.push_back(*record.index);
            else
                single = true;
        });
        QVERIFY2(records > 0, "no record of this name");
        QString placed;
        for (const QChar part : placedIn)
            placed.append(part);
        std::sort(parts.begin(), parts.end());
        QCOMPARE(placed, parts);
        if (indices.isEmpty()) {
            QVERIFY(single);
            QCOMPARE(records, 1);
            return;
        }
        QVERIFY(!single);
        std::sort(held.begin(), held.end());
        QCOMPARE(held, indexList(indices));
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

    // The window's look: the default font and colours but for the 181 link
    // labels (MS Sans Serif 8.25 underlined, Baltic), CheckGlob2 (9.75) and
    // LblNust(43) (Calibri); the tab controls on the button face, two list
    // views on colours of their own; every combo box a list without text.
    void theLookIsTheDefaultButForTheDesignsExceptions()
    {
        int largerChecks = 0;
        int calibri = 0;
        std::map<QString, int> links; // by caption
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
                    QCOMPARE(QString::fromStdString(font.face), u"MS Sans Serif"_s);
                    QCOMPARE(font.points, 9.75);
                } else if (label == u"LblNust(43)") {
                    ++calibri;
                    QCOMPARE(QString::fromStdString(font.face), u"Calibri"_s);
                    QCOMPARE(font.points, 8.25);
                } else {
                    QVERIFY2(record.kind == "Label" && font.underline && font.face == "MS Sans Serif" &&
                                 font.points == 8.25,
                             qPrintable(label));
                    ++links[QString::fromStdString(record.caption)];
                }
            }
            QVERIFY2(!record.foreColour, qPrintable(label));
            const std::map<QString, std::uint32_t> backs{{u"ListViewDuomSinchr"_s, 0x00FFFFFF},
                                                         {u"ListViewScnnum"_s, 0x00E1FFFF}};
            if (record.kind == "TabDlg.SSTab")
                QCOMPARE(record.backColour, std::optional<samples::DesignColourValue>(0x8000000F));
            else if (const auto back = backs.find(label); back != backs.end())
                QCOMPARE(record.backColour, std::optional<samples::DesignColourValue>(back->second));
            else
                QVERIFY2(!record.backColour, qPrintable(label));
        });
        QCOMPARE(largerChecks, 3);
        QCOMPARE(calibri, 1);
        // 181 link labels: 60 question marks, 16 arrows, the rest short words.
        QCOMPARE(std::accumulate(links.begin(), links.end(), 0, [](int sum, const auto &caption) {
                     return sum + caption.second;
                 }),
                 181);
        QCOMPARE(links[u"?"_s], 60);
        QCOMPARE(links[u">"_s], 16);
    }

    // The settings that the design lists one by one, for the window with its
    // company pages and price format (w) and for the local pages "Katalogas"
    // to "Formos" (ks).
    void theSettingsLieOnTheRecordsTheyName_data()
    {
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("records");
        const auto row = [](const char *parts, const char *setting, const char *records) {
            QTest::addRow("%s %s", parts, setting)
                << QString::fromLatin1(parts) << QString::fromLatin1(setting) << QString::fromLatin1(records);
        };
        row("w", "style=0", "Command1(6) Command1(13) CmdScnnum(0) CmdScnnum(1)");
        row("w", "align=1", "LblNust(3) LblNust(4) LblNust(5) LblNust(6) LblNust(7) LblNust(13) LblNust(14) "
                            "LblNust(15) LblNust(16) LblNust(19) LblNust(37) LblNust(43) LblNust(55) LblNust(56) "
                            "LblValMainChange");
        row("w", "align=2", "");
        row("w", "box right", "");
        row("w", "tip", "Label2(11) Label2(28) Label2(37)");
        row("w", "hidden", "LblImport(0) TextParams(39) CmdGlobVeiAuto(0) CmdGlobVeiAuto(1) CmdDuomSinchr(0) "
                           "CmdDuomSinchr(1) FrameScnnum");
        row("w", "disabled", "TextParams(39)");
        row("w", "multi-line", "");
        row("ks", "style=0", "CmdParams(22) CmdPrTipai(3) CmdPrTipai(5)");
        row("ks", "align=1", "LblNust(0) LblNust(1) LblNust(11) LblNust(25) LblNust(26) LblNust(34) LblNust(57) "
                             "LblNust(58) LblNust(64) LblNust(65) LblInfo(56) LblInfo(57)");
        row("ks", "align=2", "LblNust(67) LblNust(68)");
        row("ks", "box right",
            "CheckParams(99) CheckParams(105) CheckParams(129) CheckParams(134) CheckParams(135) CheckParams(136) "
            "CheckParams(181) CheckParams(195) CheckParams(203) CheckParams(220) CheckParams(224) "
            "CheckParams(225) CheckParams(297) CheckParams(353) CheckParams(447) CheckParams(584) "
            "CheckParams(600) CheckParams(633) CheckParams(638)");
        row("ks", "tip", "LblInfo(38) CheckParams(110)");
        row("ks", "hidden", "ListParams(20) ListParams(21) ComboParams(27) FrameParams(8) FrameParams(95) "
                            "LblNust(57) LblNust(58) TextParams(84) TextParams(85)");
        row("ks", "disabled", "");
        row("ks", "sorted", "ComboParams(106)");
        row("ks", "multi-line", "");
    }

    void theSettingsLieOnTheRecordsTheyName()
    {
        QFETCH(QString, parts);
        QFETCH(QString, setting);
        QFETCH(QString, records);
        const std::map<QString, std::function<bool(const ControlRecord &)>> tests{
            {u"style=0"_s, [](const ControlRecord &r) { return r.kind == "CommandButton" && r.style == 0; }},
            {u"align=1"_s, [](const ControlRecord &r) { return r.kind == "Label" && r.alignment == 1; }},
            {u"align=2"_s, [](const ControlRecord &r) { return r.kind == "Label" && r.alignment == 2; }},
            {u"box right"_s, [](const ControlRecord &r) { return r.kind == "CheckBox" && r.alignment == 1; }},
            {u"tip"_s, [](const ControlRecord &r) { return !r.toolTip.empty(); }},
            {u"hidden"_s, [](const ControlRecord &r) { return !r.visible; }},
            {u"disabled"_s, [](const ControlRecord &r) { return !r.enabled; }},
            {u"sorted"_s, [](const ControlRecord &r) { return r.sorted; }},
            {u"multi-line"_s, [](const ControlRecord &r) { return r.multiLine; }},
        };
        const auto test = tests.at(setting);
        QStringList found;
        forEachRecordInPart(screen().controls, kWindowPart, [&](const ControlRecord &record, QChar part) {
            if (parts.contains(part) && test(record))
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
        QTest::newRow("ListViewGlobVeiAuto(1)") << u"ListViewGlobVeiAuto(1)"_s << u"Pavadinimas 3200; Aktyvus 850"_s;
        QTest::newRow("ListViewGlobVeiAuto(0)")
            << u"ListViewGlobVeiAuto(0)"_s
            << u"Pavadinimas 3200; EMAIL 1250|c; SMS 1250|c; Turinys 2000; Failas 2000; Tekstas 2000; "
               "Nustatymai 2000; Prioritetas 0; Darbuotojai 2000"_s;
        QTest::newRow("ListViewDuomSinchr")
            << u"ListViewDuomSinchr"_s
            << u"Pavadinimas 2600; Prisijungimas 1200; Adresai esant keliems galimiems 1440"_s;
        QTest::newRow("ListViewScnnum")
            << u"ListViewScnnum"_s
            << u"Eilės numeris 1200; Dokumento numeris 2000; Data 1025; Padalinys 1200; Tipas 1000"_s;
        QTest::newRow("ListViewParams(5)") << u"ListViewParams(5)"_s << u"Kur 3500"_s;
        QTest::newRow("ListViewParams(0)")
            << u"ListViewParams(0)"_s << u"Grupės tipas 1300; Rodyti 800; Leisti 800"_s;
        QTest::newRow("ListViewParams(1)") << u"ListViewParams(1)"_s << u"Kur 2000; Keisti 600; Šalinti 600"_s;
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
                            .arg(column.alignment == 2 ? u"|c"_s : QString()));
        QCOMPARE(held.join(u"; "_s), columns);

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
        QCOMPARE(QString::fromStdString(findRecord(screen().controls, u"Label2(11)"_s)->toolTip), u"P=?,U=?,...,ALL=?"_s);
        QCOMPARE(QString::fromStdString(findRecord(screen().controls, u"Label2(28)"_s)->toolTip), u"A,R-99,..."_s);
        QCOMPARE(QString::fromStdString(findRecord(screen().controls, u"Label2(37)"_s)->toolTip),
                 u"<Shift> + <Ctrl> + <Mouse right>"_s);
        QCOMPARE(QString::fromStdString(findRecord(screen().controls, u"LblInfo(38)"_s)->toolTip), u"330"_s);
        QCOMPARE(QString::fromStdString(findRecord(screen().controls, u"CheckParams(110)"_s)->toolTip),
                 u"Grupės charakteristikos | Komplekto dalys"_s);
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
                                  "CmdScnnum(1)", "ListViewScnnum", "ListParams(20)", "ListParams(21)",
                                  "ComboParams(27)", "FrameParams(8)", "CheckParams(471)", "CheckParams(472)",
                                  "FrameParams(95)", "ComboParams(130)", "CmdParams(22)", "LblNust(61)",
                                  "LblNust(57)", "LblNust(58)", "TextParams(84)", "TextParams(85)"})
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
        samples::SampleWindow *window = openFromTheFormsMenu(frame);
        QVERIFY(window && window->subWindow());
        QCOMPARE(window->subWindow()->windowTitle(), u"Parametrai"_s);
        QVERIFY(!window->subWindow()->isMaximized());
        const QWidget &form = *window->form();

        const std::map<QString, int> opening{{u"SsTab1"_s, 0},    {u"SsTab2"_s, 0},    {u"SsTab3(4)"_s, 0},
                                             {u"SsTab4"_s, 2},    {u"SsTab3(0)"_s, 0}, {u"SsTab3(1)"_s, 1},
                                             {u"SsTab3(3)"_s, 1}, {u"SsTab3(2)"_s, 3}};
        for (const auto &[label, tab] : opening) {
            const TabControl *tabs = tabControlOf(form, label);
            QVERIFY2(tabs, qPrintable(label));
            QCOMPARE(tabs->currentTab(), tab);
        }
        for (const char *shown : {"SsTab2", "SsTab3(4)", "CmdParams(2)", "CmdParams(6)", "CmdParams(7)",
                                  "CheckParams(342)", "LblImport(1)", "LblImport(2)"})
            QVERIFY2(ownControl(form, QString::fromLatin1(shown)) && ownControl(form, QString::fromLatin1(shown))->isVisible(),
                     shown);
        QVERIFY(!ownControl(form, u"SsTab4"_s)->isVisible());

        TabControl *outer = tabControlOf(form, u"SsTab1"_s);
        QTest::mouseClick(outer, Qt::LeftButton, {}, tabCentre(*outer, 1));
        QCOMPARE(outer->currentTab(), 1);
        QVERIFY(ownControl(form, u"SsTab4"_s)->isVisible());
        QCOMPARE(tabControlOf(form, u"SsTab4"_s)->currentTab(), 2);
        QVERIFY(ownControl(form, u"FrameGlobalc(2)"_s)->isVisible()); // "Užsakymų numeravimas"
        QVERIFY(!ownControl(form, u"FrameGlobalc(19)"_s)->isVisible()); // on "Bendri"
        QVERIFY(!ownControl(form, u"SsTab2"_s)->isVisible());
        QVERIFY(ownControl(form, u"CmdParams(2)"_s)->isVisible());
    }

    // A click on a local tab shows its page with its nested tab control on
    // the current tab, and nothing of the other pages; a click on a nested
    // tab then shows that tab. Every control under the local tab control is
    // checked, the designed-hidden ones included.
    void aClickOnALocalTabShowsItsPageOnly_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("nested"); // a tab control on the page, or empty
        QTest::addColumn<int>("nestedTab");
        QTest::addColumn<QString>("shownThen");
        QTest::newRow("Katalogas") << 1 << u"FrameParams(20) SsTab3(0) ListViewParams(0) Label2(24)"_s
                                   << u"SsTab3(0)"_s << 1 << u"ListViewParams(1) Label2(26)"_s;
        QTest::newRow("Klientai") << 2 << u"FrameParams(61) FrameParams(14) CmdParams(1)"_s << QString() << 0
                                  << QString();
        QTest::newRow("Komercija")
            << 3 << u"FrameParams(50) FrameParams(7) FrameParams(79) FrameParams(90) FrameParams(100)"_s
            << u"SsTab3(1)"_s << 0
            << u"FrameParams(37) FrameParams(6) CheckParams(257) CheckParams(262) CheckParams(446) "
               "CheckParams(507) CheckParams(515) CheckParams(520)"_s;
        QTest::newRow("Tiekimas") << 4 << u"FrameParams(11) FrameParams(51) FrameParams(60)"_s << QString() << 0
                                  << QString();
        QTest::newRow("Sandėlis") << 5 << u"FrameParams(24) CmdPrTipai(0) FrameParams(10)"_s << u"SsTab3(3)"_s
                                  << 0 << u"FrameParams(9) CmdFaktTipas LblNust(0) LblNust(1)"_s;
        QTest::newRow("Gamyba") << 6 << u"FrameGam(16) LblGamyba(30)"_s << u"SsTab3(2)"_s << 2
                                << u"FrameGam(2) CmdPrTipai(3) CmdPrTipai(5) FrameGam(0) FrameGam(1)"_s;
        QTest::newRow("Formos") << 7 << u"FrameParams(118) FrameParams(52) FrameParams(83)"_s << QString() << 0
                                << QString();
    }

    void aClickOnALocalTabShowsItsPageOnly()
    {
        QFETCH(int, tab);
        QFETCH(QString, shown);
        QFETCH(QString, nested);
        QFETCH(int, nestedTab);
        QFETCH(QString, shownThen);
        shell::FormMain frame(platform::ComponentRegistry::standard(), &samples::DesignLibrary::embedded());
        samples::SampleWindow *window = openFromTheFormsMenu(frame);
        QVERIFY(window && window->form());
        const QWidget &form = *window->form();
        const ControlRecord *localRecord = findRecord(screen().controls, u"SsTab2"_s);
        TabControl *local = tabControlOf(form, u"SsTab2"_s);
        QVERIFY(localRecord && local);

        QTest::mouseClick(local, Qt::LeftButton, {}, tabCentre(*local, tab));
        QCOMPARE(local->currentTab(), tab);
        QStringList wrong;
        compareShown(form, localRecord->children, true, local, wrong);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", "_s)));
        for (const QString &label : sortedList(shown))
            QVERIFY2(ownControl(form, label)->isVisible(), qPrintable(label));
        if (nested.isEmpty())
            return;

        TabControl *inner = tabControlOf(form, nested);
        QVERIFY(inner);
        QTest::mouseClick(inner, Qt::LeftButton, {}, tabCentre(*inner, nestedTab));
        QCOMPARE(inner->currentTab(), nestedTab);
        compareShown(form, localRecord->children, true, local, wrong);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", "_s)));
        for (const QString &label : sortedList(shownThen))
            QVERIFY2(ownControl(form, label)->isVisible(), qPrintable(label));
    }

    // What the user changed goes with the window: every check box ticked,
    // every field typed into and every tab control on its last tab; opened
    // again, every control shows its designed state.
    void openingAgainShowsTheDesignedState()
    {
        shell::FormMain frame(platform::ComponentRegistry::standard(), &samples::DesignLibrary::embedded());
        samples::SampleWindow *window = openFromTheFormsMenu(frame);
        QVERIFY(window);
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
                field->setText(u"pakeista"_s);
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
