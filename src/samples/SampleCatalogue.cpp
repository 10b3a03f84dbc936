#include "SampleCatalogue.h"

namespace samples {

const std::vector<CatalogueEntry> &formsCatalogue()
{
    static const std::vector<CatalogueEntry> entries{
        {0, "frmEditKainininkas"}, {1, "frmParametrai"}, {2, "frmTiekUzsList"},
        {3, "frmPrekDesc"},        {4, "frmPvmf"},       {5, "frm_ProjDarbGraf1"},
        {100, nullptr},            {101, "WebBrowser1"}, {102, "WebBrowser2"},
    };
    return entries;
}

const char *sampleWindowOfFormsEntry(int index)
{
    for (const CatalogueEntry &entry : formsCatalogue()) {
        if (entry.index == index)
            return entry.designName;
    }
    return nullptr;
}

} // namespace samples
