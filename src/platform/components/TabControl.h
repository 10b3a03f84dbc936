#pragma once

#include <QStringList>
#include <QWidget>

namespace platform {

// The tabbed dialog (TabDlg.SSTab): rows of tabs over one page per tab. The
// records of a tab lie on its page; the builder places them relative to the
// control's own top-left corner, so it moves them by pageOffset().
class TabControl : public QWidget {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "TabDlg.SSTab";

    explicit TabControl(QWidget *parent = nullptr);
    ~TabControl() override;

    // One page per caption (captions may repeat); the tabs fill rows of
    // tabsPerRow, each row tabHeightPixels high.
    void setTabs(const QStringList &captions, int tabsPerRow, int tabHeightPixels);

    int tabCount() const;
    QString tabCaption(int tab) const;
    int tabsPerRow() const;
    int tabHeight() const;

    // The page that holds the tab's records, or null for a tab out of range.
    QWidget *page(int tab) const;
    // Where every page's top-left corner lies in the control's coordinates.
    QPoint pageOffset() const;

    int currentTab() const;
    // Shows the tab's page and hides the others; a tab out of range is ignored.
    void setCurrentTab(int tab);

Q_SIGNALS:
    void currentTabChanged(int tab);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int rowCount() const;
    QRect tabRect(int tab) const;
    QRect pageRect() const;
    int tabAt(QPoint position) const;
    void placePages();

    QStringList m_captions;
    QList<QWidget *> m_pages;
    int m_tabsPerRow = 1;
    int m_tabHeight = 0;
    int m_current = -1;
};

} // namespace platform
