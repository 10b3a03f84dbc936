/*
 * Closes a side's child window and flushes the pending deletions, and shows a side's frame at the
 * fixed size until it is painted.
 */
#include "FormOpening.h"

#include "forms/FirstPaint.h"

#include <QMdiSubWindow>

namespace bench {

void FormOpening::close()
{
    if (QMdiSubWindow *window = m_window.data())
        window->close(); // deleted later, with its controls
    deleteClosedWindows();
}

bool showFrame(FormOpening &side)
{
    QMainWindow &frame = side.frame();
    frame.resize(kFrameSize);
    frame.show();
    return waitForFirstPaint(frame);
}

} // namespace bench
