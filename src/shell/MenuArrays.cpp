#include "MenuArrays.h"

#include "FormMain.h"

#include "samples/SampleCatalogue.h"

namespace shell {
namespace {

// The Forms menu lists the sample windows' catalogue, each by its design's name.
std::vector<MenuEntry> formsMenuEntries()
{
    std::vector<MenuEntry> entries;
    for (const samples::CatalogueEntry &entry : samples::formsCatalogue())
        entries.push_back({entry.index, entry.isSeparator() ? QStringLiteral("-") : QString::fromLatin1(entry.designName)});
    return entries;
}

} // namespace

const std::vector<MenuArray> &frameMenuArrays()
{
    static const std::vector<MenuArray> arrays{
        {QStringLiteral("mnuUrl"), QStringLiteral("URL"), QStringLiteral("mnuUrl1"), &FormMain::urlCommand,
         {{0, QStringLiteral("Load URL")}, {1, QStringLiteral("Get URL")}}},
        {QStringLiteral("mnuOdbc"), QStringLiteral("ODBC"), QStringLiteral("mnuOdbc1"), &FormMain::odbcCommand,
         {{0, QStringLiteral("Check ODBC")}}},
        {QStringLiteral("mnuRemove"), QStringLiteral("Remove"), QStringLiteral("mnuRemove1"),
         &FormMain::removeCommand, {{1, QStringLiteral("Uninstall")}}},
        {QStringLiteral("mnuForms"), QStringLiteral("Forms"), QStringLiteral("mnuForms1"), &FormMain::formsCommand,
         formsMenuEntries()},
    };
    return arrays;
}

} // namespace shell
