#pragma once

class QIcon;
class QImage;

namespace platform {

// The program's icon, 32 x 32 unless another size is asked for (the desktop's
// icon theme takes it at several); every window of the program carries it.
QImage programIconImage(int size = 32);
QIcon programIcon();
// The icon of a window that has none: blank, where the toolkit would show
// its own logo for a window without an icon.
QIcon blankIcon();

} // namespace platform
