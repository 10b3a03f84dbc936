#pragma once

namespace platform {

// Installs, once, the accessible interfaces of the platform's controls that
// draw what a screen reader must read (the tab control, the multi-line text
// box, the captions of the data control and the data grid). Call it before
// the first window is built.
void installAccessibleControls();

} // namespace platform
