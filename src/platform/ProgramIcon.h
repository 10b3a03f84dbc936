#pragma once

class QIcon;
class QImage;

namespace platform {

// The program's 32 x 32 icon, drawn once; every window of the program carries it.
QImage programIconImage();
QIcon programIcon();

} // namespace platform
