#pragma once

#include <QString>

#include <vector>

namespace shell {

class FormMain;

struct MenuEntry {
    int index;
    QString caption; // "-" makes a separator line

    bool isSeparator() const { return caption == u"-"; }
};

// One menu of the frame: its entries form one menu array that shares a name
// and a command routine and is told apart by index (with gaps).
struct MenuArray {
    QString menuName;
    QString menuCaption;
    QString arrayName;
    void (FormMain::*command)(int index);
    std::vector<MenuEntry> entries;
};

const std::vector<MenuArray> &frameMenuArrays();

} // namespace shell
