#pragma once

#include "platform/WebBrowserEngine.h"

#include <QWebEngineView>

class QWebEngineProfile;

namespace platform {

// A Qt WebEngine view of one confined page.
class WebEnginePageView : public QWebEngineView, public WebPageView {
    Q_OBJECT

public:
    WebEnginePageView(QWebEngineProfile *profile, WebPageEvents events, QWidget *parent);

    QWidget *widget() override { return this; }
    void load(const QUrl &address) override { QWebEngineView::load(address); }
    QUrl url() const override { return QWebEngineView::url(); }
    QString title() const override { return QWebEngineView::title(); }

private:
    WebPageEvents m_events;
};

} // namespace platform
