// The description reader on any bytes: it takes a file whole or refuses it
// with a line and a reason, and what it takes keeps the format's rules, which
// the census of the design shows.
#include "FuzzExpect.h"

#include "samples/DescriptionReader.h"
#include "samples/DesignCensus.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

using samples::ControlRecord;
using samples::ControlRecords;
using samples::MenuRecord;

// The user controls that the seed designs place.
const std::set<std::string, std::less<>> kUserControls{"ctrBandymas", "ctrVidinis", "ctrInterval", "ctrSelectr",
                                                       "ctrTransp", "ctrCharak", "ctrSearch"};

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                                         : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

struct NameUse {
    std::string kind;
    bool indexed = false;
    std::set<int> indices;
    int records = 0;
};

// Every record's name and index once, one kind a name, a name alone or an
// array but not both; every text UTF-8.
struct Walk {
    std::map<std::string, NameUse> names;
    int records = 0;

    void use(const std::string &name, std::optional<std::uint16_t> index, const std::string &kind)
    {
        ++records;
        FUZZ_EXPECT(!name.empty());
        const auto [found, isNew] = names.try_emplace(name);
        NameUse &use = found->second;
        if (isNew) {
            use.kind = kind;
            use.indexed = index.has_value();
        }
        FUZZ_EXPECT(use.kind == kind);
        FUZZ_EXPECT(use.indexed == index.has_value());
        FUZZ_EXPECT(use.indices.insert(index ? int(*index) : -1).second);
        ++use.records;
    }

    void controls(const ControlRecords &records)
    {
        for (const ControlRecord &record : records) {
            use(record.name, record.index, record.kind);
            FUZZ_EXPECT(isUtf8(record.caption) && isUtf8(record.text) && isUtf8(record.toolTip)
                        && isUtf8(record.customFormat));
            for (const auto &tab : record.tabs)
                FUZZ_EXPECT(isUtf8(tab.caption));
            for (const auto &column : record.columns)
                FUZZ_EXPECT(isUtf8(column.text));
            if (record.font)
                FUZZ_EXPECT(record.font->points > 0 && isUtf8(record.font->face));
            if (!record.tabs.empty())
                FUZZ_EXPECT(record.currentTab >= 0 && record.currentTab < int(record.tabs.size()));
            if (record.tabPage)
                FUZZ_EXPECT(*record.tabPage >= 0);
            controls(record.children);
        }
    }

    void menus(const std::vector<MenuRecord> &records)
    {
        for (const MenuRecord &record : records) {
            use(record.name, record.index, "Menu");
            FUZZ_EXPECT(isUtf8(record.caption));
            menus(record.children);
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const samples::ReadResult read = samples::readDescription(text, "fuzz.design", kUserControls);
    if (!read.description) {
        // Refused with the line of the fault and a reason.
        FUZZ_EXPECT(read.error.line >= 1);
        FUZZ_EXPECT(read.error.line <= 1 + std::count(text.begin(), text.end(), '\n'));
        FUZZ_EXPECT(!read.error.reason.empty());
        FUZZ_EXPECT(read.error.message().starts_with("fuzz.design:"));
        return 0;
    }
    const samples::FormDescription &design = *read.description;
    FUZZ_EXPECT(isUtf8(design.name) && isUtf8(design.caption));

    Walk walk;
    walk.menus(design.menus);
    walk.controls(design.controls);

    const samples::DesignCensus census = samples::takeCensus(design);
    FUZZ_EXPECT(census.records == walk.records);
    FUZZ_EXPECT(census.records == std::accumulate(census.byKind.begin(), census.byKind.end(), 0,
                                                  [](int sum, const auto &kind) { return sum + kind.second; }));
    FUZZ_EXPECT(census.names == int(walk.names.size()));
    FUZZ_EXPECT(census.arrays == int(census.arrayIndices.size()));
    for (const auto &[name, indices] : census.arrayIndices) {
        FUZZ_EXPECT(std::adjacent_find(indices.begin(), indices.end(), std::greater_equal<>()) == indices.end());
        FUZZ_EXPECT(walk.names.at(name).indexed);
        FUZZ_EXPECT(int(indices.size()) == walk.names.at(name).records);
    }
    return 0;
}
