#include "samples/DescriptionReader.h"
#include "samples/DesignCensus.h"

#include <QTest>

using samples::ControlRecord;
using samples::ControlRecords;
using samples::FormDescription;
using samples::readDescription;

namespace {

// The kinds read as user controls. The std::less<> comparator lets the set be searched without
// building a std::string.
const std::set<std::string, std::less<>> kUserControls{"ctrBandymas"};

std::string window(const std::string &controls)
{
    return "form frmBandymas\nrole window\nsize 6000 4000\ncontrols\n" + controls;
}

// Frames nested in one another, the innermost holding a label.
std::string nestedFrames(int frames)
{
    std::string controls;
    for (int level = 1; level <= frames; ++level)
        controls += std::string(2 * level, ' ') + "Frame F" + std::to_string(level) + " \"\" at=0,0,100,100\n";
    controls += std::string(2 * (frames + 1), ' ') + "Label L \"a\" at=0,0,1,1\n";
    return window(controls);
}

} // namespace

class TestDescriptionReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A read design's records share one block of memory that goes with the
    // design; records copied or moved out of it must not depend on it.
    void recordsTakenOutOfADesignOutliveIt()
    {
        // Three ways out of the read design: a copy assignment, a copy construction into the
        // optional, and a move of the whole description. All three are then used after read is
        // destroyed at the closing brace.
        ControlRecord assigned;
        std::optional<ControlRecord> copied;
        FormDescription moved;
        {
            auto read = readDescription(nestedFrames(3), "frmBandymas.design", kUserControls);
            QVERIFY2(read.description, read.error.message().c_str());
            assigned = read.description->controls.front();
            copied.emplace(read.description->controls.front().children.front());
            moved = std::move(*read.description);
        }
        std::string deepest;
        // Follows first children down from the copy of F1: F1, F2, F3, then L, so the deepest name
        // must be L.
        for (const ControlRecord *record = &assigned; record; record = record->children.empty() ? nullptr : &record->children.front())
            deepest = record->name;
        QCOMPARE(deepest, std::string("L"));
        // copied is F2. Its child F3 holds L, whose caption is "a".
        QCOMPARE(copied->children.front().children.front().caption, std::string("a"));
        // Four levels from the moved design's first record: F1, F2, F3, L.
        QCOMPARE(moved.controls.front().children.front().children.front().children.front().name, std::string("L"));
    }

    void readsTheHeaderAndMenuTree()
    {
        // A "#" comment line and a blank line come before and between headings. The caption
        // escapes its inner quotes with backslashes. The position is negative, and the menu items
        // are nested under mnuA by indentation.
        const std::string text = "# comment\n"
                                 "form frmBandymas\n"
                                 "role window\n"
                                 "caption \"Sąskaita \\\"faktūra\\\"\"\n"
                                 "size 13755 9540\n"
                                 "position -15 30\n"
                                 "state maximized\n"
                                 "icon none\n"
                                 "\n"
                                 "menus\n"
                                 "  Menu mnuA \"&Failas\"\n"
                                 "    Menu mnuB(7) \"Sukurti\" shortcut=Ctrl+Insert\n"
                                 "    Menu mnuB(9) \"-\"\n"
                                 "    Menu mnuC \"Šalinti\" shortcut=Ctrl+Shift+F12 hidden disabled\n";
        const auto read = readDescription(text, "frmBandymas.design", kUserControls);
        QVERIFY2(read.description, read.error.message().c_str());
        const FormDescription &d = *read.description;
        QCOMPARE(d.name, std::string("frmBandymas"));
        // "role window" is read as DesignRole::SampleWindow.
        QCOMPARE(d.role, samples::DesignRole::SampleWindow);
        QCOMPARE(d.caption, std::string("Sąskaita \"faktūra\""));
        QCOMPARE(d.clientWidth, 13755);
        QCOMPARE(d.clientHeight, 9540);
        QVERIFY(d.clientPosition.has_value());
        QCOMPARE(d.clientPosition->x, -15);
        QCOMPARE(d.clientPosition->y, 30);
        QVERIFY(d.maximized);
        QVERIFY(!d.hasIcon);
        QCOMPARE(d.menus.size(), std::size_t(1));
        const samples::MenuRecord &file = d.menus.front();
        QCOMPARE(file.caption, std::string("&Failas"));
        QCOMPARE(file.children.size(), std::size_t(3));
        // The index comes from the "(7)" after the name. Items without one, such as mnuC, are not
        // checked for an index here.
        QCOMPARE(file.children[0].index, std::optional<std::uint16_t>(7));
        QCOMPARE(file.children[0].shortcut, std::string("Ctrl+Insert"));
        // mnuB(9) has the caption "-", which makes it a separator.
        QVERIFY(file.children[1].isSeparator());
        // The bare words "hidden" and "disabled" after the shortcut clear visible and enabled.
        QVERIFY(!file.children[2].visible);
        QVERIFY(!file.children[2].enabled);
    }

    void readsRecordsWithTheirSettingsAndNesting()
    {
        // Covers the different line kinds: "tab N" lines under a tab control, records under those
        // tabs, "column" lines under a list view, "image" lines under an image list, and settings
        // of several forms. These include negative numbers, 0x colours, a quoted font name, a
        // decimal point size and bare flags.
        const std::string text = window(
            "  Frame Frame1(3) \"\" at=0,-20,9735,5700\n"
            "    TabDlg.SSTab SsTab1 at=120,300,9495,4850 tabsperrow=4 current=1 tabheight=420\n"
            "      tab 0 \"Bendrai\"\n"
            "        CheckBox Check1(152) \"Akcizas\" at=1,2,3,4 value=2 align=1 fore=0x00800000\n"
            "      tab 1 \"Tekstai\"\n"
            "        ctrBandymas CtrBandymas1 at=5,6,7,8 hidden\n"
            "      tab 2 \"Tekstai\"\n"
            "  MSComctlLib.ListView ListView1 at=0,0,100,100 view=icon\n"
            "    column \"ID\" width=0\n"
            "    column \"Suma\" width=900 align=1\n"
            "  Line Line1 line=10,20,-30,40 linecolour=0x80000010\n"
            "  Label Label1 \"Nuoroda\" at=0,0,10,10 font=\"MS Sans Serif\" points=8.25 underline charset=186\n"
            "  Timer Timer1 at=15,30\n"
            "  MSComctlLib.ImageList ImageList1 at=1,2\n"
            "    image 21x20 mask=0x00C0C0C0\n");
        const auto read = readDescription(text, "frmBandymas.design", kUserControls);
        QVERIFY2(read.description, read.error.message().c_str());
        const ControlRecords &top = read.description->controls;
        // The six top-level records are Frame1, ListView1, Line1, Label1, Timer1 and ImageList1.
        // Tab, column and image lines are not records.
        QCOMPARE(top.size(), std::size_t(6));

        const ControlRecord &tabs = top[0].children.front();
        // Tab 2 holds no records and repeats tab 1's caption, yet it still counts as a tab.
        QCOMPARE(tabs.tabs.size(), std::size_t(3));
        QCOMPARE(tabs.tabs[2].caption, std::string("Tekstai"));
        QCOMPARE(tabs.currentTab, 1);
        QCOMPARE(tabs.tabsPerRow, 4);
        QCOMPARE(tabs.tabHeight, 420);
        // The check box and the user control are the tab control's children. The tab they stood
        // under is kept in each one's tabPage.
        QCOMPARE(tabs.children.size(), std::size_t(2));
        const ControlRecord &check = tabs.children[0];
        QCOMPARE(check.index, std::optional<std::uint16_t>(152));
        QCOMPARE(check.tabPage, std::optional<int>(0));
        QCOMPARE(check.value, 2);
        QCOMPARE(check.alignment, 1);
        QCOMPARE(check.foreColour, std::optional<std::uint32_t>(0x00800000u));
        QCOMPARE(check.place.top, 2);
        const ControlRecord &instance = tabs.children[1];
        QCOMPARE(instance.kind, std::string("ctrBandymas"));
        QCOMPARE(instance.tabPage, std::optional<int>(1));
        QVERIFY(!instance.visible);

        // "view=icon" is stored as the number 0.
        QCOMPARE(top[1].view, 0);
        QCOMPARE(top[1].columns.size(), std::size_t(2));
        // A column width of 0 is accepted.
        QCOMPARE(top[1].columns[0].width, 0);
        QCOMPARE(top[1].columns[1].alignment, 1);
        // "line=" gives the line's two ends, and a negative x2 is kept. "linecolour" is stored in
        // borderColour.
        QVERIFY(top[2].lineEnds.has_value());
        QCOMPARE(top[2].lineEnds->x2, -30);
        QCOMPARE(top[2].borderColour, std::optional<std::uint32_t>(0x80000010u));
        QVERIFY(top[3].font.has_value());
        QVERIFY(top[3].font->underline);
        QCOMPARE(top[3].font->points, 8.25);
        QCOMPARE(top[3].font->characterSet, 186);
        // Timer and ImageList records are placed with two numbers, and at=15,30 gives left 15.
        QCOMPARE(top[4].place.left, 15);
        QCOMPARE(top[5].images.size(), std::size_t(1));
        // "image 21x20" gives width 21. The mask setting on the same line is not checked.
        QCOMPARE(top[5].images[0].width, 21);
    }

    void takesAByteOrderMarkAtTheStart()
    {
        // The UTF-8 byte order mark is prefixed. The read still succeeds and the non-ASCII caption
        // is kept as written.
        const auto read = readDescription("\xEF\xBB\xBF" + window("  Label L \"Ą\" at=0,0,1,1\n"), "f.design", kUserControls);
        QVERIFY2(read.description, read.error.message().c_str());
        QCOMPARE(read.description->controls.front().caption, std::string("Ą"));
    }

    void rejectsTextThatIsNotUtf8()
    {
        for (const char *bytes : {"\xC4", "\xC0\xAF", "\xED\xA0\x80", "\xE2\x82"}) {
            const auto read = readDescription(window(std::string("  Label L \"") + bytes + "\" at=0,0,1,1\n"), "f.design",
                                              kUserControls);
            QVERIFY(!read.description);
            QCOMPARE(read.error.message(), std::string("f.design:5: the text is not UTF-8"));
        }
    }

    void rejectsMalformedFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");

        const auto w = [](const char *controls) { return QString::fromStdString(window(controls)); };
        QTest::newRow("unknown kind") << w("  Lable Label1 at=0,0,1,1\n") << 5 << "unknown kind 'Lable'";
        // The duplicate is reported on its own line, and the message names the line of the first
        // use.
        QTest::newRow("duplicate name and index")
            << w("  Label L(1) \"a\" at=0,0,1,1\n  Label L(1) \"b\" at=0,0,1,1\n") << 6 << "L(1) is already used on line 5";
        // The second L is nested inside F and still clashes, so names must be unique across the
        // whole design, not just within a container.
        QTest::newRow("duplicate single name")
            << w("  Label L \"a\" at=0,0,1,1\n  Frame F \"\" at=0,0,1,1\n    Label L \"b\" at=0,0,1,1\n") << 7
            << "L is already used on line 5";
        QTest::newRow("array of mixed kinds")
            << w("  Label L(0) \"a\" at=0,0,1,1\n  TextBox L(1) at=0,0,1,1\n") << 6
            << "L(1) is a TextBox but other members of 'L' are Label";
        QTest::newRow("single control and array share a name")
            << w("  Label L \"a\" at=0,0,1,1\n  Label L(0) \"b\" at=0,0,1,1\n") << 6 << "both as a single control";
        QTest::newRow("children under a label")
            << w("  Label L \"a\" at=0,0,1,1\n    Label M \"b\" at=0,0,1,1\n") << 6 << "a Label holds no nested records";
        QTest::newRow("children under a user control")
            << w("  ctrBandymas C at=0,0,1,1\n    Label M \"b\" at=0,0,1,1\n") << 6 << "a ctrBandymas holds no nested records";
        QTest::newRow("current tab out of range")
            << w("  TabDlg.SSTab T at=0,0,9,9 current=2\n    tab 0 \"a\"\n    tab 1 \"b\"\n") << 5
            << "current tab 2 is out of range: the control has 2 tab(s)";
        QTest::newRow("tab page out of order")
            << w("  TabDlg.SSTab T at=0,0,9,9\n    tab 0 \"a\"\n    tab 2 \"c\"\n") << 7 << "tab page 2 is out of range";
        QTest::newRow("record directly under a tab control")
            << w("  TabDlg.SSTab T at=0,0,9,9\n    Label L \"a\" at=0,0,1,1\n") << 6 << "holds only lines: tab N";
        QTest::newRow("malformed number") << w("  Label L \"a\" at=0,0,1x,1\n") << 5 << "malformed number at '1x'";
        QTest::newRow("too few numbers") << w("  Label L \"a\" at=0,0,1\n") << 5 << "needs 4 numbers";
        QTest::newRow("negative width") << w("  Label L \"a\" at=0,0,-1,1\n") << 5 << "cannot be negative";
        // The "&H...&" colour form is refused, and nine hex digits are too many for the 32-bit
        // colour, so both rows give "malformed colour".
        QTest::newRow("malformed colour") << w("  Label L \"a\" at=0,0,1,1 back=&H8000000F&\n") << 5 << "malformed colour";
        QTest::newRow("colour too long") << w("  Label L \"a\" at=0,0,1,1 back=0x123456789\n") << 5 << "malformed colour";
        // Indices must fit in 16 bits: 65536 is the first value refused.
        QTest::newRow("index out of range") << w("  Label L(65536) \"a\" at=0,0,1,1\n") << 5 << "must lie between 0 and 65535";
        QTest::newRow("value out of its choices") << w("  CheckBox C \"a\" at=0,0,1,1 value=3\n") << 5 << "'value' cannot be 3";
        QTest::newRow("setting for another kind") << w("  Label L \"a\" at=0,0,1,1 rows=3\n") << 5
                                                  << "setting 'rows' does not apply to a Label";
        QTest::newRow("unknown setting") << w("  Label L \"a\" at=0,0,1,1 colour=0x1\n") << 5 << "unknown setting 'colour'";
        QTest::newRow("caption on a text box") << w("  TextBox T \"a\" at=0,0,1,1\n") << 5 << "a TextBox shows no caption";
        QTest::newRow("no place") << w("  Label L \"a\"\n") << 5 << "needs at=";
        QTest::newRow("line placed by at") << w("  Line L at=0,0,1,1\n") << 5 << "a Line is placed by line=";
        QTest::newRow("open quote") << w("  Label L \"a at=0,0,1,1\n") << 5 << "quoted text is not closed";
        // Three spaces is not a multiple of two. The next row's six spaces jump from the heading
        // straight to level 3.
        QTest::newRow("odd indentation") << w("   Label L \"a\" at=0,0,1,1\n") << 5 << "multiple of two spaces";
        QTest::newRow("indented too deep") << w("      Label L \"a\" at=0,0,1,1\n") << 5 << "deeper than one level";
        QTest::newRow("tab character") << w("\tLabel L \"a\" at=0,0,1,1\n") << 5 << "tab character";
        QTest::newRow("malformed shortcut")
            << QStringLiteral("form f\nrole window\nsize 1 1\nmenus\n  Menu m \"a\" shortcut=Ctrl+Shift\n") << 5
            << "malformed shortcut 'Ctrl+Shift'";
        QTest::newRow("unknown shortcut key")
            << QStringLiteral("form f\nrole window\nsize 1 1\nmenus\n  Menu m \"a\" shortcut=Ctrl+F25\n") << 5
            << "unknown key 'F25'";
        QTest::newRow("repeated modifier")
            << QStringLiteral("form f\nrole window\nsize 1 1\nmenus\n  Menu m \"a\" shortcut=Ctrl+Ctrl+A\n") << 5
            << "malformed shortcut";
        QTest::newRow("setting given twice") << w("  Label L \"a\" at=0,0,1,1 at=2,2,1,1\n") << 5 << "setting 'at' is given twice";
        QTest::newRow("flag given twice") << w("  Label L \"a\" at=0,0,1,1 hidden hidden\n") << 5 << "'hidden' is given twice";
        QTest::newRow("font of no size") << w("  Label L \"a\" at=0,0,1,1 points=0\n") << 5 << "more than 0 points";
        QTest::newRow("more fixed rows than rows")
            << w("  MSHierarchicalFlexGridLib.MSHFlexGrid G at=0,0,9,9 rows=1 fixedrows=5\n") << 5 << "more fixed rows";
        QTest::newRow("tab inside quoted text") << w("  Label L \"a\tb\" at=0,0,1,1\n") << 5 << "tab character inside quoted text";
        // The words "tab", "column" and "image" count only as bare words at the start of a line.
        // Quoted, or written as a setting, they are refused.
        QTest::newRow("quoted tab number") << w("  TabDlg.SSTab T at=0,0,9,9\n    tab \"0\" \"a\"\n") << 6 << "holds only lines: tab N";
        QTest::newRow("quoted column keyword")
            << w("  MSComctlLib.ListView V at=0,0,9,9\n    \"column\" \"x\" width=1\n") << 6 << "holds only lines: column";
        QTest::newRow("image as a setting")
            << w("  MSComctlLib.ImageList I at=0,0\n    k=image 2x2\n") << 6 << "holds only lines: image";
        QTest::newRow("quoted role") << QStringLiteral("form f\nrole \"window\"\nsize 1 1\n") << 2 << "takes bare words";
        QTest::newRow("size as settings") << QStringLiteral("form f\nrole window\nsize w=1 h=1\n") << 3 << "takes bare words";
        QTest::newRow("no form line") << QStringLiteral("role window\n") << 1 << "must begin with 'form NAME'";
        QTest::newRow("no size") << QStringLiteral("form f\nrole window\n") << 1 << "has no 'size' line";
        QTest::newRow("heading twice") << QStringLiteral("form f\nrole window\nrole window\nsize 1 1\n") << 3
                                       << "'role' is already given on line 2";
        QTest::newRow("menus in a user control")
            << QStringLiteral("form c\nrole usercontrol\nsize 1 1\nmenus\n  Menu m \"a\"\n") << 4 << "a user control has no 'menus'";
        // A record placed straight after the heading lines, outside "controls", is read as an
        // unknown heading.
        QTest::newRow("record outside controls") << QStringLiteral("form f\nrole window\nsize 1 1\nLabel L \"a\" at=0,0,1,1\n") << 4
                                                 << "unknown heading 'Label'";
    }

    // Lines nest at most 64 levels: the records of "controls" begin at level 1.
    void nestingIsBoundedAndRefusedWithItsLine_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("refusedLine"); // 0: taken
        QTest::newRow("deepest taken") << 62 << 0;
        QTest::newRow("one level more") << 63 << 5 + 63;
        QTest::newRow("fifteen thousand") << 15000 << 5 + 63;
    }

    void nestingIsBoundedAndRefusedWithItsLine()
    {
        QFETCH(int, frames);
        QFETCH(int, refusedLine);
        const auto read = readDescription(nestedFrames(frames), "frmBandymas.design", kUserControls);
        if (refusedLine == 0) {
            QVERIFY2(read.description, read.error.message().c_str());
            // The count is the frames plus the innermost label.
            QCOMPARE(samples::takeCensus(*read.description).records, frames + 1);
            return;
        }
        QVERIFY(!read.description);
        QCOMPARE(QString::fromStdString(read.error.message()),
                 QStringLiteral("frmBandymas.design:%1: nested deeper than 64 levels").arg(refusedLine));
    }

    // The message must start with the file name and the expected line, and must contain the row's
    // reason. A reason may therefore be any fragment of the full message.
    void rejectsMalformedFiles()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, reason);
        const auto read = readDescription(text.toStdString(), "frmBandymas.design", kUserControls);
        QVERIFY2(!read.description, "a malformed file was taken");
        const QString message = QString::fromStdString(read.error.message());
        QVERIFY2(message.startsWith(QStringLiteral("frmBandymas.design:%1: ").arg(line)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }

    // Covers menus and controls together, two arrays whose members are split across containers and
    // read out of order, a user control instance, and a back colour in the heading.
    void theCensusCountsEveryOwnRecordOnce()
    {
        const std::string text = "form frmBandymas\n"
                                 "role window\n"
                                 "size 6000 4000\n"
                                 "back 0x80000004\n"
                                 "menus\n"
                                 "  Menu mnuFile \"Failas\"\n"
                                 "    Menu mnuItem(0) \"Naujas\"\n"
                                 "    Menu mnuItem(5) \"-\"\n"
                                 "controls\n"
                                 "  Frame Frame1(2) \"\" at=0,0,3000,2000\n"
                                 "    Label Label1(7) \"A\" at=0,0,100,100\n"
                                 "    ctrBandymas Ctr1 at=0,0,100,100\n"
                                 "  Label Label1(3) \"B\" at=0,0,100,100\n"
                                 "  Frame Frame1(0) \"\" at=0,0,3000,2000\n"
                                 "  Timer Timer1 at=0,0\n";
        const auto read = readDescription(text, "frmBandymas.design", kUserControls);
        QVERIFY2(read.description, read.error.message().c_str());
        QCOMPARE(read.description->backColour, std::optional<std::uint32_t>(0x80000004));

        const samples::DesignCensus census = samples::takeCensus(*read.description);
        // Nine records: 3 menus, plus Frame1(2), Label1(7), Ctr1, Label1(3), Frame1(0) and Timer1.
        QCOMPARE(census.records, 9);
        const std::map<std::string, int> byKind{
            {"Menu", 3}, {"Frame", 2}, {"Label", 2}, {"Timer", 1}, {"ctrBandymas", 1}};
        QCOMPARE(census.byKind, byKind);
        QCOMPARE(census.names, 6); // mnuFile, mnuItem, Frame1, Label1, Ctr1, Timer1
        // Three names carry indices: Frame1, Label1 and mnuItem.
        QCOMPARE(census.arrays, 3);
        const std::map<std::string, std::vector<std::uint16_t>> indices{
            {"Frame1", {0, 2}}, {"Label1", {3, 7}}, {"mnuItem", {0, 5}}};
        // Each name's indices come out in ascending order: Frame1 is read as 2 then 0, yet lists
        // {0, 2}.
        QCOMPARE(census.arrayIndices, indices);
    }
};

// These tests run without creating a QApplication.
QTEST_APPLESS_MAIN(TestDescriptionReader)
#include "tst_descriptionreader.moc"
