#include "ListView.h"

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
    , m_report(new QTreeWidget(this))
{
    m_report->setRootIsDecorated(false);
    m_report->setUniformRowHeights(true);
    m_report->setColumnCount(0);
    m_report->setItemDelegate(new ColumnAlignedDelegate(m_report));
    // Columns keep the widths they are given, down to nothing.
    m_report->header()->setStretchLastSection(false);
    m_report->header()->setMinimumSectionSize(0);
    m_report->header()->setSectionsMovable(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_report);
    // The icon views' list is made when one of them is first needed: the
    // designs place most list views in report view, set before they show.
    m_report->hide();
}

ListView::~ListView() = default;

ListView::View ListView::view() const
{
    return m_view;
}

QListWidget *ListView::icons() const
{
    if (!m_icons) {
        m_icons = new QListWidget(const_cast<ListView *>(this));
        m_icons->setResizeMode(QListView::Adjust);
        m_icons->setMovement(QListView::Static);
        m_icons->setViewMode(QListView::IconMode);
        layout()->addWidget(m_icons);
        m_icons->setVisible(m_view != View::Report);
        const_cast<ListView *>(this)->setFocusProxy(m_icons);
    }
    return m_icons;
}

void ListView::showEvent(QShowEvent *event)
{
    if (m_view != View::Report)
        icons();
    QWidget::showEvent(event);
}

void ListView::setView(View view)
{
    m_view = view;
    if (view == View::Report) {
        m_report->setVisible(true);
        if (m_icons)
            m_icons->setVisible(false);
        setFocusProxy(m_report);
        return;
    }
    QListWidget *list = icons();
    switch (view) {
    case View::Icon:
        list->setViewMode(QListView::IconMode);
        break;
    case View::SmallIcon:
        list->setViewMode(QListView::ListMode);
        list->setFlow(QListView::LeftToRight);
        list->setWrapping(true);
        break;
    case View::List:
        list->setViewMode(QListView::ListMode);
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(true);
        break;
    case View::Report:
        break;
    }
    m_report->setVisible(false);
    list->setVisible(true);
    setFocusProxy(list);
}

void ListView::addColumn(const QString &text, int widthPixels, Qt::Alignment alignment)
{
    const int column = m_report->columnCount();
    m_report->setColumnCount(column + 1);
    QTreeWidgetItem *header = m_report->headerItem();
    header->setText(column, text);
    header->setTextAlignment(column, alignment | Qt::AlignVCenter);
    m_report->header()->resizeSection(column, qMax(0, widthPixels));
}

int ListView::columnCount() const
{
    return m_report->columnCount();
}

QString ListView::columnText(int column) const
{
    return m_report->headerItem()->text(column);
}

int ListView::columnWidth(int column) const
{
    return m_report->header()->sectionSize(column);
}

Qt::Alignment ListView::columnAlignment(int column) const
{
    const int alignment = m_report->headerItem()->textAlignment(column);
    return Qt::Alignment(alignment) & Qt::AlignHorizontal_Mask;
}

QAbstractItemView *ListView::itemView() const
{
    if (m_view == View::Report)
        return m_report;
    return icons();
}

} // namespace platform
