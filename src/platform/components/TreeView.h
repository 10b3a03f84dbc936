#pragma once

#include <QTreeWidget>

namespace platform {

// The tree view (MSComctlLib.TreeView): an empty tree without a header.
class TreeView : public QTreeWidget {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSComctlLib.TreeView";

    explicit TreeView(QWidget *parent = nullptr);
};

} // namespace platform
