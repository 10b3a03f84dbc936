#pragma once

#include "forms/DesignShape.h"
#include "forms/FormOpening.h"

#include <QList>

class QAction;

namespace bench {

// The baseline: a bare main window with an MDI area and the frame's four
// menus (so that fonts are set up before, as in the program), which opens
// the widgets of buildBareForm() in a plain QMdiSubWindow. A shape with menus
// of its own puts them, made by buildBareMenus(), in the bar in place of the
// frame's four while the window is open.
class BareOpening : public FormOpening {
public:
    explicit BareOpening(const DesignShape &shape);
    ~BareOpening() override;

    QString name() const override { return QStringLiteral("bare"); }
    QMainWindow &frame() override { return m_frame; }
    QMdiArea &area() override { return *m_area; }
    QMdiSubWindow *open() override;

private:
    const DesignShape &m_shape;
    QMainWindow m_frame;
    QMdiArea *m_area;
    QList<QAction *> m_frameMenus;
};

} // namespace bench
