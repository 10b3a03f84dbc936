#pragma once

// The vocabulary of control kinds that a description may name: the intrinsic
// kinds of the window system, the component classes the platform supplies,
// and (by their own names) the user controls of the design library.

#include <string_view>
#include <vector>

namespace samples {

bool isIntrinsicKind(std::string_view kind);
bool isComponentClass(std::string_view kind);
const std::vector<std::string_view> &componentClasses();

// Kinds that hold child records: Frame, PictureBox and the tab control.
bool holdsChildren(std::string_view kind);
// The tab control, whose children lie on its tabs.
bool isTabControl(std::string_view kind);
// Kinds with tabs of their own: the tab control and the tab strip.
bool hasTabs(std::string_view kind);
// A Line is placed by its two end points.
bool isLine(std::string_view kind);
// Labels and lines have no window of their own: they are drawn on their
// container, under the controls that have one.
bool isWindowless(std::string_view kind);
// A Timer and the components invisible at run time have only a left and a top.
bool isPlacedByCornerOnly(std::string_view kind);

} // namespace samples
