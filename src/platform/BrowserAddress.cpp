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

namespace {

bool isControlOrSpace(QChar c)
{
    return c.unicode() <= 0x20;
}

} // namespace

std::optional<QUrl> browserAddress(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isControlOrSpace(text.at(first)))
        ++first;
    while (last > first && isControlOrSpace(text.at(last - 1)))
        --last;
    const QUrl address(text.sliced(first, last - first));
    if (!isBrowserAddress(address))
        return std::nullopt;
    return address;
}

} // namespace platform
