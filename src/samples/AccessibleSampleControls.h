#pragma once

namespace samples {

// Installs, once, the accessible interfaces of the controls that the sample
// windows draw themselves (a frame is a grouping named by its caption, a
// line a separator), and those of the platform's controls. Call it before
// the first window is built.
void installAccessibleControls();

} // namespace samples
