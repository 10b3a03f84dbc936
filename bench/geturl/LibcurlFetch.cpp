/*
 * Fetches a document with a fresh libcurl easy handle on each call, after initializing libcurl
 * globally once per process. The write callback appends each received chunk to the document's
 * body.
 */
#include "LibcurlFetch.h"

#include <curl/curl.h>

#include <mutex>

namespace bench {
namespace {

size_t appendToBody(char *data, size_t size, size_t count, void *userData)
{
    const size_t bytes = size * count;
    static_cast<QByteArray *>(userData)->append(data, qsizetype(bytes));
    // Returning the full byte count tells libcurl the chunk was taken; any other value aborts the
    // transfer.
    return bytes;
}

} // namespace

LibcurlDocument fetchWithLibcurl(const QString &address)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    LibcurlDocument document;
    CURL *handle = curl_easy_init();
    if (!handle) {
        document.error = QStringLiteral("curl_easy_init failed");
        return document;
    }
    const QByteArray url = address.toUtf8();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &document.body);
    const CURLcode code = curl_easy_perform(handle);
    // On failure the body may still hold part of the download, and the error marks it.
    if (code != CURLE_OK)
        document.error = QString::fromUtf8(curl_easy_strerror(code));
    curl_easy_cleanup(handle);
    return document;
}

} // namespace bench
