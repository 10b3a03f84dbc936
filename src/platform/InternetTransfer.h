#pragma once

#include "Result.h"
#include "UrlFetcher.h"

#include <QObject>
#include <QString>

#include <chrono>

namespace platform {

// The internet transfer component (InetCtlsObjects.Inet): a synchronous fetch
// of one document over http or https, returned as text.
//
// Only http and https are ever fetched, also across redirects; certificates
// and host names are verified; the connection and the whole transfer are
// bounded in time, and the response in size.
class InternetTransfer : public QObject {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "InetCtlsObjects.Inet";

    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{std::chrono::seconds(30)};
    static constexpr std::chrono::milliseconds kDefaultRequestTimeout{std::chrono::seconds(60)};
    static constexpr qint64 kDefaultMaximumResponseSize = 64 * 1024 * 1024;

    // Fails, naming what is missing, where the HTTP client plugin is not
    // installed or is not one. The plugin itself, with libcurl and its TLS
    // stack under it (some 7 MiB), is loaded by the first transfer, so that
    // a window that only holds the component does not pay for it.
    static Result<InternetTransfer *> create(QObject *parent = nullptr);

    // Fetches the document at the address and returns once the transfer has
    // ended, or fails with a description (also where the HTTP client cannot
    // be loaded: FetchError::ClientUnavailable).
    Result<QString> openUrl(const QString &address) const;
    // The same transfer, giving what came back as it came (status, bytes,
    // content type, Date, timings), or why nothing came.
    FetchAttempt fetch(const QString &address) const;

    std::chrono::milliseconds connectTimeout() const { return m_connectTimeout; }
    void setConnectTimeout(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }
    std::chrono::milliseconds requestTimeout() const { return m_requestTimeout; }
    void setRequestTimeout(std::chrono::milliseconds timeout) { m_requestTimeout = timeout; }
    qint64 maximumResponseSize() const { return m_maximumResponseSize; }
    void setMaximumResponseSize(qint64 bytes) { m_maximumResponseSize = bytes; }

    // A PEM file of certificate authorities to trust instead of the system's.
    QString certificateAuthorityFile() const { return m_certificateAuthorityFile; }
    void setCertificateAuthorityFile(const QString &path) { m_certificateAuthorityFile = path; }

private:
    explicit InternetTransfer(QObject *parent);
    // The plugin's client, loaded on the first call.
    Result<const UrlFetcher *> fetcher() const;

    mutable const UrlFetcher *m_fetcher = nullptr;
    std::chrono::milliseconds m_connectTimeout = kDefaultConnectTimeout;
    std::chrono::milliseconds m_requestTimeout = kDefaultRequestTimeout;
    qint64 m_maximumResponseSize = kDefaultMaximumResponseSize;
    QString m_certificateAuthorityFile;
};

} // namespace platform
