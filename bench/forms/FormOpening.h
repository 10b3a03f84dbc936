#pragma once

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace bench {

// One side of the comparison: a frame with an MDI area that opens the
// generated screen as a child window and closes it again.
class FormOpening {
public:
    virtual ~FormOpening() = default;

    // "program" or "bare", for messages.
    virtual QString name() const = 0;
    virtual QMainWindow &frame() = 0;
    virtual QMdiArea &area() = 0;
    // Opens the window and shows it; null when it did not open.
    virtual QMdiSubWindow *open() = 0;
    // Closes the window and lets it and its controls be deleted.
    void close();

protected:
    QPointer<QMdiSubWindow> m_window;
};

// Both sides' frames: this size, so that the screen fits into the MDI area.
inline constexpr QSize kFrameSize{1100, 820};

// Shows the frame and waits until it has been painted; false if it was not.
bool showFrame(FormOpening &side);

} // namespace bench
