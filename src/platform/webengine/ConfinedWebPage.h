#pragma once

#include <QWebEnginePage>

namespace platform {

// A page that stays where the program sends it: its main frame goes only to
// http and https addresses and about:blank (also when a link, a script or a
// redirect takes it elsewhere), and it opens no window of its own.
class ConfinedWebPage : public QWebEnginePage {
    Q_OBJECT

public:
    ConfinedWebPage(QWebEngineProfile *profile, QObject *parent);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
};

} // namespace platform
