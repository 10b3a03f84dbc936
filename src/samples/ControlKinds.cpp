/*
 * Classifies control kind names by exact, case-sensitive comparison with fixed lists or single
 * names; nothing is parsed. The lists overlap: "Timer" is both intrinsic and placed by its corner,
 * and the other five corner-placed names are also component classes, so one kind can pass more
 * than one test.
 */
#include "ControlKinds.h"

#include <algorithm>
#include <array>

namespace samples {
namespace {

constexpr std::array<std::string_view, 12> kIntrinsicKinds{
    "Label", "TextBox", "CommandButton", "CheckBox", "OptionButton", "ComboBox",
    "ListBox", "Frame", "PictureBox", "Line", "Timer", "VScrollBar"};

constexpr std::array<std::string_view, 6> kCornerPlacedKinds{
    "Timer", "MSComDlg.CommonDialog", "MSComctlLib.ImageList", "MSCommLib.MSComm",
    "MSWinsockLib.Winsock", "InetCtlsObjects.Inet"};

// A linear search shared by both fixed arrays, with the size taken from the array's type.
template <std::size_t N>
bool contains(const std::array<std::string_view, N> &kinds, std::string_view kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

} // namespace

const std::vector<std::string_view> &componentClasses()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid; the views point at string literals.
    static const std::vector<std::string_view> classes{
        "TabDlg.SSTab",
        "MSComctlLib.ListView",
        "MSComctlLib.TreeView",
        "MSComctlLib.TabStrip",
        "MSComctlLib.ImageList",
        "MSComctlLib.ProgressBar",
        "MSHierarchicalFlexGridLib.MSHFlexGrid",
        "MSDataGridLib.DataGrid",
        "MSComCtl2.DTPicker",
        "MSComCtl2.UpDown",
        "MSComCtl2.MonthView",
        "MSComDlg.CommonDialog",
        "RichTextLib.RichTextBox",
        "MSAdodcLib.Adodc",
        "MSCommLib.MSComm",
        "MSWinsockLib.Winsock",
        "InetCtlsObjects.Inet",
        "SHDocVwCtl.WebBrowser",
    };
    return classes;
}

bool isIntrinsicKind(std::string_view kind)
{
    return contains(kIntrinsicKinds, kind);
}

bool isComponentClass(std::string_view kind)
{
    const auto &classes = componentClasses();
    return std::find(classes.begin(), classes.end(), kind) != classes.end();
}

bool holdsChildren(std::string_view kind)
{
    // The tab strip has tabs but holds no children; only the SSTab kind does, through
    // isTabControl.
    return kind == "Frame" || kind == "PictureBox" || isTabControl(kind);
}

bool isTabControl(std::string_view kind)
{
    return kind == "TabDlg.SSTab";
}

bool hasTabs(std::string_view kind)
{
    return isTabControl(kind) || kind == "MSComctlLib.TabStrip";
}

bool isWindowless(std::string_view kind)
{
    return kind == "Label" || kind == "Line";
}

bool isLine(std::string_view kind)
{
    return kind == "Line";
}

bool isPlacedByCornerOnly(std::string_view kind)
{
    return contains(kCornerPlacedKinds, kind);
}

} // namespace samples
