/*
 * Derives a tab's centre from width, tabsPerRow and tabHeight only.
 */
#include "TabControlTesting.h"

#include "platform/components/TabControl.h"

namespace tabtesting {

QPoint tabCentre(const platform::TabControl &control, int tab)
{
    const int perRow = control.tabsPerRow();
    const int column = tab % perRow;
    // Width 400, three a row: column 1 spans 133 to 266, centre x 199.
    const int left = column * control.width() / perRow;
    const int right = (column + 1) * control.width() / perRow;
    return {(left + right) / 2, (tab / perRow) * control.tabHeight() + control.tabHeight() / 2};
}

} // namespace tabtesting
