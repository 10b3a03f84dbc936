#include "FrameContents.h"

#include "shell/FormMain.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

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

} // namespace frametesting
