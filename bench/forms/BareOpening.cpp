#include "BareOpening.h"

#include "forms/BareForm.h"
#include "forms/BareMenus.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace bench {

BareOpening::BareOpening(const DesignShape &shape)
    : m_shape(shape)
    , m_area(new QMdiArea)
{
    // As the program's frame: a child larger than the area scrolls into view.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_frame.setCentralWidget(m_area);
    for (const char *title : {"URL", "ODBC", "Remove", "Forms"})
        m_frame.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("entry"));
    m_frameMenus = m_frame.menuBar()->actions();
    m_frame.statusBar()->addWidget(new QLabel, 1); // the frame's status line
}

// A window still open goes first: its menus give the frame's back, which
// must all still be there.
BareOpening::~BareOpening()
{
    delete m_window.data();
}

QMdiSubWindow *BareOpening::open()
{
    std::unique_ptr<QWidget> form = buildBareForm(m_shape);
    const QSize clientSize = form->size();
    // The window's menus go with its widgets; the frame's come back then.
    const QList<QAction *> menus = buildBareMenus(m_shape.menus, *form);
    if (!menus.isEmpty()) {
        for (QAction *frameMenu : std::as_const(m_frameMenus))
            frameMenu->setVisible(false);
        m_frame.menuBar()->addActions(menus);
        QObject::connect(form.get(), &QObject::destroyed, &m_frame, [this] {
            for (QAction *frameMenu : std::as_const(m_frameMenus))
                frameMenu->setVisible(true);
        });
    }
    auto *window = new QMdiSubWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(form->windowTitle());
    window->setWidget(form.release());
    m_area->addSubWindow(window);
    if (m_shape.maximized) {
        window->showMaximized(); // as the program opens a window its design keeps maximized
    } else {
        window->show();
        // The client area gets the designed size once the frame's metrics are known.
        window->resize(window->size() + (clientSize - window->widget()->size()));
    }
    m_window = window;
    return window;
}

} // namespace bench
