#pragma once

#include "platform/LibraryVersions.h"
#include "platform/WebBrowserEngine.h"

#include <QObject>

class QWebEngineProfile;

namespace platform {

// The browser engine on Qt WebEngine. Every view shares one off-the-record
// profile: nothing a page leaves (cookies, cache, storage) is written to
// disk, and no download is saved.
class WebEngineBrowser : public QObject, public WebBrowserEngine, public LibraryVersions {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VERIFY_WEB_BROWSER_ENGINE_IID)
    Q_INTERFACES(platform::WebBrowserEngine platform::LibraryVersions)

public:
    WebEngineBrowser();

    WebPageView *createView(QWidget *parent, WebPageEvents events) override;
    // Qt WebEngine and the Chromium it carries.
    QList<LibraryVersion> libraryVersions() const override;

private:
    QWebEngineProfile *profile();

    QWebEngineProfile *m_profile = nullptr;
};

} // namespace platform
