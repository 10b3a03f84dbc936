#include "BareMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace bench {
namespace {

QAction *buildEntry(const ShapeMenu &entry, QWidget &parent)
{
    QAction *action = nullptr;
    if (!entry.children.empty()) {
        auto *menu = new QMenu(QString::fromStdString(entry.caption), &parent);
        for (const ShapeMenu &child : entry.children)
            menu->addAction(buildEntry(child, *menu));
        action = menu->menuAction();
    } else if (entry.caption == "-") {
        action = new QAction(&parent);
        action->setSeparator(true);
    } else {
        action = new QAction(QString::fromStdString(entry.caption), &parent);
    }
    action->setObjectName(QString::fromStdString(entry.name));
    if (!entry.shortcut.empty())
        action->setShortcut(QKeySequence::fromString(QString::fromStdString(entry.shortcut)));
    action->setVisible(entry.visible);
    action->setEnabled(entry.enabled);
    return action;
}

} // namespace

QList<QAction *> buildBareMenus(const std::vector<ShapeMenu> &menus, QWidget &owner)
{
    QList<QAction *> bar;
    for (const ShapeMenu &menu : menus)
        bar.append(buildEntry(menu, owner));
    return bar;
}

} // namespace bench
