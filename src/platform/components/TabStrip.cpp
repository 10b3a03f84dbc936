#include "TabStrip.h"

#include <QFrame>
#include <QTabBar>
#include <QVBoxLayout>

namespace platform {

TabStrip::TabStrip(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new QTabBar(this))
{
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    // The client area is empty: the designs put their controls over it, not in it.
    auto *area = new QFrame(this);
    area->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(area, 1);
    setFocusProxy(m_tabs);
}

TabStrip::~TabStrip() = default;

void TabStrip::setTabs(const QStringList &captions)
{
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    for (const QString &caption : captions)
        m_tabs->addTab(caption);
}

int TabStrip::tabCount() const
{
    return m_tabs->count();
}

QString TabStrip::tabCaption(int tab) const
{
    return m_tabs->tabText(tab);
}

int TabStrip::currentTab() const
{
    return m_tabs->currentIndex();
}

void TabStrip::setCurrentTab(int tab)
{
    if (tab >= 0 && tab < m_tabs->count())
        m_tabs->setCurrentIndex(tab);
}

} // namespace platform
