#include "MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace shell {
namespace {

bool isKey(const QEvent *event, int key)
{
    const auto *keyEvent = static_cast<const QKeyEvent *>(event);
    return keyEvent->key() == key && (keyEvent->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == 0;
}

} // namespace

MenuBarKeys::MenuBarKeys(QMenuBar &bar)
    : QObject(&bar)
    , m_bar(bar)
{
    // The keys go to whichever control has the focus, in any child window.
    qApp->installEventFilter(this);
}

MenuBarKeys::~MenuBarKeys()
{
    qApp->removeEventFilter(this);
}

bool MenuBarKeys::isForFrame(const QObject *watched) const
{
    // A menu of the bar that is open, or any control of the frame's window
    // (not a dialog over it).
    if (m_bar.activeAction() || m_bar.hasFocus())
        return true;
    const auto *widget = qobject_cast<const QWidget *>(watched);
    return widget && widget->window() == m_bar.window() && !QApplication::activePopupWidget()
        && !QApplication::activeModalWidget();
}

bool MenuBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt) {
            // Alt that repeats while held is still alone; Ctrl or Shift held with it is not.
            if (!key->isAutoRepeat())
                m_altAlone = (key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == 0;
            // An open menu would close itself alone in some styles; the
            // release closes the whole bar.
            return m_altAlone && m_bar.activeAction();
        }
        m_altAlone = false;
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && isForFrame(watched)) {
            toggleMenus();
            return true;
        }
        return false;
    }
    case QEvent::ShortcutOverride:
        // Alt alone is ours in every style: the styles that give it to the
        // bar themselves would highlight it a second time. Any other key
        // comes here first, also one that a shortcut then takes
        // (Alt+Backspace).
        if (static_cast<const QKeyEvent *>(event)->key() != Qt::Key_Alt) {
            m_altAlone = false;
            return false;
        }
        return isKey(event, Qt::Key_Alt) && isForFrame(watched);
    case QEvent::KeyRelease:
        if (m_altAlone && isKey(event, Qt::Key_Alt)) {
            // A key from the window system passes the frame's window (a
            // QWindow) before the control with the focus: the release is
            // read at the control. Only Alt's release is looked at here, as
            // keys also reach objects of the browser engine that carry no
            // type information for the sanitizer to check a call against.
            if (!watched->isWidgetType())
                return false;
            m_altAlone = false;
            if (isForFrame(watched))
                toggleMenus();
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationDeactivate:
        m_altAlone = false;
        return false;
    default:
        return false;
    }
}

void MenuBarKeys::toggleMenus()
{
    // The bar keeps the focus when it is left with no control to give it
    // back to (no window open): that alone is not an open bar.
    if (m_bar.activeAction()) {
        // Closing the open menu leaves the bar's title highlighted and the
        // focus in the bar; Escape there gives the focus back to the control
        // that had it.
        m_bar.setActiveAction(nullptr);
        if (m_bar.hasFocus()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&m_bar, &escape);
        }
        // With no window open, no control had the focus to take it back.
        if (m_bar.hasFocus())
            m_bar.clearFocus();
        return;
    }
    const auto choosable = [](const QAction *action) {
        return action->isVisible() && action->isEnabled() && !action->isSeparator();
    };
    const QList<QAction *> menus = m_bar.actions();
    const auto first = std::find_if(menus.begin(), menus.end(), choosable);
    if (first == menus.end())
        return;
    m_bar.setActiveAction(*first);
    // Its first entry is highlighted, as when the arrows move to a menu, so
    // that Enter chooses it and Down goes to the second.
    if (QMenu *menu = (*first)->menu()) {
        const QList<QAction *> entries = menu->actions();
        const auto entry = std::find_if(entries.begin(), entries.end(), choosable);
        if (entry != entries.end())
            menu->setActiveAction(*entry);
    }
}

} // namespace shell
