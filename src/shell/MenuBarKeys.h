#pragma once

#include <QObject>

class QMenuBar;

namespace shell {

// F10, and Alt pressed and released alone, open the frame's menu bar at its
// first menu, the same in every style, so that the arrow keys and Enter
// choose an entry; pressed again while the bar is open they leave it. Alt
// with another key, or with a click in between, opens nothing (Alt+Backspace
// stays an entry's shortcut).
class MenuBarKeys : public QObject {
    Q_OBJECT

public:
    // Watches the application's key events for the window that holds bar.
    explicit MenuBarKeys(QMenuBar &bar);
    ~MenuBarKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Opens the bar's first menu that shows, or closes the one that is open.
    void toggleMenus();
    bool isForFrame(const QObject *watched) const;

    QMenuBar &m_bar;
    bool m_altAlone = false; // Alt is down and nothing else happened since
};

} // namespace shell
