#pragma once

#include <QStringList>

namespace shell {
class FormMain;
}

namespace frametesting {

// The captions of the menus that show in the frame's bar, in order.
QStringList menuBarCaptions(const shell::FormMain &frame);

// The design names of the frame's child windows that show.
QStringList openWindows(const shell::FormMain &frame);

// Closes every message box that comes up over the frame while it lives (a
// window that fails to open says so in one), keeping its text in messages.
void catchMessageBoxes(shell::FormMain &frame, QStringList &messages);

} // namespace frametesting
