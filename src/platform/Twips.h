#pragma once

class QWidget;
class QRect;

namespace platform {

// 1440 twips make an inch; pixels follow the logical DPI of the screen.
constexpr double kTwipsPerInch = 1440.0;

int twipsToPixels(double twips, double logicalDpi);
double pixelsToTwips(int pixels, double logicalDpi);

// The logical DPI that a widget is drawn with (96 when it has no screen yet).
double logicalDpiOf(const QWidget *widget);

// The pixels a place covers: every edge (left, top, left + width, top +
// height) converted and rounded by itself.
QRect twipsToPixelRect(double left, double top, double width, double height, double logicalDpi);

} // namespace platform
