#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// The kind of a shape record that stands for a placed user control: a plain
// container of the user control's own records.
inline constexpr char kUserControlShape[] = "UserControl";

// One record of a generated screen, in the terms of the description format
// (places in twips, colours as 0x00BBGGRR), but owing nothing to the reader:
// the bare program is built from the same shape.
struct ShapeRecord {
    std::string kind; // Label, TextBox, ..., TabDlg.SSTab, MSComctlLib.ListView, ...
    std::string name;
    std::optional<int> index; // members of a control array
    std::string caption;      // the kinds that show one
    std::string text;         // TextBox, ComboBox
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;           // a Line runs from (left, top) to (left + width, top + height)
    bool hidden = false;
    int style = 0;            // ComboBox: 2 list only
    bool multiLine = false;   // TextBox
    int value = 0;            // CheckBox, OptionButton: 1 ticked or selected
    std::optional<std::uint32_t> backColour;
    std::optional<std::uint32_t> foreColour;
    bool bold = false;        // weight 700, in the font below
    std::string fontFace;     // empty: MS Sans Serif
    double fontPoints = 0;    // 0: 8.25, or no font of its own when not bold
    int alignment = 0;        // Label: 1 right, 2 centred
    int borderStyle = 0;      // Label: 1 single line
    std::string toolTip;
    int tabPage = -1;         // a record on a tab control's page

    std::vector<std::string> tabs;                     // tab control, tab strip
    int currentTab = 0;                                // tab control, tab strip: the tab shown at opening
    std::vector<std::pair<std::string, int>> columns;  // list view: text and width in twips
    int rows = 0;                                      // flex grid
    int columnCount = 0;
    std::string dateFormat;                            // date picker

    std::vector<ShapeRecord> children; // Frame, tab control
};

// One entry of a menu tree, with its submenu.
struct ShapeMenu {
    std::string name;
    std::string caption;  // "-" is a separator line
    std::string shortcut; // "Ctrl+Shift+F12"; empty for none
    bool visible = true;
    bool enabled = true;
    std::vector<ShapeMenu> children;
};

struct DesignShape {
    std::string name;
    std::string caption;
    int width = 0; // client size in twips
    int height = 0;
    bool maximized = false; // the window opens filling the MDI area
    std::vector<ShapeRecord> records;
    std::vector<ShapeMenu> menus; // the menu bar's entries, if the window has its own
};

// The records of the largest product screen.
inline constexpr int kScreenRecords = 2000;

// The shape of a large product screen of recordCount control records (every
// record counts, nested ones too): frames three deep, a tab control whose
// pages hold records and frames, two hidden frames stacked over it, a few
// list views, grids and date pickers, and a mix of kinds, Lithuanian
// captions, hidden records, fonts and colours like the product's. The same
// count always gives the same shape.
DesignShape generateDesignShape(const std::string &name, int recordCount);

// Every record of the shape, nested ones included.
int countRecords(const std::vector<ShapeRecord> &records);

} // namespace bench
