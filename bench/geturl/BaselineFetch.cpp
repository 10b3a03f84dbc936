/*
 * Times the least work any program must do to fetch and show a page: a libcurl fetch, UTF-8
 * decoding, and setPlainText on a shown plain edit. Each part gets its own restarted stopwatch
 * inside a whole-run stopwatch.
 */
#include "BaselineFetch.h"

#include "LibcurlFetch.h"
#include "common/Stopwatch.h"

#include <QCoreApplication>

namespace bench {

BaselineFetch::BaselineFetch(QSize size)
{
    m_edit.resize(size);
    // Showing the edit and processing events finishes layout and first paint before any timing
    // starts.
    m_edit.show();
    QCoreApplication::processEvents();
}

BaselineTimes BaselineFetch::run(const QString &address, const QString &shownInstead)
{
    m_edit.clear();
    QCoreApplication::processEvents();

    BaselineTimes times;
    const Stopwatch whole;
    {
        Stopwatch stopwatch;
        const LibcurlDocument document = fetchWithLibcurl(address);
        times.fetch = stopwatch.elapsedMilliseconds();
        if (!document.error.isEmpty()) {
            times.error = document.error;
            return times;
        }

        stopwatch.restart();
        const QString text = QString::fromUtf8(document.body);
        times.decode = stopwatch.elapsedMilliseconds();

        if (!shownInstead.isEmpty() && shownInstead.size() != text.size()) {
            times.error = QStringLiteral("the text shown in place of the page has another length");
            return times;
        }
        stopwatch.restart();
        m_edit.setPlainText(shownInstead.isEmpty() ? text : shownInstead);
        times.show = stopwatch.elapsedMilliseconds();
    }
    // Read after the inner block closes, so freeing the body and decoded text counts in the total.
    times.total = whole.elapsedMilliseconds();

    QCoreApplication::processEvents(); // the repaint, outside the measured call
    return times;
}

} // namespace bench
