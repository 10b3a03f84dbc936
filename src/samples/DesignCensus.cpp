#include "DesignCensus.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace samples {

namespace {

struct Tally {
    DesignCensus census;
    std::set<std::string_view> names; // views into the design, which outlives the tally

    template <typename Record>
    void count(const Record &record, const std::string &kind)
    {
        ++census.records;
        ++census.byKind[kind];
        names.insert(record.name);
        if (record.index)
            census.arrayIndices[record.name].push_back(*record.index);
    }

    void addControls(const ControlRecords &records)
    {
        for (const ControlRecord &record : records) {
            count(record, record.kind);
            addControls(record.children);
        }
    }

    void addMenus(const std::vector<MenuRecord> &records)
    {
        for (const MenuRecord &record : records) {
            count(record, "Menu");
            addMenus(record.children);
        }
    }
};

} // namespace

DesignCensus takeCensus(const FormDescription &design)
{
    Tally tally;
    tally.addMenus(design.menus);
    tally.addControls(design.controls);
    DesignCensus census = std::move(tally.census);
    census.names = static_cast<int>(tally.names.size());
    census.arrays = static_cast<int>(census.arrayIndices.size());
    for (auto &[name, indices] : census.arrayIndices)
        std::sort(indices.begin(), indices.end());
    return census;
}

} // namespace samples
