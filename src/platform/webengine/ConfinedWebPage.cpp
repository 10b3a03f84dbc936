#include "ConfinedWebPage.h"

#include "platform/BrowserAddress.h"

namespace platform {

ConfinedWebPage::ConfinedWebPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
}

bool ConfinedWebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // Frames inside a page follow the engine's own rules: pages build them
    // from about:srcdoc and the like, and they cannot leave the page.
    return !isMainFrame || isBrowserAddress(url);
}

QWebEnginePage *ConfinedWebPage::createWindow(WebWindowType)
{
    return nullptr; // pop-ups, target=_blank links and "open in new window" go nowhere
}

} // namespace platform
