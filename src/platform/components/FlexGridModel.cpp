#include "FlexGridModel.h"

namespace platform {

FlexGridModel::FlexGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void FlexGridModel::setGrid(int rows, int columns, int fixedRows, int fixedColumns)
{
    rows = qMax(0, rows);
    columns = qMax(0, columns);
    fixedRows = qBound(0, fixedRows, rows);
    fixedColumns = qBound(0, fixedColumns, columns);
    // A reset makes every view lay itself out again; most grids keep the
    // component's own size.
    if (rows == m_rows && columns == m_columns && fixedRows == m_fixedRows && fixedColumns == m_fixedColumns)
        return;
    beginResetModel();
    m_rows = rows;
    m_columns = columns;
    m_fixedRows = fixedRows;
    m_fixedColumns = fixedColumns;
    endResetModel();
}

void FlexGridModel::setFixedCellColours(const QBrush &background, const QBrush &text)
{
    if (background == m_fixedBackground && text == m_fixedText)
        return;
    m_fixedBackground = background;
    m_fixedText = text;
    if (m_rows > 0 && m_columns > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

bool FlexGridModel::isFixed(const QModelIndex &index) const
{
    return index.row() < m_fixedRows || index.column() < m_fixedColumns;
}

int FlexGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int FlexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isFixed(index))
        return {};
    if (role == Qt::BackgroundRole)
        return m_fixedBackground;
    if (role == Qt::ForegroundRole)
        return m_fixedText;
    return {};
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (isFixed(index))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace platform
