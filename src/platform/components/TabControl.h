#pragma once

#include <QStringList>
#include <QWidget>

namespace platform {

// The tabbed dialog (TabDlg.SSTab): rows of tabs over one page per tab. The
// records of a tab lie on its page; the builder places them relative to the
// control's own top-left corner, so it moves them by pageOffset().
// The keyboard: the arrows go round the tabs while the control has the
// focus; Ctrl+Page Down and Ctrl+Page Up do while the focus is anywhere in
// it, its pages included (the innermost tab control around the focus).
// Ctrl+Tab is left to the window (the frame switches its windows with it).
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
    // The tab whose page that is, or -1.
    int tabOfPage(const QWidget *page) const;
    // Where the tab lies in the control's coordinates.
    QRect tabRect(int tab) const;
    // Where every page's top-left corner lies in the control's coordinates.
    QPoint pageOffset() const;

    int currentTab() const;
    // Shows the tab's page and hides the others; a tab out of range is ignored.
    void setCurrentTab(int tab);
    // The next tab (step 1) or the one before (-1), round the row's ends.
    void stepTab(int step);

Q_SIGNALS:
    void currentTabChanged(int tab);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int rowCount() const;
    QRect pageRect() const;
    int tabAt(QPoint position) const;
    void placePages();

    QStringList m_captions;
    QList<QWidget *> m_pages;
    int m_tabsPerRow = 1;
    int m_tabHeight = 0;
    int m_current = -1;
};

// A page of a tab control: a plain widget, of a class of its own so that
// the accessibility bus can tell it by its class.
class TabControlPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

} // namespace platform
