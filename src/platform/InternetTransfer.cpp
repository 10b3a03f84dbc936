#include "InternetTransfer.h"

#include "TextDecoding.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform {
namespace {

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlEasyDeleter {
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;

struct ResponseSink {
    QByteArray body;
    qint64 limit = 0;
    bool overLimit = false;
};

size_t appendToSink(char *data, size_t size, size_t count, void *userData)
{
    auto *sink = static_cast<ResponseSink *>(userData);
    const size_t bytes = size * count;
    if (sink->body.size() + qint64(bytes) > sink->limit) {
        sink->overLimit = true;
        return 0; // makes libcurl stop the transfer with a write error
    }
    sink->body.append(data, qsizetype(bytes));
    return bytes;
}

QString describe(CURLcode code, const char *errorBuffer)
{
    const QString detail = QString::fromUtf8(errorBuffer).trimmed();
    const QString summary = QString::fromUtf8(curl_easy_strerror(code));
    if (detail.isEmpty() || detail == summary)
        return summary;
    return summary + QStringLiteral(": ") + detail;
}

} // namespace

InternetTransfer::InternetTransfer(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Inet1"));
}

Result<QString> InternetTransfer::openUrl(const QString &address) const
{
    initialiseCurlOnce();
    CurlEasy curl(curl_easy_init());
    if (!curl)
        return Failure{QStringLiteral("The internet transfer could not be started.")};

    const QByteArray url = address.toUtf8();
    const QByteArray caFile = m_certificateAuthorityFile.toLocal8Bit();
    const QByteArray userAgent = "Korvel Verify/" + QCoreApplication::applicationVersion().toUtf8();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    ResponseSink sink;
    sink.limit = m_maximumResponseSize;

    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    // A text like "file:///etc/passwd#http://x" must never read a local file.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaximumRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(m_connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(m_requestTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, ""); // whatever this libcurl can decode
    curl_easy_setopt(handle, CURLOPT_USERAGENT, userAgent.constData());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendToSink);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = curl_easy_perform(handle);
    if (sink.overLimit) {
        return Failure{QStringLiteral("The document is larger than %1; the transfer was stopped.")
                           .arg(QLocale::c().formattedDataSize(m_maximumResponseSize))};
    }
    if (code != CURLE_OK)
        return Failure{describe(code, errorBuffer)};

    const char *contentType = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &contentType);
    return decodeDocument(sink.body, charsetFromContentType(contentType ? contentType : ""));
}

} // namespace platform
