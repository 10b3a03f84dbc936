#pragma once

#include <QWidget>

class QAbstractItemView;
class QListWidget;
class QTreeWidget;

namespace platform {

// The list view (MSComctlLib.ListView): rows under column headers in report
// view, items in a grid of icons otherwise. It holds no data.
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
    void showEvent(QShowEvent *event) override;

private:
    // The list of the icon views, made on first use.
    QListWidget *icons() const;

    QTreeWidget *m_report = nullptr;
    mutable QListWidget *m_icons = nullptr;
    View m_view = View::Icon;
};

} // namespace platform
