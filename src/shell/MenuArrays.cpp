#include "MenuArrays.h"

#include "FormMain.h"

namespace shell {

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
         {{0, QStringLiteral("frmEditKainininkas")},
          {1, QStringLiteral("frmParametrai")},
          {2, QStringLiteral("frmTiekUzsList")},
          {3, QStringLiteral("frmPrekDesc")},
          {4, QStringLiteral("frmPvmf")},
          {5, QStringLiteral("frm_ProjDarbGraf1")},
          {100, QStringLiteral("-")},
          {101, QStringLiteral("WebBrowser1")},
          {102, QStringLiteral("WebBrowser2")}}},
    };
    return arrays;
}

} // namespace shell

namespace shell {

const char *sampleWindowOfFormsEntry(int index)
{
    switch (index) {
    case 0: return "frmEditKainininkas";
    case 1: return "frmParametrai";
    case 2: return "frmTiekUzsList";
    case 3: return "frmPrekDesc";
    case 4: return "frmPvmf";
    case 5: return "frm_ProjDarbGraf1";
    case 101: return "WebBrowser1";
    case 102: return "WebBrowser2";
    default: return nullptr;
    }
}

} // namespace shell
