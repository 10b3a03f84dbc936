#pragma once

#include <QPoint>

namespace platform {
class TabControl;
}

namespace tabtesting {

// The middle of a tab where the control lays it out: rows of tabsPerRow
// sharing the width, the first row on top. Worked out here, not asked of the
// control, so that a test of the layout does not take the layout's word.
QPoint tabCentre(const platform::TabControl &control, int tab);

} // namespace tabtesting
