#include "TreeView.h"

namespace platform {

TreeView::TreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
}

} // namespace platform
