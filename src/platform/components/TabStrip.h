#pragma once

#include <QStringList>
#include <QWidget>

class QTabBar;

namespace platform {

// The tab strip (MSComctlLib.TabStrip): a row of tabs over an empty client
// area. It has no pages: choosing a tab changes nothing but the current tab.
class TabStrip : public QWidget {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSComctlLib.TabStrip";

    explicit TabStrip(QWidget *parent = nullptr);
    ~TabStrip() override;

    void setTabs(const QStringList &captions);
    int tabCount() const;
    QString tabCaption(int tab) const;

    int currentTab() const;
    void setCurrentTab(int tab);

private:
    QTabBar *m_tabs = nullptr;
};

} // namespace platform
