#include "ShellOpen.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {
namespace {

ShellOpenHandler &currentHandler()
{
    static ShellOpenHandler handler;
    return handler;
}

} // namespace

void shellOpenAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (const ShellOpenHandler &handler = currentHandler()) {
        handler(url);
        return;
    }
    // xdg-open is started detached; its result is deliberately not examined.
    QDesktopServices::openUrl(url);
}

void setShellOpenHandler(ShellOpenHandler handler)
{
    currentHandler() = std::move(handler);
}

} // namespace platform
