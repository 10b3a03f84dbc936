#include "WebEnginePageView.h"

#include "ConfinedWebPage.h"

namespace platform {

WebEnginePageView::WebEnginePageView(QWebEngineProfile *profile, WebPageEvents events, QWidget *parent)
    : QWebEngineView(parent)
    , m_events(std::move(events))
{
    setPage(new ConfinedWebPage(profile, this));
    connect(this, &QWebEngineView::loadStarted, this, [this] {
        if (m_events.loadStarted)
            m_events.loadStarted();
    });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (m_events.loadFinished)
            m_events.loadFinished(ok);
    });
}

} // namespace platform
