#pragma once

#include "FormDescription.h"

#include <QList>

#include <vector>

class QAction;
class QWidget;

namespace samples {

// Builds a design's menu tree under owner: the actions that stand in a menu
// bar, each top-level entry with its submenu. Entries carry their names,
// indices, captions, shortcuts and state flags, and run nothing.
QList<QAction *> buildMenuTree(const std::vector<MenuRecord> &menus, QWidget &owner);

} // namespace samples
