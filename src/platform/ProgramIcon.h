#pragma once

class QIcon;
class QImage;

namespace platform {

// The program's 32 x 32 icon, drawn once; every window of the program carries it.
QImage programIconImage();
QIcon programIcon();
// The icon of a window that has none: blank, where the toolkit would show
// its own logo for a window without an icon.
QIcon blankIcon();

} // namespace platform
