#pragma once

#include <QTableView>

namespace platform {

class FlexGridModel;

// The cell grid (MSHierarchicalFlexGridLib.MSHFlexGrid): rows and columns of
// empty cells, the first fixedRows rows and fixedColumns columns drawn as
// headers that cannot be selected.
class FlexGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSHierarchicalFlexGridLib.MSHFlexGrid";

    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // Fixed counts larger than the grid are cut to it.
    void setGrid(int rows, int columns, int fixedRows, int fixedColumns);
    int rows() const;
    int columns() const;
    int fixedRows() const;
    int fixedColumns() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void takeFixedCellColours();
    void moveToFirstMovableCell();

    FlexGridModel *m_model = nullptr;
};

} // namespace platform
