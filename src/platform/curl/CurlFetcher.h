#pragma once

#include "platform/UrlFetcher.h"

#include <QObject>

namespace platform {

// The URL fetcher on libcurl's easy interface: one blocking transfer a call.
class CurlFetcher : public QObject, public UrlFetcher {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VERIFY_URL_FETCHER_IID)
    Q_INTERFACES(platform::UrlFetcher)

public:
    CurlFetcher();
    ~CurlFetcher() override;

    Result<FetchedDocument> fetch(const FetchRequest &request) const override;
};

} // namespace platform
