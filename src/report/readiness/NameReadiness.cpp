#include "NameReadiness.h"

#include "platform/AddressLiteral.h"

#include <QElapsedTimer>
#include <QUrl>

#include <netdb.h>
#include <sys/socket.h>

namespace report {
namespace {

constexpr qint64 kSlowMilliseconds = 1000;

struct Lookup {
    bool resolved = false;
    qint64 milliseconds = 0;
    QString error;
};

Lookup lookUp(const QString &host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    QElapsedTimer timer;
    timer.start();
    const int status = getaddrinfo(QUrl::toAce(host).constData(), nullptr, &hints, &found);
    Lookup lookup{status == 0, timer.elapsed(), {}};
    if (found)
        freeaddrinfo(found);
    if (status != 0)
        lookup.error = QString::fromLocal8Bit(gai_strerror(status));
    return lookup;
}

} // namespace

CheckResult nameReadiness(const QStringList &addresses, const QStringList &proxied)
{
    CheckResult result{QStringLiteral("readiness/names"), QStringLiteral("Readiness"),
                       QStringLiteral("name resolution"), Outcome::Passed, {}, {}, 0, {}};
    QStringList hosts;
    QStringList hostsOfProxy;
    for (const QString &address : proxied)
        hostsOfProxy.append(QUrl(address).host());
    for (const QString &address : addresses) {
        const QString host = QUrl(address).host();
        if (!host.isEmpty() && !hosts.contains(host))
            hosts.append(host);
    }
    QStringList unresolved;
    QStringList slow;
    QStringList resolved;
    for (const QString &host : hosts) {
        if (platform::readAddressLiteral(host)) {
            result.details.append({host, QStringLiteral("an IP address, no lookup")});
            continue;
        }
        if (hostsOfProxy.contains(host)) {
            result.details.append({host, QStringLiteral("looked up by the proxy")});
            continue;
        }
        const Lookup lookup = lookUp(host);
        const QString key = host + QStringLiteral(" ms");
        result.details.append({key, lookup.milliseconds});
        if (!lookup.resolved) {
            result.details.append({host + QStringLiteral(" error"), lookup.error});
            unresolved.append(QStringLiteral("%1 (%2)").arg(host, lookup.error));
        } else if (lookup.milliseconds > kSlowMilliseconds) {
            slow.append(QStringLiteral("%1 in %2 ms").arg(host).arg(lookup.milliseconds));
        } else {
            resolved.append(QStringLiteral("%1 in %2 ms").arg(host).arg(lookup.milliseconds));
        }
    }
    if (!unresolved.isEmpty()) {
        result.outcome = Outcome::Failed;
        result.message = QStringLiteral("does not resolve: ") + unresolved.join(u", ");
        result.fix = QStringLiteral("Check the host name, and the name servers in /etc/resolv.conf or the "
                                    "network's DNS server.");
    } else if (!slow.isEmpty()) {
        result.outcome = Outcome::Warning;
        result.message = QStringLiteral("resolves slowly: ") + slow.join(u", ");
        result.fix = QStringLiteral("Check that the first name server in /etc/resolv.conf answers, or list a "
                                    "nearer one first.");
    } else if (resolved.isEmpty()) {
        result.message = QStringLiteral("no host name to resolve");
    } else {
        result.message = QStringLiteral("resolved ") + resolved.join(u", ");
    }
    return result;
}

} // namespace report
