#pragma once

#include "CheckResult.h"

#include <functional>

namespace platform {
class ComponentRegistry;
}

namespace report {

// Every component class of the registry, created off screen and destroyed:
// created, or the registry's description of why not (a missing plugin,
// library or driver).
void runComponentInventory(const platform::ComponentRegistry &registry,
                           const std::function<void(CheckResult)> &record);

} // namespace report
