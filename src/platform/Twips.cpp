#include "Twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform {

int twipsToPixels(double twips, double logicalDpi)
{
    return static_cast<int>(std::lround(twips * logicalDpi / kTwipsPerInch));
}

double pixelsToTwips(int pixels, double logicalDpi)
{
    return pixels * kTwipsPerInch / logicalDpi;
}

double logicalDpiOf(const QWidget *widget)
{
    if (widget) {
        if (const QScreen *screen = widget->screen())
            return screen->logicalDotsPerInchX();
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchX();
    return 96.0;
}

QRect twipsToPixelRect(double left, double top, double width, double height, double logicalDpi)
{
    // Each edge is rounded on its own, so that an edge the design puts beyond
    // its container stays beyond it; rounding the size instead could bring
    // the far edge one pixel back.
    const QPoint topLeft(twipsToPixels(left, logicalDpi), twipsToPixels(top, logicalDpi));
    const QPoint farEdges(twipsToPixels(left + width, logicalDpi), twipsToPixels(top + height, logicalDpi));
    return QRect(topLeft, QSize(farEdges.x() - topLeft.x(), farEdges.y() - topLeft.y()));
}

} // namespace platform
