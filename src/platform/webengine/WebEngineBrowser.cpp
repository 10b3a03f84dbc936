#include "WebEngineBrowser.h"

#include "WebEnginePageView.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

namespace platform {

WebEngineBrowser::WebEngineBrowser() = default;

QList<LibraryVersion> WebEngineBrowser::libraryVersions() const
{
    return {{QStringLiteral("Qt WebEngine"), QString::fromLatin1(qWebEngineVersion())},
            {QStringLiteral("Chromium"), QString::fromLatin1(qWebEngineChromiumVersion())}};
}

QWebEngineProfile *WebEngineBrowser::profile()
{
    // Made with the first view: creating a profile starts the engine.
    if (!m_profile) {
        m_profile = new QWebEngineProfile(this); // no storage name: off the record
        QWebEngineSettings *settings = m_profile->settings();
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        // A link to a scheme the engine does not know (mailto:, ssh:, ...),
        // also inside a frame, would otherwise go to the desktop's handler.
        settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        QObject::connect(m_profile, &QWebEngineProfile::downloadRequested, m_profile,
                         [](QWebEngineDownloadRequest *download) { download->cancel(); });
    }
    return m_profile;
}

WebPageView *WebEngineBrowser::createView(QWidget *parent, WebPageEvents events)
{
    return new WebEnginePageView(profile(), std::move(events), parent);
}

} // namespace platform
