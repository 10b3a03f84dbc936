#include "BrowserAddress.h"

namespace platform {

bool isBrowserAddress(const QUrl &address)
{
    if (!address.isValid())
        return false;
    if (address == QUrl(QString::fromLatin1(kEmptyPageAddress)))
        return true;
    const QString scheme = address.scheme();
    return (scheme == u"http" || scheme == u"https") && !address.host().isEmpty();
}

std::optional<QUrl> browserAddress(const QString &text)
{
    const QUrl address(text);
    if (!isBrowserAddress(address))
        return std::nullopt;
    return address;
}

} // namespace platform
