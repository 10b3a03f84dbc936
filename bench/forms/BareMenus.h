#pragma once

#include "forms/DesignShape.h"

#include <QList>

class QAction;
class QWidget;

namespace bench {

// The baseline's menu tree: the shape's menus made directly with the
// toolkit, as a program written by hand would make them (a QMenu for an
// entry with a submenu, a QAction for the others, separators, shortcut keys
// and the two flags), owned by owner. Returns the menu bar's entries.
QList<QAction *> buildBareMenus(const std::vector<ShapeMenu> &menus, QWidget &owner);

} // namespace bench
