#include "CurlFetcher.h"

#include "TransferFailure.h"
#include "platform/ProxyEnvironment.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

struct CurlEasyDeleter {
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;

struct ResponseSink {
    CURL *handle = nullptr;
    QByteArray body;
    qint64 limit = 0;
    bool overLimit = false;
    QByteArray date; // of the latest response
};

size_t appendToSink(char *data, size_t size, size_t count, void *userData)
{
    auto *sink = static_cast<ResponseSink *>(userData);
    const size_t bytes = size * count;
    if (sink->body.size() + qint64(bytes) > sink->limit) {
        sink->overLimit = true;
        return 0; // makes libcurl stop the transfer with a write error
    }
    if (sink->body.isEmpty()) {
        // A body of a declared length is given its room at once: a page of
        // megabytes would otherwise be copied as it grows, and leave blocks
        // of every size behind.
        curl_off_t declared = -1;
        if (curl_easy_getinfo(sink->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) == CURLE_OK
            && declared > 0 && declared <= sink->limit)
            sink->body.reserve(qsizetype(declared));
    }
    sink->body.append(data, qsizetype(bytes));
    return bytes;
}

// Keeps the Date of the latest response: a status line starts a new one, so
// that a redirect's Date does not stay when its target sends none.
size_t readHeader(char *data, size_t size, size_t count, void *userData)
{
    auto *sink = static_cast<ResponseSink *>(userData);
    const size_t bytes = size * count;
    const QByteArrayView line(data, qsizetype(bytes));
    if (line.startsWith("HTTP/")) {
        sink->date.clear();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        if (line.first(colon).trimmed().compare("date", Qt::CaseInsensitive) == 0)
            sink->date = line.sliced(colon + 1).trimmed().toByteArray();
    }
    return bytes;
}

// The proxy as a report may show it: a password in http_proxy stays there.
QByteArray withoutCredentials(const QByteArray &proxy)
{
    QUrl url = QUrl::fromEncoded(proxy);
    if (url.userInfo().isEmpty())
        return proxy;
    url.setUserInfo(QString());
    return url.toEncoded();
}

double secondsInfo(CURL *handle, CURLINFO info)
{
    curl_off_t microseconds = 0;
    curl_easy_getinfo(handle, info, &microseconds);
    return double(microseconds) / 1e6;
}

long longInfo(CURL *handle, CURLINFO info)
{
    long value = 0;
    curl_easy_getinfo(handle, info, &value);
    return value;
}

QByteArray textInfo(CURL *handle, CURLINFO info)
{
    const char *text = nullptr;
    curl_easy_getinfo(handle, info, &text);
    return QByteArray(text ? text : "");
}

} // namespace

CurlFetcher::CurlFetcher()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlFetcher::~CurlFetcher()
{
    curl_global_cleanup();
}

FetchAttempt CurlFetcher::fetch(const FetchRequest &request) const
{
    CurlEasy curl(curl_easy_init());
    if (!curl)
        return FetchAttempt{FetchError::Other, QStringLiteral("libcurl could not start a transfer"), {}};

    char errorBuffer[CURL_ERROR_SIZE] = {};
    ResponseSink sink;
    sink.limit = request.maximumSize;

    CURL *handle = curl.get();
    sink.handle = handle;
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.constData());
    // A text like "file:///etc/passwd#http://x" must never read a local file.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaximumRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.certificateAuthorityFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, request.certificateAuthorityFile.constData());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, request.requestTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, ""); // whatever this libcurl can decode
    curl_easy_setopt(handle, CURLOPT_USERAGENT, request.userAgent.constData());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendToSink);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &readHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &sink);
    // A declared length over the bound stops the transfer before the body.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maximumSize));

    const CURLcode code = curl_easy_perform(handle);

    FetchAttempt attempt;
    FetchedDocument &document = attempt.document;
    QByteArray lastUrl = textInfo(handle, CURLINFO_EFFECTIVE_URL);
    if (lastUrl.isEmpty())
        lastUrl = request.url;
    document.timings = {secondsInfo(handle, CURLINFO_NAMELOOKUP_TIME_T), secondsInfo(handle, CURLINFO_CONNECT_TIME_T),
                        secondsInfo(handle, CURLINFO_TOTAL_TIME_T)};
    // This libcurl does not say which proxy it took; it read the same
    // environment by these rules.
    document.proxy = withoutCredentials(libcurlProxyFor(QUrl::fromEncoded(lastUrl)));
    document.status = longInfo(handle, CURLINFO_RESPONSE_CODE);
    document.date = sink.date;
    document.contentType = textInfo(handle, CURLINFO_CONTENT_TYPE);
    if (code == CURLE_OK && !sink.overLimit) {
        document.body = std::move(sink.body);
        return attempt;
    }

    TransferFailure failure;
    failure.code = code;
    failure.detail = QByteArray(errorBuffer);
    failure.url = lastUrl;
    failure.proxy = document.proxy;
    failure.osError = longInfo(handle, CURLINFO_OS_ERRNO);
    failure.verifyResult = longInfo(handle, CURLINFO_SSL_VERIFYRESULT);
    failure.proxyConnectStatus = longInfo(handle, CURLINFO_HTTP_CONNECTCODE);
    failure.connected = document.timings.connect > 0;
    failure.overSizeBound = sink.overLimit;
    failure.request = &request;
    const FailureReason reason = explainFailure(failure);
    attempt.error = reason.error;
    attempt.description = reason.description;
    return attempt;
}

QList<LibraryVersion> CurlFetcher::libraryVersions() const
{
    const curl_version_info_data *info = curl_version_info(CURLVERSION_NOW);
    QList<LibraryVersion> versions{{QStringLiteral("libcurl"), QString::fromLatin1(info->version)}};
    // "OpenSSL/3.0.11": the library and its version in one text.
    const QString tls = info->ssl_version ? QString::fromLatin1(info->ssl_version) : QString();
    const qsizetype slash = tls.indexOf(QLatin1Char('/'));
    if (tls.isEmpty())
        versions.append({QStringLiteral("TLS"), QStringLiteral("none")});
    else if (slash < 0)
        versions.append({tls, QString()});
    else
        versions.append({tls.left(slash), tls.mid(slash + 1)});
    return versions;
}

} // namespace platform
