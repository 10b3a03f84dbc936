#include "AccessibleTabControl.h"

#include "AccessibleNamedWidget.h"
#include "platform/components/TabControl.h"

#include <QWidget>

namespace platform {

AccessibleTabControl::AccessibleTabControl(TabControl *control)
    : QAccessibleWidget(control, QAccessible::PageTabList)
{
}

AccessibleTabControl::~AccessibleTabControl()
{
    for (const QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

TabControl *AccessibleTabControl::control() const
{
    return static_cast<TabControl *>(widget());
}

QList<QWidget *> AccessibleTabControl::otherChildren() const
{
    QList<QWidget *> others;
    for (QObject *child : control()->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && control()->tabOfPage(widget) < 0)
            others.append(widget);
    }
    return others;
}

int AccessibleTabControl::childCount() const
{
    return control()->tabCount() + int(otherChildren().size());
}

QAccessibleInterface *AccessibleTabControl::child(int index) const
{
    const int tabs = control()->tabCount();
    if (index < 0)
        return nullptr;
    if (index >= tabs)
        return QAccessible::queryAccessibleInterface(otherChildren().value(index - tabs));
    while (m_tabs.size() <= index) {
        auto *tab = new AccessibleTab(control(), int(m_tabs.size()));
        m_tabs.append(QAccessible::registerAccessibleInterface(tab));
    }
    return QAccessible::accessibleInterface(m_tabs.at(index));
}

int AccessibleTabControl::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (const auto *tab = dynamic_cast<const AccessibleTab *>(child)) {
        const int index = tab->tab();
        return index < m_tabs.size() && QAccessible::accessibleInterface(m_tabs.at(index)) == child ? index : -1;
    }
    const qsizetype other = otherChildren().indexOf(qobject_cast<QWidget *>(child->object()));
    return other < 0 ? -1 : control()->tabCount() + int(other);
}

QAccessibleInterface *AccessibleTabControl::childAt(int x, int y) const
{
    const QPoint local = control()->mapFromGlobal(QPoint(x, y));
    for (int tab = 0; tab < control()->tabCount(); ++tab) {
        if (control()->tabRect(tab).contains(local))
            return child(tab);
    }
    // Below the tabs: the current tab, which holds the page that shows.
    QWidget *page = control()->page(control()->currentTab());
    if (page && page->geometry().contains(local))
        return child(control()->currentTab());
    return QAccessibleWidget::childAt(x, y);
}

QAccessibleInterface *AccessibleTabControl::focusChild() const
{
    // The tab row has the focus: a screen reader names the current tab.
    if (control()->hasFocus())
        return child(control()->currentTab());
    return QAccessibleWidget::focusChild();
}

AccessibleTab::AccessibleTab(TabControl *control, int tab)
    : m_control(control)
    , m_tab(tab)
{
}

bool AccessibleTab::isValid() const
{
    return m_control && m_tab < m_control->tabCount();
}

QWindow *AccessibleTab::window() const
{
    QAccessibleInterface *tabs = parent();
    return tabs ? tabs->window() : nullptr;
}

QAccessibleInterface *AccessibleTab::parent() const
{
    return m_control ? QAccessible::queryAccessibleInterface(m_control.data()) : nullptr;
}

int AccessibleTab::childCount() const
{
    return isValid() && m_control->page(m_tab) ? 1 : 0;
}

QAccessibleInterface *AccessibleTab::child(int index) const
{
    return index == 0 && isValid() ? QAccessible::queryAccessibleInterface(m_control->page(m_tab)) : nullptr;
}

int AccessibleTab::indexOfChild(const QAccessibleInterface *child) const
{
    return child && isValid() && child->object() == m_control->page(m_tab) ? 0 : -1;
}

QAccessibleInterface *AccessibleTab::childAt(int x, int y) const
{
    QAccessibleInterface *page = child(0);
    return page && !page->state().invisible && page->rect().contains(x, y) ? page : nullptr;
}

QString AccessibleTab::text(QAccessible::Text kind) const
{
    if (!isValid() || kind != QAccessible::Name)
        return {};
    return withoutMnemonic(m_control->tabCaption(m_tab));
}

QRect AccessibleTab::rect() const
{
    if (!isValid())
        return {};
    const QRect local = m_control->tabRect(m_tab);
    return QRect(m_control->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State AccessibleTab::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    const bool current = m_control->currentTab() == m_tab;
    state.selectable = true;
    state.selected = current;
    state.focusable = true;
    state.focused = current && m_control->hasFocus();
    state.disabled = !m_control->isEnabled();
    state.invisible = !m_control->isVisible();
    return state;
}

void *AccessibleTab::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList AccessibleTab::actionNames() const
{
    return {pressAction()};
}

void AccessibleTab::doAction(const QString &actionName)
{
    // As a click on the tab: it becomes current and shows its page.
    if (isValid() && m_control->isEnabled() && actionName == pressAction())
        m_control->setCurrentTab(m_tab);
}

AccessibleTabPage::AccessibleTabPage(QWidget *page)
    : QAccessibleWidget(page, QAccessible::Pane)
{
}

TabControl *AccessibleTabPage::control() const
{
    return qobject_cast<TabControl *>(widget()->parentWidget());
}

QAccessibleInterface *AccessibleTabPage::parent() const
{
    TabControl *tabs = control();
    if (!tabs)
        return QAccessibleWidget::parent();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(tabs);
    return list ? list->child(tabs->tabOfPage(widget())) : nullptr;
}

QString AccessibleTabPage::text(QAccessible::Text kind) const
{
    const TabControl *tabs = control();
    if (kind == QAccessible::Name && tabs && widget()->accessibleName().isEmpty())
        return withoutMnemonic(tabs->tabCaption(tabs->tabOfPage(widget())));
    return QAccessibleWidget::text(kind);
}

} // namespace platform
