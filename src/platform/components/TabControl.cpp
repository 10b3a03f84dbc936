#include "TabControl.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegion>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace platform {
namespace {

// Ctrl+Page Down and Ctrl+Page Up reach the tab control around the focus
// before the focused control sees them (a list or a combo box would take
// Page Down for itself): one filter on the application serves every tab
// control, and looks at nothing but key presses.
class TabSwitchKeys : public QObject {
public:
    using QObject::QObject;

    static void install()
    {
        static QPointer<TabSwitchKeys> installed;
        if (installed || !qApp)
            return;
        installed = new TabSwitchKeys(qApp);
        qApp->installEventFilter(installed);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return false;
        const int step = key->key() == Qt::Key_PageDown ? 1 : key->key() == Qt::Key_PageUp ? -1 : 0;
        if (step == 0)
            return false;
        for (auto *widget = static_cast<QWidget *>(watched); widget; widget = widget->parentWidget()) {
            if (auto *control = qobject_cast<TabControl *>(widget)) {
                // The focus would go down with the page it is on: it stays
                // in the control, on its tabs.
                if (widget != watched)
                    control->setFocus(Qt::TabFocusReason);
                control->stepTab(step);
                return true;
            }
            if (widget->isWindow())
                break;
        }
        return false;
    }
};

// Tells the accessibility bus that the focus is on the current tab, where a
// screen reader reads it, rather than on the whole tab list.
void announceFocus(TabControl &control)
{
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(&control);
    if (QAccessibleInterface *item = tabs ? tabs->child(control.currentTab()) : nullptr) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// Tells the accessibility bus that a tab was selected or left.
void announceSelection(TabControl &control, int tab)
{
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(&control);
    QAccessibleInterface *item = tabs ? tabs->child(tab) : nullptr;
    if (!item)
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
    if (control.hasFocus() && tab == control.currentTab())
        announceFocus(control);
}

} // namespace

TabControl::TabControl(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    TabSwitchKeys::install();
}

TabControl::~TabControl() = default;

void TabControl::setTabs(const QStringList &captions, int tabsPerRow, int tabHeightPixels)
{
    qDeleteAll(m_pages);
    m_pages.clear();
    m_captions = captions;
    m_tabsPerRow = qMax(1, tabsPerRow);
    m_tabHeight = tabHeightPixels > 0 ? tabHeightPixels : fontMetrics().height() + 8;
    // Plain widgets, hidden until chosen: a design holds many of these controls.
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto *page = new TabControlPage(this);
        page->setVisible(false);
        m_pages.append(page);
    }
    m_current = -1;
    placePages();
    setCurrentTab(0);
    update();
}

int TabControl::tabCount() const
{
    return int(m_captions.size());
}

QString TabControl::tabCaption(int tab) const
{
    return m_captions.value(tab);
}

int TabControl::tabsPerRow() const
{
    return m_tabsPerRow;
}

int TabControl::tabHeight() const
{
    return m_tabHeight;
}

QWidget *TabControl::page(int tab) const
{
    return m_pages.value(tab);
}

int TabControl::tabOfPage(const QWidget *page) const
{
    return int(m_pages.indexOf(page));
}

QPoint TabControl::pageOffset() const
{
    return {0, rowCount() * m_tabHeight};
}

int TabControl::currentTab() const
{
    return m_current;
}

void TabControl::setCurrentTab(int tab)
{
    if (tab < 0 || tab >= tabCount() || tab == m_current)
        return;
    const int old = m_current;
    if (QWidget *oldPage = page(old))
        oldPage->setVisible(false);
    m_current = tab;
    m_pages.at(tab)->setVisible(true);
    update();
    if (QAccessible::isActive()) {
        if (old >= 0)
            announceSelection(*this, old);
        announceSelection(*this, tab);
    }
    Q_EMIT currentTabChanged(tab);
}

void TabControl::stepTab(int step)
{
    const int count = tabCount();
    if (count > 0)
        setCurrentTab(((m_current + step) % count + count) % count);
}

int TabControl::rowCount() const
{
    return (tabCount() + m_tabsPerRow - 1) / m_tabsPerRow;
}

QRect TabControl::tabRect(int tab) const
{
    // The tabs of a row share the control's width; the first row is on top.
    const int column = tab % m_tabsPerRow;
    const int row = tab / m_tabsPerRow;
    const int left = column * width() / m_tabsPerRow;
    const int right = (column + 1) * width() / m_tabsPerRow;
    return {left, row * m_tabHeight, right - left, m_tabHeight};
}

QRect TabControl::pageRect() const
{
    return rect().adjusted(0, pageOffset().y(), 0, 0);
}

int TabControl::tabAt(QPoint position) const
{
    for (int tab = 0; tab < tabCount(); ++tab) {
        if (tabRect(tab).contains(position))
            return tab;
    }
    return -1;
}

void TabControl::placePages()
{
    const QRect area = pageRect();
    for (QWidget *page : std::as_const(m_pages))
        page->setGeometry(area);
}

void TabControl::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = pageRect();
    frame.shape = QTabBar::RoundedNorth;
    // The page shows the control's back colour (the button face unless the
    // design says otherwise), as the frames on it do, not the style's lighter
    // panel: of the style's frame only its border is drawn, as filling the
    // whole page twice cost a large tab control a good part of its paint.
    const QRect inside = frame.rect.adjusted(2, 2, -2, -2);
    painter.save();
    painter.setClipRegion(QRegion(frame.rect).subtracted(QRegion(inside)));
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
    painter.restore();
    painter.fillRect(inside, palette().window());

    for (int tab = 0; tab < tabCount(); ++tab) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = tabRect(tab);
        option.text = m_captions.at(tab);
        option.shape = QTabBar::RoundedNorth;
        const int column = tab % m_tabsPerRow;
        const int lastColumn = qMin(m_tabsPerRow, tabCount() - tab + column) - 1;
        option.position = lastColumn == 0    ? QStyleOptionTab::OnlyOneTab
                          : column == 0          ? QStyleOptionTab::Beginning
                          : column == lastColumn ? QStyleOptionTab::End
                                                 : QStyleOptionTab::Middle;
        option.state &= ~QStyle::State_HasFocus;
        if (tab == m_current) {
            option.state |= QStyle::State_Selected;
            if (hasFocus())
                option.state |= QStyle::State_HasFocus;
        }
        // A style draws a selected tab for a tab bar of its own height: it
        // joins the tab to the page with a fill that would reach down into
        // the page here, where the tabs share one widget with it.
        painter.save();
        painter.setClipRect(option.rect.adjusted(0, 0, 0, 2));
        painter.drawControl(QStyle::CE_TabBarTab, option);
        painter.restore();
    }
}

void TabControl::resizeEvent(QResizeEvent *)
{
    placePages();
}

void TabControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (QAccessible::isActive())
        announceFocus(*this);
}

void TabControl::mousePressEvent(QMouseEvent *event)
{
    const int tab = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && tab >= 0)
        setCurrentTab(tab);
    else
        QWidget::mousePressEvent(event);
}

void TabControl::keyPressEvent(QKeyEvent *event)
{
    // The arrows go round the tabs, as in a tab bar. Ctrl+Tab is not ours:
    // ignored, it goes on to the frame, which switches its windows with it.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Left)
        stepTab(-1);
    else if (plain && event->key() == Qt::Key_Right)
        stepTab(1);
    else
        QWidget::keyPressEvent(event);
}

} // namespace platform
