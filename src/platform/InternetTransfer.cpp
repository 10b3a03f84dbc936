#include "InternetTransfer.h"

#include "PluginLoader.h"
#include "TextDecoding.h"

#include <QCoreApplication>

namespace platform {
namespace {

constexpr char kFetcherPlugin[] = "verify_curl";

constexpr char kWhatTheFetcherIs[] = "an HTTP client";

} // namespace

Result<InternetTransfer *> InternetTransfer::create(QObject *parent)
{
    const Status installed = inspectProgramInterface<UrlFetcher>(kFetcherPlugin, kWhatTheFetcherIs);
    if (!installed)
        return Failure{installed.description()};
    return new InternetTransfer(parent);
}

InternetTransfer::InternetTransfer(QObject *parent)
    : QObject(parent)
{
}

Result<const UrlFetcher *> InternetTransfer::fetcher() const
{
    if (!m_fetcher) {
        Result<UrlFetcher *> loaded = loadProgramInterface<UrlFetcher>(kFetcherPlugin, kWhatTheFetcherIs);
        if (!loaded)
            return Failure{loaded.description()};
        m_fetcher = loaded.value();
    }
    return m_fetcher;
}

Result<QString> InternetTransfer::openUrl(const QString &address) const
{
    const FetchAttempt fetched = fetch(address);
    if (!fetched.ok())
        return Failure{fetched.description};
    return decodeDocument(fetched.document.body, charsetFromContentType(fetched.document.contentType));
}

FetchAttempt InternetTransfer::fetch(const QString &address) const
{
    const Result<const UrlFetcher *> client = fetcher();
    if (!client)
        return FetchAttempt{FetchError::ClientUnavailable, client.description(), {}};

    FetchRequest request;
    request.url = address.toUtf8();
    request.connectTimeoutMs = long(m_connectTimeout.count());
    request.requestTimeoutMs = long(m_requestTimeout.count());
    request.maximumSize = m_maximumResponseSize;
    request.certificateAuthorityFile = m_certificateAuthorityFile.toLocal8Bit();
    request.userAgent = "Korvel Verify/" + QCoreApplication::applicationVersion().toUtf8();

    return client.value()->fetch(request);
}

} // namespace platform
