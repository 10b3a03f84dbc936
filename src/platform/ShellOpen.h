#pragma once

#include <functional>

class QString;
class QUrl;

namespace platform {

// Hands an address to the desktop's default handler and returns at once; the
// outcome is not reported. This is the one place that talks to the desktop.
void shellOpenAddress(const QString &address);

// Tests replace the handler to observe what reaches the desktop. Passing an
// empty function restores the desktop's own handler.
using ShellOpenHandler = std::function<void(const QUrl &)>;
void setShellOpenHandler(ShellOpenHandler handler);

} // namespace platform
