#include "ListView.h"

#include <QEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace platform {
namespace {

// Cells take their column's alignment from the header, so that rows added
// later line up under it without each item being told.
class ColumnAlignedDelegate : public QStyledItemDelegate {
public:
    explicit ColumnAlignedDelegate(QTreeWidget *tree)
        : QStyledItemDelegate(tree)
        , m_tree(tree)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant alignment = m_tree->headerItem()->data(index.column(), Qt::TextAlignmentRole);
        if (alignment.isValid())
            option->displayAlignment = Qt::Alignment(alignment.toInt()) | Qt::AlignVCenter;
    }

private:
    QTreeWidget *m_tree;
};

} // namespace

ListView::ListView(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

ListView::~ListView() = default;

QTreeWidget &ListView::report() const
{
    if (!m_report) {
        m_report = new QTreeWidget(const_cast<ListView *>(this));
        m_report->setRootIsDecorated(false);
        m_report->setUniformRowHeights(true);
        m_report->setColumnCount(0);
        m_report->setItemDelegate(new ColumnAlignedDelegate(m_report));
        // Columns keep the widths they are given, down to nothing.
        m_report->header()->setStretchLastSection(false);
        m_report->header()->setMinimumSectionSize(0);
        m_report->header()->setSectionsMovable(false);
        m_report->setVisible(m_view == View::Report);
        m_layout->insertWidget(0, m_report);
    }
    return *m_report;
}

QListWidget &ListView::icons() const
{
    if (!m_icons) {
        m_icons = new QListWidget(const_cast<ListView *>(this));
        m_icons->setResizeMode(QListView::Adjust);
        m_icons->setMovement(QListView::Static);
        m_icons->setViewMode(QListView::IconMode);
        m_icons->setVisible(m_view != View::Report);
        m_layout->addWidget(m_icons);
    }
    return *m_icons;
}

bool ListView::event(QEvent *event)
{
    // A list that no one gave a view shows its default one.
    if (event->type() == QEvent::Polish && !focusProxy())
        setView(m_view);
    return QWidget::event(event);
}

ListView::View ListView::view() const
{
    return m_view;
}

void ListView::setView(View view)
{
    m_view = view;
    switch (view) {
    case View::Icon:
        icons().setViewMode(QListView::IconMode);
        break;
    case View::SmallIcon:
        icons().setViewMode(QListView::ListMode);
        icons().setFlow(QListView::LeftToRight);
        icons().setWrapping(true);
        break;
    case View::List:
        icons().setViewMode(QListView::ListMode);
        icons().setFlow(QListView::TopToBottom);
        icons().setWrapping(true);
        break;
    case View::Report:
        report();
        break;
    }
    if (m_report)
        m_report->setVisible(view == View::Report);
    if (m_icons)
        m_icons->setVisible(view != View::Report);
    setFocusProxy(itemView());
}

void ListView::addColumn(const QString &text, int widthPixels, Qt::Alignment alignment)
{
    QTreeWidget &tree = report();
    const int column = tree.columnCount();
    tree.setColumnCount(column + 1);
    QTreeWidgetItem *header = tree.headerItem();
    header->setText(column, text);
    header->setTextAlignment(column, alignment | Qt::AlignVCenter);
    tree.header()->resizeSection(column, qMax(0, widthPixels));
}

int ListView::columnCount() const
{
    return m_report ? m_report->columnCount() : 0;
}

QString ListView::columnText(int column) const
{
    return report().headerItem()->text(column);
}

int ListView::columnWidth(int column) const
{
    return report().header()->sectionSize(column);
}

Qt::Alignment ListView::columnAlignment(int column) const
{
    const int alignment = report().headerItem()->textAlignment(column);
    return Qt::Alignment(alignment) & Qt::AlignHorizontal_Mask;
}

QAbstractItemView *ListView::itemView() const
{
    if (m_view == View::Report)
        return &report();
    return &icons();
}

} // namespace platform
