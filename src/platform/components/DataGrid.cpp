#include "DataGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace platform {
namespace {

// An unbound grid shows two empty columns, as the component does.
constexpr int kEmptyColumns = 2;

} // namespace

DataGrid::DataGrid(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
    , m_grid(new QTableView(this))
{
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_caption->setAutoFillBackground(true);
    m_caption->setBackgroundRole(QPalette::Button);
    m_caption->setForegroundRole(QPalette::ButtonText);
    m_caption->hide();

    auto *columns = new QStandardItemModel(0, kEmptyColumns, m_grid);
    columns->setHorizontalHeaderLabels(QStringList(kEmptyColumns, QString()));
    m_grid->setModel(columns);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_grid, 1);
    setFocusProxy(m_grid);
}

DataGrid::~DataGrid() = default;

QString DataGrid::caption() const
{
    return m_caption->text();
}

void DataGrid::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
}

} // namespace platform
