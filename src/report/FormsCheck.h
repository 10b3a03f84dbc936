#pragma once

#include "CheckResult.h"

#include <functional>

namespace platform {
class ComponentRegistry;
}

namespace samples {
class DesignLibrary;
}

namespace report {

// Every entry of the Forms menu: its window is built off screen from its
// design, as the menu's command builds it, and destroyed again. A window
// that cannot be built fails with the description the menu's message box
// would show; an entry whose design this build does not hold opens nothing
// in the window and is skipped. The windows' opening routines do not run,
// so no browser sample goes to its page.
void runFormsChecks(const platform::ComponentRegistry &registry, const samples::DesignLibrary &library,
                    const std::function<void(CheckResult)> &record);

} // namespace report
