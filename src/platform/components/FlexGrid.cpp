#include "FlexGrid.h"

#include "FlexGridModel.h"

#include <QEvent>
#include <QHeaderView>

namespace platform {
namespace {

// The component's own defaults: a grid of 2 x 2 with one fixed row and column.
constexpr int kDefaultRows = 2;
constexpr int kDefaultColumns = 2;
constexpr int kDefaultFixedRows = 1;
constexpr int kDefaultFixedColumns = 1;
constexpr int kDefaultColumnWidth = 64;

} // namespace

FlexGrid::FlexGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new FlexGridModel(this))
{
    m_model->setGrid(kDefaultRows, kDefaultColumns, kDefaultFixedRows, kDefaultFixedColumns);
    takeFixedCellColours(); // before the view watches the model
    setModel(m_model);
    // The fixed rows and columns are the headers; the views' own stay hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    moveToFirstMovableCell();
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::setGrid(int rows, int columns, int fixedRows, int fixedColumns)
{
    m_model->setGrid(rows, columns, fixedRows, fixedColumns);
    moveToFirstMovableCell();
}

void FlexGrid::moveToFirstMovableCell()
{
    // The current cell starts below and right of the fixed ones, which are
    // the grid's headings and never current.
    selectionModel()->setCurrentIndex(m_model->index(m_model->fixedRows(), m_model->fixedColumns()),
                                      QItemSelectionModel::NoUpdate);
}

int FlexGrid::rows() const
{
    return m_model->rowCount();
}

int FlexGrid::columns() const
{
    return m_model->columnCount();
}

int FlexGrid::fixedRows() const
{
    return m_model->fixedRows();
}

int FlexGrid::fixedColumns() const
{
    return m_model->fixedColumns();
}

void FlexGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        takeFixedCellColours();
    QTableView::changeEvent(event);
}

void FlexGrid::takeFixedCellColours()
{
    m_model->setFixedCellColours(palette().button(), palette().buttonText());
}

} // namespace platform
