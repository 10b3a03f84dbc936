#pragma once

#include "Result.h"

#include <QByteArray>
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

struct FetchedDocument {
    QByteArray body;
    QByteArray contentType;
    long status = 0; // the last response's HTTP status
};

// The HTTP client behind the internet transfer component. It lives in a
// plugin, so that the program starts (and says what is missing) on a
// workstation whose HTTP library is broken or absent.
class UrlFetcher {
public:
    virtual ~UrlFetcher() = default;

    // Fetches over http or https only, following redirects within the same
    // schemes, verifying certificates, within the request's bounds.
    virtual Result<FetchedDocument> fetch(const FetchRequest &request) const = 0;
};

} // namespace platform

#define VERIFY_URL_FETCHER_IID "lt.korvel.verify.UrlFetcher/1"
Q_DECLARE_INTERFACE(platform::UrlFetcher, VERIFY_URL_FETCHER_IID)
