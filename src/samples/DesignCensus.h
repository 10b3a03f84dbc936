#pragma once

// Counts of a design's own records: by kind, by name, and the indices of its
// control arrays. A placed user control counts as one record of its kind;
// its content belongs to its own design. Standard library only, so that the
// census tool can be built without Qt.

#include "FormDescription.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace samples {

struct DesignCensus {
    int records = 0;                      // control records and menu records
    std::map<std::string, int> byKind;    // "Menu" for menu records
    int names = 0;                        // distinct names
    int arrays = 0;                       // names whose records carry an index
    std::map<std::string, std::vector<std::uint16_t>> arrayIndices; // in ascending order
};

DesignCensus takeCensus(const FormDescription &design);

} // namespace samples
