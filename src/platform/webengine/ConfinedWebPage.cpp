#include "ConfinedWebPage.h"

#include "RepeatedPageDialog.h"
#include "platform/BrowserAddress.h"

#include <QPointer>
#include <QWebEngineView>

namespace platform {
namespace {

// Dialogs of the program's pages open now: a page's dialog runs its own
// event loop, inside which another page's dialog would open and hold the
// first until it closed.
int g_openDialogs = 0;

} // namespace

ConfinedWebPage::ConfinedWebPage(QWebEngineProfile *profile, DialogAnswered dialogAnswered, QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_dialogAnswered(std::move(dialogAnswered))
{
}

void ConfinedWebPage::startOver()
{
    m_dialogsStopped = false;
    m_dialogsShown = 0;
}

bool ConfinedWebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // Frames inside a page follow the engine's own rules: pages build them
    // from about:srcdoc and the like, and they cannot leave the page.
    return !isMainFrame || isBrowserAddress(url);
}

QWebEnginePage *ConfinedWebPage::createWindow(WebWindowType)
{
    return nullptr; // pop-ups, target=_blank links and "open in new window" go nowhere
}

void ConfinedWebPage::javaScriptAlert(const QUrl &securityOrigin, const QString &message)
{
    if (!answeredAtOnce(PageDialogKind::Alert, message))
        show(PageDialogKind::Alert, securityOrigin, message, {}, nullptr);
}

bool ConfinedWebPage::javaScriptConfirm(const QUrl &securityOrigin, const QString &message)
{
    return !answeredAtOnce(PageDialogKind::Confirm, message)
        && show(PageDialogKind::Confirm, securityOrigin, message, {}, nullptr);
}

bool ConfinedWebPage::javaScriptPrompt(const QUrl &securityOrigin, const QString &message,
                                       const QString &defaultValue, QString *result)
{
    return !answeredAtOnce(PageDialogKind::Prompt, message)
        && show(PageDialogKind::Prompt, securityOrigin, message, defaultValue, result);
}

bool ConfinedWebPage::answeredAtOnce(PageDialogKind kind, const QString &message)
{
    if (!m_answersAtOnce && !m_dialogsStopped && g_openDialogs == 0)
        return false;
    if (m_dialogAnswered)
        m_dialogAnswered(kind, message);
    return true;
}

bool ConfinedWebPage::show(PageDialogKind kind, const QUrl &securityOrigin, const QString &message,
                           const QString &defaultValue, QString *result)
{
    ++g_openDialogs;
    const bool first = m_dialogsShown++ == 0;
    // The page may go while its dialog is open (its window closed by the program).
    const QPointer<ConfinedWebPage> self(this);
    bool accepted = false;
    if (first) {
        switch (kind) {
        case PageDialogKind::Alert:
            QWebEnginePage::javaScriptAlert(securityOrigin, message);
            accepted = true;
            break;
        case PageDialogKind::Confirm:
            accepted = QWebEnginePage::javaScriptConfirm(securityOrigin, message);
            break;
        case PageDialogKind::Prompt:
            accepted = QWebEnginePage::javaScriptPrompt(securityOrigin, message, defaultValue, result);
            break;
        }
    } else {
        const RepeatedDialogAnswer answer
            = askRepeatedDialog(QWebEngineView::forPage(this), kind, securityOrigin, message, defaultValue);
        accepted = answer.accepted;
        if (self) {
            m_dialogsStopped = answer.stopFurther;
            if (accepted && result)
                *result = answer.text;
        }
    }
    --g_openDialogs;
    return self && accepted;
}

} // namespace platform
