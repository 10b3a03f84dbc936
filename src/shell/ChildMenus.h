#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;

namespace samples {
class FormWidget;
}

namespace shell {

// While a child window with a menu tree of its own is the active child, its
// top-level menus stand in the frame's menu bar instead of the frame's own;
// the frame's come back when a child without menus becomes active or the
// window goes. Its shortcuts work only while its menus are in the bar.
class ChildMenus : public QObject {
    Q_OBJECT

public:
    // The frame's menus are those in the bar now.
    ChildMenus(QMenuBar &bar, QMdiArea &area);

private:
    void childActivated(QMdiSubWindow *window);
    void showChildMenus(samples::FormWidget &owner);
    void showFrameMenus();
    void removeChildMenus();

    QMenuBar &m_bar;
    QList<QAction *> m_frameMenus;
    QPointer<QWidget> m_owner; // the FormWidget whose menus stand in the bar
    QList<QPointer<QAction>> m_childMenus;
};

} // namespace shell
