#include "ChildMenus.h"

#include "samples/FormWidget.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace shell {

ChildMenus::ChildMenus(QMenuBar &bar, QMdiArea &area)
    : QObject(&bar)
    , m_bar(bar)
    , m_frameMenus(bar.actions())
{
    connect(&area, &QMdiArea::subWindowActivated, this, &ChildMenus::childActivated);
}

void ChildMenus::childActivated(QMdiSubWindow *window)
{
    if (!window) {
        // No child is active: the last one went, or the frame itself lost
        // the focus; a window that is still open keeps its menus.
        if (!m_owner || !m_owner->isVisible())
            showFrameMenus();
        return;
    }
    auto *form = qobject_cast<samples::FormWidget *>(window->widget());
    if (form && !form->menuBarActions().isEmpty())
        showChildMenus(*form);
    else
        showFrameMenus();
}

void ChildMenus::showChildMenus(samples::FormWidget &owner)
{
    if (m_owner == &owner)
        return;
    removeChildMenus();
    m_owner = &owner;
    connect(&owner, &QObject::destroyed, this, &ChildMenus::showFrameMenus);
    for (QAction *frameMenu : std::as_const(m_frameMenus))
        frameMenu->setVisible(false);
    for (QAction *menu : owner.menuBarActions()) {
        m_bar.addAction(menu);
        m_childMenus.append(menu);
    }
}

void ChildMenus::showFrameMenus()
{
    removeChildMenus();
    for (QAction *frameMenu : std::as_const(m_frameMenus))
        frameMenu->setVisible(true);
}

void ChildMenus::removeChildMenus()
{
    if (m_owner)
        disconnect(m_owner, &QObject::destroyed, this, &ChildMenus::showFrameMenus);
    m_owner.clear();
    for (const QPointer<QAction> &menu : std::as_const(m_childMenus)) {
        if (menu)
            m_bar.removeAction(menu);
    }
    m_childMenus.clear();
}

} // namespace shell
