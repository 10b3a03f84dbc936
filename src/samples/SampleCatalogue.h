#pragma once

#include <vector>

namespace samples {

// One entry of the Forms menu: the sample window it opens, by the design's
// name, which is also the entry's caption. A separator opens nothing.
struct CatalogueEntry {
    int index;              // the entry's index in the menu array (with gaps)
    const char *designName; // nullptr: a separator line

    bool isSeparator() const { return designName == nullptr; }
};

// The sample windows in the order of the Forms menu: the product's screens,
// a separator, the browser samples. The window program's menu and the
// report's Forms checks both read it.
const std::vector<CatalogueEntry> &formsCatalogue();

// The sample window that a Forms entry opens, by the entry's index; none for
// the separator and for any index not in the menu.
const char *sampleWindowOfFormsEntry(int index);

} // namespace samples
