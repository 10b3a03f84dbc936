#include "BareOpening.h"

#include "forms/BareForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace bench {

BareOpening::BareOpening(const DesignShape &shape)
    : m_shape(shape)
    , m_area(new QMdiArea)
{
    m_frame.setCentralWidget(m_area);
    for (const char *title : {"URL", "ODBC", "Remove", "Forms"})
        m_frame.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("entry"));
}

QMdiSubWindow *BareOpening::open()
{
    std::unique_ptr<QWidget> form = buildBareForm(m_shape);
    const QSize clientSize = form->size();
    auto *window = new QMdiSubWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(form->windowTitle());
    window->setWidget(form.release());
    m_area->addSubWindow(window);
    window->show();
    // The client area gets the designed size once the frame's metrics are known.
    window->resize(window->size() + (clientSize - window->widget()->size()));
    m_window = window;
    return window;
}

} // namespace bench
