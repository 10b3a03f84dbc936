#include "MenuTree.h"

#include "DesignText.h"
#include "FormBuilder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace samples {
namespace {

void describe(QAction &action, const MenuRecord &record)
{
    action.setObjectName(toQString(record.name));
    if (record.index)
        action.setProperty(kIndexProperty, int(*record.index));
    if (!record.shortcut.empty())
        action.setShortcut(QKeySequence::fromString(toQString(record.shortcut), QKeySequence::PortableText));
    // An entry left out takes everything beneath it along; a greyed one
    // cannot be chosen.
    action.setVisible(record.visible);
    action.setEnabled(record.enabled);
}

QAction *buildEntry(const MenuRecord &record, QWidget &owner, QMenu *parentMenu)
{
    // What a menu holds belongs to it; the menu bar's entries to the window.
    QWidget *parent = parentMenu ? static_cast<QWidget *>(parentMenu) : &owner;
    QAction *action = nullptr;
    if (!record.children.empty()) {
        auto *menu = new QMenu(toQString(record.caption), parent);
        for (const MenuRecord &child : record.children)
            menu->addAction(buildEntry(child, owner, menu));
        action = menu->menuAction();
    } else if (record.isSeparator()) {
        action = new QAction(parent);
        action->setSeparator(true);
    } else {
        action = new QAction(toQString(record.caption), parent);
    }
    describe(*action, record);
    return action;
}

} // namespace

QList<QAction *> buildMenuTree(const std::vector<MenuRecord> &menus, QWidget &owner)
{
    QList<QAction *> bar;
    for (const MenuRecord &record : menus)
        bar.append(buildEntry(record, owner, nullptr));
    return bar;
}

} // namespace samples
