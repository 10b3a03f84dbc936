#pragma once

#include "platform/WebBrowserEngine.h"

#include <QWebEnginePage>

#include <functional>

namespace platform {

// A page that stays where the program sends it: its main frame goes only to
// http and https addresses and about:blank (also when a link, a script or a
// redirect takes it elsewhere), and it opens no window of its own.
//
// Its scripts' dialogs (alert, confirm, prompt, the question before leaving
// a page) never pile up: a dialog asked for while another of the program's
// pages is open is answered at once, and from a page's second dialog on the
// person may tell it to stop; then the page's further dialogs are answered
// at once until the program sends it to another address. A page that no one
// sees answers every dialog at once.
class ConfinedWebPage : public QWebEnginePage {
    Q_OBJECT

public:
    using DialogAnswered = std::function<void(PageDialogKind kind, const QString &message)>;

    ConfinedWebPage(QWebEngineProfile *profile, DialogAnswered dialogAnswered, QObject *parent);

    void setAnswersDialogsAtOnce(bool atOnce) { m_answersAtOnce = atOnce; }
    // The program sends the page to a new address: its dialogs start afresh.
    void startOver();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &message, const QString &defaultValue,
                          QString *result) override;

private:
    // True when the dialog is answered without being shown (and reported).
    bool answeredAtOnce(PageDialogKind kind, const QString &message);
    // Shows the dialog: the engine's own for the page's first, ours with
    // the choice to stop further dialogs after that.
    bool show(PageDialogKind kind, const QUrl &securityOrigin, const QString &message,
              const QString &defaultValue, QString *result);

    DialogAnswered m_dialogAnswered;
    bool m_answersAtOnce = false;
    bool m_dialogsStopped = false; // the person asked for no more
    int m_dialogsShown = 0;        // since the program last sent the page somewhere
};

} // namespace platform
