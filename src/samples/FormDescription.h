#pragma once

// The plain model of a window or user control design. It holds data only and
// depends on the standard library alone; the reader fills it from a
// description file and the builder turns it into widgets.

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

namespace samples {

enum class DesignRole {
    SampleWindow, // opened from the Forms menu
    UserControl,  // placed by other designs as one control record
    CheckWindow,  // a connectivity check window; its routines live in code
};

// Place and size in twips, relative to the container's top-left corner.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

// A line's end points in twips, relative to its container.
struct LineEnds {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// A colour as the designs store it: with the top bit set, the low byte names
// a system colour; otherwise 0x00BBGGRR.
using DesignColourValue = std::uint32_t;

struct FontSetting {
    std::string face = "MS Sans Serif";
    double points = 8.25;
    int weight = 400; // 300 light, 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    int characterSet = 0; // 186 is Baltic; the text itself is Unicode
};

struct ListColumn {
    std::string text;
    int width = 0;     // twips; 0 takes no room
    int alignment = 0; // 0 left, 1 right, 2 centred
};

struct ListImage {
    int width = 0; // pixels
    int height = 0;
    DesignColourValue maskColour = 0x00C0C0C0;
};

// One tab of a tab control or tab strip.
struct TabSetting {
    std::string caption;
};

struct ControlRecord;
// The records of a container. The reader puts all of a design's records in
// one block of memory that goes with the design (FormDescription::recordMemory);
// records made in code use the ordinary heap.
using ControlRecords = std::pmr::vector<ControlRecord>;

struct ControlRecord {
    ControlRecord() = default;
    // Its nested records will come from that memory.
    explicit ControlRecord(std::pmr::memory_resource *memory) : children(memory) {}

    std::string name;
    std::optional<std::uint16_t> index; // members of a control array only
    std::string kind;                   // intrinsic kind, component class identifier or user control name
    std::optional<int> tabPage;         // children of a tab control: the page that holds it
    std::string caption;
    std::string text;
    Place place;
    std::optional<LineEnds> lineEnds; // Line only, in place of the place
    bool visible = true;
    bool enabled = true;

    // Settings, each for the kinds that use it.
    int style = 0;                       // ComboBox: 0 editable, 2 list only; CommandButton: 1 graphical
    bool sorted = false;                 // ComboBox, ListBox
    int alignment = 0;                   // Label: 0 left, 1 right, 2 centred; CheckBox: 1 box right
    int borderStyle = 0;                 // Label: 1 single line
    bool multiLine = false;              // TextBox
    int scrollBars = 0;                  // TextBox: 0 none, 2 vertical, 3 both
    int value = 0;                       // CheckBox: 0, 1 ticked, 2 grey; OptionButton: 1 selected
    std::optional<DesignColourValue> backColour;
    std::optional<DesignColourValue> foreColour;
    std::optional<DesignColourValue> borderColour; // Line
    std::optional<FontSetting> font;
    std::string toolTip;

    // Component settings.
    int view = 3; // ListView: 0 icon, 1 small icon, 2 list, 3 report
    std::vector<ListColumn> columns;     // ListView
    std::vector<ListImage> images;       // ImageList
    std::vector<TabSetting> tabs;        // tab control, tab strip
    int tabsPerRow = 0;                  // tab control; 0: all in one row
    int currentTab = 0;                  // tab control, tab strip
    int tabHeight = 0;                   // tab control, twips; 0: the component's own
    int rows = 2;                        // flex grid
    int columnCount = 2;                 // flex grid
    int fixedRows = 1;                   // flex grid
    int fixedColumns = 1;                // flex grid
    std::string customFormat;            // date picker

    ControlRecords children; // Frame, PictureBox and tab control only
};

struct MenuRecord {
    std::string name;
    std::optional<std::uint16_t> index;
    std::string caption; // "-" is a separator line
    std::string shortcut; // portable text, such as "Ctrl+Shift+F12"; empty for none
    bool visible = true;
    bool enabled = true;
    std::vector<MenuRecord> children;

    bool isSeparator() const { return caption == "-"; }
};

struct FormDescription {
    FormDescription() = default;
    // Its records will come from that memory, which it keeps.
    explicit FormDescription(std::shared_ptr<std::pmr::memory_resource> memory)
        : recordMemory(std::move(memory)), controls(recordMemory.get()) {}

    // Declared before the records, so that it goes after them.
    std::shared_ptr<std::pmr::memory_resource> recordMemory;
    std::string name;
    DesignRole role = DesignRole::SampleWindow;
    std::string caption;
    int clientWidth = 0;  // twips
    int clientHeight = 0; // twips
    std::optional<Point> clientPosition; // twips, inside the frame; sample windows only
    bool maximized = false;
    bool hasIcon = true;
    std::optional<DesignColourValue> backColour; // the client area's; the palette's own without it
    std::vector<MenuRecord> menus;
    ControlRecords controls; // in design order, which is also the tab order
};

} // namespace samples
