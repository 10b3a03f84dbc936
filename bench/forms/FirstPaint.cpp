#include "FirstPaint.h"

#include "common/Stopwatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace bench {
namespace {

class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget &widget)
        : m_widget(widget)
    {
        widget.installEventFilter(this);
    }
    ~PaintWatch() override { m_widget.removeEventFilter(this); }

    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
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
