#include "BrowserSandbox.h"

#include <QList>
#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace platform {

std::optional<QString> sandboxRefusal(bool runningAsRoot, const QByteArray &disableSandbox,
                                      const QByteArray &chromiumFlags)
{
    if (!runningAsRoot)
        return std::nullopt;
    const QByteArray disabled = disableSandbox.trimmed();
    if (!disabled.isEmpty() && disabled != "0")
        return std::nullopt;
    if (chromiumFlags.split(' ').contains("--no-sandbox"))
        return std::nullopt;
    return QStringLiteral("The browser engine cannot run its sandbox as root: run the program as a normal user, "
                          "or set QTWEBENGINE_DISABLE_SANDBOX=1 for root.");
}

std::optional<QString> sandboxRefusalHere()
{
#if defined(Q_OS_UNIX)
    const bool root = ::geteuid() == 0;
#else
    const bool root = false;
#endif
    return sandboxRefusal(root, qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
}

} // namespace platform
