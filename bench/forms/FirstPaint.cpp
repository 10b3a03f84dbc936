#include "FirstPaint.h"

#include "common/Stopwatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace bench {
namespace {

// Watches the paint events of a window and everything in it: a window that
// its opaque controls cover whole gets none of its own. The first such event
// comes while the window's backing store is painted, which paints the whole
// window before the event loop returns.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget &widget)
        : m_widget(widget)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            if (widget == &m_widget || m_widget.isAncestorOf(widget))
                m_painted = true;
        }
        return false;
    }

private:
    QWidget &m_widget;
    bool m_painted = false;
};

} // namespace

bool waitForFirstPaint(QWidget &widget, int timeoutMilliseconds)
{
    const PaintWatch watch(widget);
    const Stopwatch stopwatch;
    while (!watch.painted() && stopwatch.elapsedMilliseconds() < timeoutMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return watch.painted();
}

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace bench
