// Starts as src/main.cpp does, chooses "Load URL" and prints how long it took
// until the browser had loaded about:blank: first as "cold <ms>" (the first
// browser of the run loads the plugin and starts the engine), then, after
// closing the window, as "warm <ms>" for each opening after that.
//
// Usage: bench_open_loadurl [warm openings]   (5 by default)

#include "common/Console.h"
#include "common/Stopwatch.h"

#include "checks/LoadUrlWindow.h"
#include "platform/WebBrowser.h"
#include "application/Application.h"
#include "shell/FormMain.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

constexpr int kDefaultWarmOpenings = 5;
constexpr int kPageTimeoutMs = 60'000;

QAction *loadUrlEntry(const shell::FormMain &frame)
{
    for (QAction *action : frame.findChildren<QAction *>(QStringLiteral("mnuUrl1"))) {
        if (action->property("index").toInt() == 0)
            return action;
    }
    return nullptr;
}

// Chooses the entry and waits for about:blank; the milliseconds it took, or nothing.
std::optional<double> chooseAndWait(shell::FormMain &frame, QAction &entry)
{
    const bench::Stopwatch stopwatch;
    entry.trigger();
    platform::WebBrowser *browser = frame.loadUrlWindow().webBrowser1();
    if (!browser)
        return std::nullopt;
    QEventLoop loop;
    bool blank = false;
    QObject::connect(browser, &platform::WebBrowser::loadFinished, &loop, [&](bool ok) {
        blank = ok && browser->url() == QUrl(QStringLiteral("about:blank"));
        loop.quit();
    });
    QTimer::singleShot(kPageTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (!blank)
        return std::nullopt;
    return stopwatch.elapsedMilliseconds();
}

} // namespace

int main(int argc, char *argv[])
{
    application::prepareApplication();
    QApplication application(argc, argv);
    application::configureApplication(application);
    const int warmOpenings = bench::countArgument(QCoreApplication::arguments(), 1, kDefaultWarmOpenings);

    QPointer<shell::FormMain> frame = new shell::FormMain;
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame)) {
        std::fprintf(stderr, "bench_open_loadurl: the frame was not shown\n");
        return 1;
    }
    QAction *entry = loadUrlEntry(*frame);
    if (!entry) {
        std::fprintf(stderr, "bench_open_loadurl: no \"Load URL\" entry\n");
        return 1;
    }

    for (int opening = 0; opening <= warmOpenings; ++opening) {
        const std::optional<double> elapsed = chooseAndWait(*frame, *entry);
        if (!elapsed) {
            std::fprintf(stderr, "bench_open_loadurl: \"Load URL\" did not show about:blank\n");
            return 1;
        }
        std::printf("%s %.3f\n", opening == 0 ? "cold" : "warm", *elapsed);
        std::fflush(stdout);
        frame->closeCheckWindows();
        QTest::qWait(50); // let the closed window and its page go
    }
    delete frame;
    return 0;
}
