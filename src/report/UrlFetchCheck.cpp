#include "UrlFetchCheck.h"

#include "ComponentFixes.h"
#include "FetchFixes.h"

#include "platform/ComponentRegistry.h"
#include "platform/InternetTransfer.h"
#include "platform/TextDecoding.h"

#include <QElapsedTimer>

#include <memory>

namespace report {

CheckResult runUrlFetch(const platform::ComponentRegistry &registry, const QString &address,
                        std::optional<platform::FetchAttempt> *attempt)
{
    CheckResult result{QStringLiteral("url"), QStringLiteral("Get URL"), address, Outcome::Failed, {}, {}, 0, {}};
    QElapsedTimer timer;
    timer.start();

    platform::Result<QObject *> created = registry.create(QString::fromLatin1(platform::InternetTransfer::kClassId),
                                                          nullptr);
    if (!created) {
        result.message = created.description();
        result.fix = componentFix(result.message);
        result.seconds = double(timer.nsecsElapsed()) / 1e9;
        return result;
    }
    const std::unique_ptr<QObject> component(created.value());
    auto *transfer = qobject_cast<platform::InternetTransfer *>(component.get());
    const platform::FetchAttempt fetched = transfer->fetch(address);
    result.seconds = double(timer.nsecsElapsed()) / 1e9;
    if (attempt)
        *attempt = fetched;
    if (!fetched.ok()) {
        result.message = fetched.description;
        // A client that cannot be loaded is the installation's fault, not the address's.
        result.fix = fetched.error == platform::FetchError::ClientUnavailable ? componentFix(fetched.description)
                                                                               : fetchFix(fetched.error, address);
        return result;
    }

    const platform::FetchedDocument &document = fetched.document;
    // Read as a browser reads it: byte order mark, header, <meta>, else UTF-8.
    const QString charset = platform::describeCharset(
        platform::documentCharset(document.body, platform::charsetFromContentType(document.contentType)));
    result.message = QStringLiteral("HTTP %1, %2 bytes, charset %3")
                         .arg(document.status)
                         .arg(document.body.size())
                         .arg(charset);
    result.details = {{QStringLiteral("status"), qint64(document.status)},
                      {QStringLiteral("bytes"), qint64(document.body.size())},
                      {QStringLiteral("content type"), QString::fromLatin1(document.contentType)},
                      {QStringLiteral("charset"), charset}};
    // The window shows whatever came; the report says when the server said no.
    if (isHttpErrorStatus(document.status)) {
        result.outcome = Outcome::Warning;
        result.fix = httpStatusFix(document.status);
    } else {
        result.outcome = Outcome::Passed;
    }
    return result;
}

} // namespace report
