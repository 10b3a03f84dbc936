#include "DesignShape.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

namespace bench {
namespace {

// Twips: the size of the screen and the grid its records sit on.
constexpr int kWidth = 15000;
constexpr int kHeight = 10200;
constexpr int kColumnStep = 1440;
constexpr int kRowStep = 330;
constexpr int kTabCount = 10;
constexpr int kStackedFrames = 2;

constexpr std::array kWords{
    "Pavadinimas", "Kodas", "Kiekis", "Kaina", "Suma", "Data", "Pirkėjas", "Tiekėjas", "Sandėlis",
    "Nuolaida", "PVM tarifas", "Mokėjimo būdas", "Pastabos", "Šalis", "Miestas", "Gatvė", "Telefonas",
    "El. paštas", "Užsakymo Nr.", "Sąskaita", "Galioja iki", "Akcizas", "Valiuta", "Įmonės kodas",
    "Atsakingas asmuo", "Vienetas", "Svoris", "Tūris", "Grąžinti", "Įrašyti", "Atšaukti", "Spausdinti"};

constexpr std::array kTabCaptions{"Bendrai", "Prekės", "Užsakymas", "Mokėjimai", "Pristatymas",
                                  "Nuolaidos", "Istorija", "Pastabos", "Sąskaitos", "Žurnalas"};

// The leaves cycle through this mix, like the product's screens: about a
// third labels, then text boxes, check boxes, lists and buttons.
constexpr std::array kLeafKinds{"Label", "TextBox", "Label", "CheckBox", "Label", "TextBox", "ComboBox",
                                "Label", "CommandButton", "CheckBox", "Label", "TextBox", "OptionButton",
                                "Label", "ComboBox", "CheckBox", "Label", "TextBox", "ListBox",
                                "CommandButton"};

std::string word(int number)
{
    return kWords[std::size_t(number) % kWords.size()];
}

// Names as the designs give them: Label12, Text3, arrays of check and option buttons.
class Names {
public:
    void name(ShapeRecord &record)
    {
        static const std::map<std::string, std::string> kPrefixes{
            {"Label", "Label"}, {"TextBox", "Text"}, {"CheckBox", "Check1"}, {"ComboBox", "Combo"},
            {"CommandButton", "Command"}, {"OptionButton", "Option1"}, {"ListBox", "List"}, {"Line", "Line"},
            {"Frame", "Frame"}, {"MSComCtl2.DTPicker", "DTPicker"}, {"MSComctlLib.ListView", "ListView"},
            {"MSHierarchicalFlexGridLib.MSHFlexGrid", "MSHFlexGrid"}, {"TabDlg.SSTab", "SSTab"}};
        const std::string &prefix = kPrefixes.at(record.kind);
        int &count = m_counts[record.kind];
        if (record.kind == "CheckBox" || record.kind == "OptionButton") {
            record.name = prefix;
            record.index = count++;
        } else {
            record.name = prefix + std::to_string(++count);
        }
    }

private:
    std::map<std::string, int> m_counts;
};

ShapeRecord placed(Names &names, const char *kind, int left, int top, int width, int height)
{
    ShapeRecord record;
    record.kind = kind;
    names.name(record);
    record.left = left;
    record.top = top;
    record.width = width;
    record.height = height;
    return record;
}

ShapeRecord frame(Names &names, const std::string &caption, int left, int top, int width, int height)
{
    ShapeRecord record = placed(names, "Frame", left, top, width, height);
    record.caption = caption;
    return record;
}

// Where a container's leaves go: a grid over its free area, in twips. The
// leaves are shared out by the cells of the grids; what is left over goes
// round again, over the first ones, as on a crowded screen.
struct LeafArea {
    ShapeRecord *container;
    int left, top, width, height;
    int depth = 0;    // of the container: the deepest get their leaves first
    int tabPage = -1; // the page, for leaves that lie on a tab control
    int placed = 0;

    int columns() const { return std::max(1, width / kColumnStep); }
    int rows() const { return std::max(1, height / kRowStep); }
};

void setLeafSettings(ShapeRecord &leaf, int number)
{
    leaf.width = 1320;
    leaf.height = 285;
    if (leaf.kind == "Label") {
        leaf.caption = word(number);
        leaf.bold = number % 13 == 0;
        if (number % 17 == 3)
            leaf.foreColour = 0x000000C0;
    } else if (leaf.kind == "TextBox") {
        leaf.text = number % 3 == 0 ? "0,00" : "";
        leaf.multiLine = number % 25 == 1;
        if (leaf.multiLine)
            leaf.height = 615;
        if (number % 9 == 5)
            leaf.backColour = 0x00C0FFFF;
        if (number % 7 == 0)
            leaf.toolTip = "Įveskite " + word(number + 1);
    } else if (leaf.kind == "CheckBox" || leaf.kind == "OptionButton") {
        leaf.caption = word(number);
        leaf.value = number % 4 == 0 ? 1 : 0;
    } else if (leaf.kind == "ComboBox") {
        leaf.style = number % 2 ? 2 : 0;
    } else if (leaf.kind == "CommandButton") {
        leaf.caption = number % 3 ? word(number) : "...";
        leaf.height = 315;
    } else if (leaf.kind == "ListBox") {
        leaf.height = 615;
    } else if (leaf.kind == "Line") {
        leaf.top += kRowStep / 2;
        leaf.height = 0;
    } else if (leaf.kind == "MSComCtl2.DTPicker") {
        leaf.dateFormat = "yyyy-MM-dd";
    }
}

ShapeRecord leaf(Names &names, LeafArea &area, int number)
{
    ShapeRecord record;
    record.kind = kLeafKinds[std::size_t(number) % kLeafKinds.size()];
    if (record.kind == "ListBox" && number % 40 == 38)
        record.kind = "Line";
    if (number % 250 == 11)
        record.kind = "MSComCtl2.DTPicker";
    names.name(record);
    const int columns = area.columns();
    const int rows = area.rows();
    const int cell = area.placed++;
    record.left = area.left + (cell % columns) * kColumnStep;
    record.top = area.top + (cell / columns) % rows * kRowStep;
    record.hidden = number % 17 == 16;
    setLeafSettings(record, number);
    return record;
}

ShapeRecord listView(Names &names, int left, int top, int width, int height)
{
    ShapeRecord record = placed(names, "MSComctlLib.ListView", left, top, width, height);
    record.columns = {{"ID", 0}, {"Kodas", 1200}, {"Pavadinimas", 3000}, {"Kiekis", 900}, {"Kaina", 900},
                      {"Suma", 1100}};
    return record;
}

ShapeRecord flexGrid(Names &names, int left, int top, int width, int height)
{
    ShapeRecord record = placed(names, "MSHierarchicalFlexGridLib.MSHFlexGrid", left, top, width, height);
    record.rows = 12;
    record.columnCount = 8;
    return record;
}

// The header: two frames of two frames each.
ShapeRecord header(Names &names)
{
    ShapeRecord outer = frame(names, "Dokumento duomenys", 120, 60, kWidth - 240, 2400);
    for (int half = 0; half < 2; ++half) {
        outer.children.push_back(frame(names, word(6 + half * 13), 120 + half * 7320, 240, 7140, 2040));
        ShapeRecord &middle = outer.children.back();
        for (int quarter = 0; quarter < 2; ++quarter)
            middle.children.push_back(frame(names, word(14 + quarter + half * 2), 120 + quarter * 3510, 240, 3390, 1680));
    }
    return outer;
}

ShapeRecord tabControl(Names &names, int top)
{
    ShapeRecord tabs = placed(names, "TabDlg.SSTab", 120, top, kWidth - 240, 6780);
    for (int tab = 0; tab < kTabCount; ++tab) {
        tabs.tabs.emplace_back(kTabCaptions[std::size_t(tab)]);
        // Page records lie relative to the tab control, below its row of tabs.
        ShapeRecord outer = frame(names, word(tab), 120, 420, 7200, 6240);
        ShapeRecord middle = frame(names, word(tab + 5), 120, 1500, 6960, 4620);
        middle.children.push_back(frame(names, word(tab + 9), 120, 1500, 6720, 3000));
        outer.children.push_back(std::move(middle));
        outer.tabPage = tab;
        tabs.children.push_back(std::move(outer));
        if (tab % 5 == 1)
            tabs.children.push_back(listView(names, 7440, 420, 7200, 3000));
        else if (tab % 5 == 3)
            tabs.children.push_back(flexGrid(names, 7440, 420, 7200, 3000));
        else
            continue;
        tabs.children.back().tabPage = tab;
    }
    return tabs;
}

// The leaf areas of the tab control's pages and frames, with their shares.
void addTabAreas(ShapeRecord &tabs, std::vector<LeafArea> &areas)
{
    for (ShapeRecord &record : tabs.children) {
        if (record.kind != "Frame")
            continue;
        const bool component = record.tabPage % 5 == 1 || record.tabPage % 5 == 3;
        areas.push_back({&tabs, 7440, component ? 3540 : 420, 7200, component ? 3120 : 6240, 0, record.tabPage});
        ShapeRecord &middle = record.children.front();
        areas.push_back({&record, 120, 240, 6960, 1200, 1});
        areas.push_back({&middle, 120, 240, 6720, 1200, 2});
        areas.push_back({&middle.children.front(), 120, 240, 6480, 2640, 3});
    }
}

// Makes the leaves, numbered in the order of the areas, and appends them to
// their containers deepest first, so that no area's container moves in
// memory before its leaves are in.
void shareOutLeaves(Names &names, std::vector<LeafArea> &areas, int leaves)
{
    int cells = 0;
    for (const LeafArea &area : areas)
        cells += area.columns() * area.rows();
    std::vector<std::vector<ShapeRecord>> made(areas.size());
    int number = 0;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        LeafArea &area = areas[i];
        // The last area takes the rounding's remainder.
        const int share = i + 1 == areas.size() ? leaves - number : leaves * area.columns() * area.rows() / cells;
        for (int k = 0; k < share; ++k) {
            made[i].push_back(leaf(names, area, number++));
            made[i].back().tabPage = area.tabPage;
        }
    }
    for (int depth = 3; depth >= 0; --depth) {
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (areas[i].depth != depth)
                continue;
            std::vector<ShapeRecord> &children = areas[i].container->children;
            children.insert(children.end(), std::make_move_iterator(made[i].begin()),
                            std::make_move_iterator(made[i].end()));
        }
    }
}

} // namespace

int countRecords(const std::vector<ShapeRecord> &records)
{
    int count = 0;
    for (const ShapeRecord &record : records)
        count += 1 + countRecords(record.children);
    return count;
}

DesignShape generateDesignShape(const std::string &name, int recordCount)
{
    DesignShape shape{name, "Parametrai", kWidth, kHeight, false, {}, {}};
    Names names;
    std::vector<LeafArea> areas;

    shape.records.push_back(header(names));
    shape.records.push_back(tabControl(names, 2580));
    // Frames shown in place of the tab control at times; hidden at opening.
    for (int stacked = 0; stacked < kStackedFrames; ++stacked) {
        shape.records.push_back(frame(names, word(20 + stacked), 120, 2580, kWidth - 240, 6780));
        shape.records.back().hidden = true;
    }
    shape.records.push_back(placed(names, "Line", 120, 9480, kWidth - 240, 0));
    for (int button = 0; button < 6; ++button) {
        shape.records.push_back(placed(names, "CommandButton", 120 + button * 1440, 9600, 1320, 420));
        shape.records.back().caption = word(27 + button);
    }

    // The containers are all in place: share the rest out as leaves.
    for (ShapeRecord &middle : shape.records[0].children) {
        for (ShapeRecord &inner : middle.children)
            areas.push_back({&inner, 120, 240, 3150, 1320, 2});
    }
    addTabAreas(shape.records[1], areas);
    for (int stacked = 0; stacked < kStackedFrames; ++stacked)
        areas.push_back({&shape.records[std::size_t(2 + stacked)], 120, 240, kWidth - 480, 6300});

    shareOutLeaves(names, areas, recordCount - countRecords(shape.records));
    // A tab control's records go in the order of its tabs.
    std::stable_sort(shape.records[1].children.begin(), shape.records[1].children.end(),
                     [](const ShapeRecord &a, const ShapeRecord &b) { return a.tabPage < b.tabPage; });
    return shape;
}

} // namespace bench
