#pragma once

#include "platform/WebBrowserEngine.h"

#include <QString>

class QUrl;
class QWidget;

namespace platform {

struct RepeatedDialogAnswer {
    bool accepted = false;     // OK (an alert has only that)
    QString text;              // what a prompt holds at OK
    bool stopFurther = false;  // the person asked the page for no more dialogs
};

// A page's dialog after its first one: the engine's alert, confirmation or
// prompt with one choice more, "Prevent this page from creating additional
// dialogs", so that a page that asks again and again cannot hold the
// program. Modal to the window of the page's view.
RepeatedDialogAnswer askRepeatedDialog(QWidget *parent, PageDialogKind kind, const QUrl &securityOrigin,
                                       const QString &message, const QString &defaultValue);

} // namespace platform
