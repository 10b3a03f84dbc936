#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>
#include <QtPlugin>

namespace platform {

// Redirects are followed up to this many; one more is a failure.
inline constexpr long kMaximumRedirects = 10;

struct FetchRequest {
    QByteArray url;
    long connectTimeoutMs = 0;
    long requestTimeoutMs = 0;
    qint64 maximumSize = 0;
    QByteArray certificateAuthorityFile; // empty: the system's trust store
    QByteArray userAgent;
};

// Why a transfer failed, as far as the person who has to fix it cares.
enum class FetchError {
    None,
    UnsupportedScheme,    // only http and https are fetched
    NameNotResolved,      // the host name does not resolve
    ConnectionRefused,    // the host answered that nothing listens on the port
    CouldNotConnect,      // no connection for another reason (unreachable, no route)
    TimedOut,             // no connection or no answer within the bound
    CertificateUntrusted, // the server's certificate chain is not trusted by the store
    CertificateMismatch,  // the certificate does not name the host
    TlsFailed,            // the TLS handshake failed otherwise
    TooLarge,             // the document is larger than the bound
    ProxyFailed,          // the proxy could not be reached or refused
    TooManyRedirects,
    ClientUnavailable, // the HTTP client plugin or a library under it cannot be loaded
    Other,
};

// How long the steps of one transfer took, in seconds from its start, as
// far as it got (0 for a step it never reached).
struct FetchTimings {
    double nameLookup = 0;
    double connect = 0;
    double total = 0;
};

struct FetchedDocument {
    QByteArray body;
    QByteArray contentType;
    long status = 0;         // the last response's HTTP status
    QByteArray date;         // the last response's Date header as sent; empty without one
    QByteArray proxy;        // the proxy the transfer went through ("http://127.0.0.1:3128"); empty: none
    FetchTimings timings;
};

// One transfer as it went: the document, or why there is none.
struct FetchAttempt {
    FetchError error = FetchError::None;
    // The failure in the user's words ("could not connect to 127.0.0.1 port
    // 8080: connection refused", "the certificate of example.lt is not
    // trusted"); empty on success.
    QString description;
    FetchedDocument document; // on failure: whatever is known (timings, proxy)

    bool ok() const { return error == FetchError::None; }
};

// The HTTP client behind the internet transfer component. It lives in a
// plugin, so that the program starts (and says what is missing) on a
// workstation whose HTTP library is broken or absent.
class UrlFetcher {
public:
    virtual ~UrlFetcher() = default;

    // Fetches over http or https only, following redirects within the same
    // schemes, verifying certificates, within the request's bounds.
    virtual FetchAttempt fetch(const FetchRequest &request) const = 0;
};

} // namespace platform

#define VERIFY_URL_FETCHER_IID "lt.korvel.verify.UrlFetcher/2"
Q_DECLARE_INTERFACE(platform::UrlFetcher, VERIFY_URL_FETCHER_IID)
