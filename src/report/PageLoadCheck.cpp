#include "PageLoadCheck.h"

#include "platform/ComponentRegistry.h"
#include "platform/InternetTransfer.h"
#include "platform/WebBrowser.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <optional>

namespace report {

const std::chrono::milliseconds kPageLoadTimeout = platform::InternetTransfer::kDefaultRequestTimeout;

CheckResult runPageLoad(const platform::ComponentRegistry &registry, const QString &address)
{
    CheckResult result{QStringLiteral("page"), QStringLiteral("Load URL"), address, Outcome::Failed, {}, {}, 0};
    QElapsedTimer timer;
    timer.start();
    const auto finish = [&](const QString &message) {
        result.message = message;
        result.seconds = double(timer.nsecsElapsed()) / 1e9;
        return result;
    };

    // The browser is a widget with no window shown: it loads off screen.
    QWidget host;
    host.resize(800, 600);
    platform::Result<QObject *> created = registry.create(QString::fromLatin1(platform::WebBrowser::kClassId), &host);
    if (!created)
        return finish(created.description());
    auto *browser = qobject_cast<platform::WebBrowser *>(created.value());
    browser->resize(host.size());

    QEventLoop loop;
    std::optional<bool> loaded;
    QObject::connect(browser, &platform::WebBrowser::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(kPageLoadTimeout, &loop, &QEventLoop::quit);
    if (const platform::Status started = browser->navigate(address); !started)
        return finish(started.description());
    loop.exec();

    if (!loaded)
        return finish(QStringLiteral("The page did not load within %1 s.")
                          .arg(std::chrono::duration_cast<std::chrono::seconds>(kPageLoadTimeout).count()));
    if (!*loaded)
        return finish(QStringLiteral("The browser could not load the page."));
    result.outcome = Outcome::Passed;
    result.details = {{QStringLiteral("title"), browser->title()}};
    return finish(browser->title().isEmpty() ? QStringLiteral("Loaded")
                                             : QStringLiteral("Loaded: \u201C%1\u201D").arg(browser->title()));
}

} // namespace report
