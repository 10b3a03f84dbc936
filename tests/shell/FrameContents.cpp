#include "FrameContents.h"

#include "shell/FormMain.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

namespace frametesting {

QStringList menuBarCaptions(const shell::FormMain &frame)
{
    QStringList captions;
    for (const QAction *menu : frame.menuBar()->actions()) {
        if (menu->isVisible())
            captions.append(menu->text());
    }
    return captions;
}

QStringList openWindows(const shell::FormMain &frame)
{
    QStringList names;
    for (const QMdiSubWindow *window : frame.mdiArea()->subWindowList()) {
        if (window->isVisible())
            names.append(window->objectName());
    }
    return names;
}

void catchMessageBoxes(shell::FormMain &frame, QStringList &messages)
{
    auto *poll = new QTimer(&frame);
    QObject::connect(poll, &QTimer::timeout, &frame, [&messages] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messages.append(box->text());
            box->close();
        }
    });
    poll->start(10);
}

} // namespace frametesting
