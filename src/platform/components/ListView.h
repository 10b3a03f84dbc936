#pragma once

#include <QWidget>

class QAbstractItemView;
class QListWidget;
class QTreeWidget;
class QVBoxLayout;

namespace platform {

// The list view (MSComctlLib.ListView): rows under column headers in report
// view, items in a grid of icons otherwise. It holds no data. Each of its two
// views is made when first needed (the designs' lists are nearly all in
// report view, and an unused icon grid would cost every opening).
class ListView : public QWidget {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSComctlLib.ListView";

    enum class View { Icon = 0, SmallIcon = 1, List = 2, Report = 3 };

    explicit ListView(QWidget *parent = nullptr);
    ~ListView() override;

    View view() const;
    void setView(View view);

    // A column header; a column of width 0 takes no room. The alignment is
    // that of the header text and the column's cells.
    void addColumn(const QString &text, int widthPixels, Qt::Alignment alignment);
    int columnCount() const;
    QString columnText(int column) const;
    int columnWidth(int column) const;
    Qt::Alignment columnAlignment(int column) const;

    // The view that shows the items now (a different one per view kind).
    QAbstractItemView *itemView() const;

protected:
    bool event(QEvent *event) override;

private:
    QTreeWidget &report() const;
    QListWidget &icons() const;

    QVBoxLayout *m_layout = nullptr;
    mutable QTreeWidget *m_report = nullptr;
    mutable QListWidget *m_icons = nullptr;
    View m_view = View::Icon;
};

} // namespace platform
