#pragma once

#include <QAbstractTableModel>
#include <QBrush>

namespace platform {

// The cells of a FlexGrid: only their counts are stored, never an object per
// cell, so that large grids cost nothing. Fixed cells carry the header look.
class FlexGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit FlexGridModel(QObject *parent = nullptr);

    // Negative counts become 0; fixed counts are cut to the grid.
    void setGrid(int rows, int columns, int fixedRows, int fixedColumns);
    void setFixedCellColours(const QBrush &background, const QBrush &text);

    int fixedRows() const { return m_fixedRows; }
    int fixedColumns() const { return m_fixedColumns; }
    bool isFixed(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int m_rows = 0;
    int m_columns = 0;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    QBrush m_fixedBackground;
    QBrush m_fixedText;
};

} // namespace platform
