#pragma once

#include <QSize>

namespace shell {

// The frame's first size: the designed one, but no wider and no taller than
// the screen's available area, so that its bottom and right edge show (a
// large scale factor makes the design taller than a laptop's screen).
QSize firstFrameSize(QSize designed, QSize available);

} // namespace shell
