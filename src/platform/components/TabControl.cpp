#include "TabControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace platform {

TabControl::TabControl(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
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
        auto *page = new QWidget(this);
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
    if (QWidget *old = page(m_current))
        old->setVisible(false);
    m_current = tab;
    m_pages.at(tab)->setVisible(true);
    update();
    Q_EMIT currentTabChanged(tab);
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
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
    // The page shows the control's back colour (the button face unless the
    // design says otherwise), as the frames on it do, not the style's lighter
    // panel.
    painter.fillRect(frame.rect.adjusted(2, 2, -2, -2), palette().window());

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
    // The arrows and Ctrl+Tab go round the tabs, as in a tab bar; a plain
    // Tab moves the focus on before it gets here.
    const int count = tabCount();
    int step = 0;
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Backtab)
        step = -1;
    else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Tab)
        step = 1;
    if (step == 0 || count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    setCurrentTab((m_current + step + count) % count);
}

} // namespace platform
