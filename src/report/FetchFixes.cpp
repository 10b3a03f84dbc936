#include "FetchFixes.h"

#include <QUrl>

namespace report {

QString fetchFix(platform::FetchError error, const QString &address)
{
    const QUrl url(address);
    const QString host = url.host();
    const QString port = QString::number(url.port(url.scheme() == u"https" ? 443 : 80));
    using platform::FetchError;
    switch (error) {
    case FetchError::None:
        return {};
    case FetchError::UnsupportedScheme:
        return QStringLiteral("Give an http:// or https:// address whose redirects stay on http or https.");
    case FetchError::NameNotResolved:
        return QStringLiteral("Check the host name %1 and the name servers in /etc/resolv.conf: "
                              "getent hosts %1 must print an address.").arg(host);
    case FetchError::ConnectionRefused:
        return QStringLiteral("Start the web server on %1 port %2, or correct the port in the address: "
                              "nothing listens there.").arg(host, port);
    case FetchError::CouldNotConnect:
        return QStringLiteral("Check the network path to %1 (link, route, VPN, firewall): the host cannot be reached.")
            .arg(host);
    case FetchError::TimedOut:
        return QStringLiteral("Check the firewall and the proxy between this workstation and %1: "
                              "no answer came within the time limit.").arg(host);
    case FetchError::CertificateUntrusted:
        return QStringLiteral("Copy the certificate of the authority that signed the certificate of %1 to "
                              "/usr/local/share/ca-certificates/ as a .crt file and run update-ca-certificates "
                              "as root.").arg(host);
    case FetchError::CertificateMismatch:
        return QStringLiteral("Give the host name that the server's certificate names, or have the certificate "
                              "reissued for %1.").arg(host);
    case FetchError::TlsFailed:
        return QStringLiteral("Check that %1 port %2 speaks TLS 1.2 or later "
                              "(openssl s_client -connect %1:%2 shows the handshake).").arg(host, port);
    case FetchError::TooLarge:
        return QStringLiteral("Give the address of a smaller document: the Get URL window refuses one this large.");
    case FetchError::ProxyFailed:
        return QStringLiteral("Check the proxy named in http_proxy, https_proxy and no_proxy: it cannot be "
                              "reached or refused the request.");
    case FetchError::TooManyRedirects:
        return QStringLiteral("Have the redirects of %1 mended on the server: they loop or run past %2.")
            .arg(address)
            .arg(platform::kMaximumRedirects);
    case FetchError::ClientUnavailable:
        return QStringLiteral("Reinstall the verify package with what it depends on (apt install --reinstall verify).");
    case FetchError::Other:
        break;
    }
    return QStringLiteral("Fetch the address with curl -v on this workstation to see where the transfer stops.");
}

QString httpStatusFix(long status)
{
    switch (status) {
    case 401:
        return QStringLiteral("Give an address that needs no login, or let this workstation in at the server: "
                              "it asks for a login (HTTP 401).");
    case 403:
        return QStringLiteral("Let this workstation in at the server, or give an address it may read: "
                              "the server forbids it (HTTP 403).");
    case 404:
    case 410:
        return QStringLiteral("Correct the address: the server has no page there (HTTP %1).").arg(status);
    case 407:
        return QStringLiteral("Put the proxy's user and password into the proxy setting "
                              "(http_proxy=http://user:password@host:port): the proxy asks for them (HTTP 407).");
    case 429:
        return QStringLiteral("Run the report again later: the server limits how often it is asked (HTTP 429).");
    default:
        break;
    }
    if (status >= 500)
        return QStringLiteral("Ask the server's administrator to look at its error log: the server failed to "
                              "answer (HTTP %1).").arg(status);
    return QStringLiteral("Check the address: the server refused the request (HTTP %1).").arg(status);
}

} // namespace report
