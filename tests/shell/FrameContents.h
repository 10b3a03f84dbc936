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

} // namespace frametesting
