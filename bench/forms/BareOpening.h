#pragma once

#include "forms/DesignShape.h"
#include "forms/FormOpening.h"

namespace bench {

// The baseline: a bare main window with an MDI area and the frame's four
// menus (so that fonts are set up before, as in the program), which opens
// the widgets of buildBareForm() in a plain QMdiSubWindow.
class BareOpening : public FormOpening {
public:
    explicit BareOpening(const DesignShape &shape);

    QMainWindow &frame() override { return m_frame; }
    QMdiArea &area() override { return *m_area; }
    QMdiSubWindow *open() override;

private:
    const DesignShape &m_shape;
    QMainWindow m_frame;
    QMdiArea *m_area;
};

} // namespace bench
