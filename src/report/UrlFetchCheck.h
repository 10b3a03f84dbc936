#pragma once

#include "CheckResult.h"

namespace platform {
class ComponentRegistry;
}

namespace report {

// "Get URL" without its window: the internet transfer component, created
// through the registry with its defaults as the window's Inet1 is, fetches
// the address. Passes when the window would show the document.
CheckResult runUrlFetch(const platform::ComponentRegistry &registry, const QString &address);

} // namespace report
