#include "EngineProxy.h"

#include "AddressLiteral.h"

#include <QList>

namespace platform {
namespace {

// Chromium reads a variable in the case asked for, else in the other case.
QByteArray eitherCase(const EnvironmentLookup &environment, const QByteArray &lowerCaseName)
{
    const QByteArray value = environment(lowerCaseName.constData());
    return value.isEmpty() ? environment(lowerCaseName.toUpper().constData()) : value;
}

bool isLocal(const QByteArray &host)
{
    if (host == "localhost" || host.endsWith(".localhost"))
        return true;
    const std::optional<AddressLiteral> address = readAddressLiteral(QString::fromLatin1(host));
    return address && (address->loopback || address->linkLocal);
}

// Each entry matches as a suffix of the host, whatever precedes it; one
// with a port only for that port.
bool bypassed(const QByteArray &host, int port, const QByteArray &noProxy)
{
    QByteArray list = noProxy;
    list.replace(';', ',');
    for (QByteArray entry : list.split(',')) {
        entry = entry.trimmed().toLower();
        const bool wildcard = entry.startsWith('*');
        while (entry.startsWith('*'))
            entry.remove(0, 1);
        if (entry.isEmpty()) {
            if (wildcard)
                return true; // "*": every host
            continue;
        }
        const qsizetype colon = entry.lastIndexOf(':');
        if (colon > 0 && entry.count(':') == 1) {
            if (entry.mid(colon + 1).toInt() != port)
                continue;
            entry.truncate(colon);
        }
        if (host.endsWith(entry))
            return true;
    }
    return false;
}

} // namespace

QByteArray engineProxyFor(const QUrl &url, const EnvironmentLookup &environment)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return {};
    QByteArray host = url.host().toLower().toLatin1();
    if (host.endsWith('.'))
        host.chop(1);
    if (isLocal(host))
        return {};
    QByteArray proxy = eitherCase(environment, "all_proxy");
    if (proxy.isEmpty())
        proxy = eitherCase(environment, scheme == u"http" ? "http_proxy" : "https_proxy");
    proxy = proxy.trimmed();
    const int port = url.port(scheme == u"http" ? 80 : 443);
    if (proxy.isEmpty() || bypassed(host, port, eitherCase(environment, "no_proxy")))
        return {};
    return proxy.contains("://") ? proxy : "http://" + proxy;
}

} // namespace platform
