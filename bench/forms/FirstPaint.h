#pragma once

#include <QObject>

class QWidget;

namespace bench {

// Runs the event loop until the widget has been painted; false when it is
// not painted within the time-out. The widget's children are painted in the
// same pass as the widget itself, so the whole window is drawn by then.
bool waitForFirstPaint(QWidget &widget, int timeoutMilliseconds = 10'000);

// Lets the windows closed since the last call be deleted now.
void deleteClosedWindows();

} // namespace bench
