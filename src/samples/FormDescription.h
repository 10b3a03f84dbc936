#pragma once

// The plain model of a window or user control design. It holds data only and
// depends on the standard library alone; the builder turns it into widgets.

#include <cstdint>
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

struct ControlRecord {
    std::string name;
    std::optional<std::uint16_t> index; // members of a control array only
    std::string kind;                   // intrinsic kind or component class identifier
    std::string caption;
    std::string text;
    Place place;
    bool visible = true;
    bool multiLine = false; // TextBox
    int scrollBars = 0;     // TextBox: 0 none, 2 vertical, 3 both
    std::vector<ControlRecord> children;
};

struct FormDescription {
    std::string name;
    DesignRole role = DesignRole::SampleWindow;
    std::string caption;
    int clientWidth = 0;  // twips
    int clientHeight = 0; // twips
    bool maximized = false;
    bool hasIcon = true;
    std::vector<ControlRecord> controls; // in design order, which is also the tab order
};

} // namespace samples
