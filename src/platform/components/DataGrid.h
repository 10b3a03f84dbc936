#pragma once

#include <QWidget>

class QLabel;
class QTableView;

namespace platform {

// The data grid (MSDataGridLib.DataGrid): a caption bar (none when the
// caption is empty) over an empty grid.
class DataGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSDataGridLib.DataGrid";

    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    QString caption() const;
    void setCaption(const QString &caption);

    QTableView *grid() const { return m_grid; }

private:
    QLabel *m_caption = nullptr;
    QTableView *m_grid = nullptr;
};

} // namespace platform
