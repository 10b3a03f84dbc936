/*
 * Qt Test cases check three platform item-view controls: ListView column layout, header-edge drags
 * and which Qt view backs each view mode; FlexGrid defaults, fixed-cell painting and selectability
 * after setGrid; and DataGrid's caption bar. Each test builds its control on the stack. Tests that
 * read geometry or visibility show the control and wait for it to be exposed first. Data-driven
 * tests pair a _data slot, which declares named columns and rows, with a test of the same stem
 * that fetches those columns by name and runs once per row.
 */
#include "platform/components/DataGrid.h"
#include "platform/components/FlexGrid.h"
#include "platform/components/ListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QTreeView>

class TestItemViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listViewColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << 120 << int(Qt::AlignLeft);
        QTest::newRow("right") << 80 << int(Qt::AlignRight);
        QTest::newRow("centred") << 64 << int(Qt::AlignHCenter);
        // A width of 0 must be kept as given and must take no header room, so the third column
        // starts right at 50.
        QTest::newRow("no width") << 0 << int(Qt::AlignLeft);
    }

    void listViewColumns()
    {
        QFETCH(int, width);
        QFETCH(int, alignment);
        platform::ListView list;
        list.setView(platform::ListView::View::Report);
        list.resize(400, 200);
        list.addColumn(QStringLiteral("Before"), 50, Qt::AlignLeft);
        list.addColumn(QStringLiteral("Column"), width, Qt::Alignment(alignment));
        list.addColumn(QStringLiteral("After"), 70, Qt::AlignLeft);
        list.show();
        // Header section positions are read only after the window is exposed and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        QCOMPARE(list.columnCount(), 3);
        QCOMPARE(list.columnText(1), QStringLiteral("Column"));
        QCOMPARE(list.columnWidth(1), width);
        QCOMPARE(list.columnAlignment(1), Qt::Alignment(alignment));
        // In Report view the backing view must be a QTreeView; if the cast yields null, QVERIFY
        // stops the test before the header is used.
        auto *tree = qobject_cast<QTreeView *>(list.itemView());
        QVERIFY(tree);
        // The next column starts where this one ends: a width of 0 takes no room.
        QCOMPARE(tree->header()->sectionPosition(2), 50 + width);
        // Worked for the "right" row: 50 + 80 + 70 gives a header length of 200.
        QCOMPARE(tree->header()->length(), 50 + width + 70);
        const QVariant headerAlignment = tree->model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole);
        // The model's header alignment may also carry vertical flags, so only the horizontal bits
        // are compared with the requested alignment.
        QCOMPARE(Qt::Alignment(headerAlignment.toInt()) & Qt::AlignHorizontal_Mask, Qt::Alignment(alignment));
    }

    // A column of no width stays reachable: dragging the edge where it lies
    // widens it, not the column before it.
    void aColumnOfNoWidthWidensWhenItsEdgeIsDragged()
    {
        platform::ListView list;
        list.setView(platform::ListView::View::Report);
        list.resize(400, 200);
        list.addColumn(QStringLiteral("Before"), 100, Qt::AlignLeft);
        list.addColumn(QStringLiteral("ID"), 0, Qt::AlignLeft);
        list.addColumn(QStringLiteral("After"), 100, Qt::AlignLeft);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        auto *tree = qobject_cast<QTreeView *>(list.itemView());
        QVERIFY(tree);
        QWidget *header = tree->header()->viewport();
        const int y = header->height() / 2;

        // Before spans 0 to 99, so its right edge is at 100, where the zero-width ID column also
        // lies; x=101 presses just past that shared edge and the drag to 141 moves it 40 pixels.
        QTest::mousePress(header, Qt::LeftButton, {}, QPoint(101, y));
        // The move is built by hand so that its buttons hold the left button, which makes the
        // header treat it as a drag rather than a hover.
        QMouseEvent move(QEvent::MouseMove, QPointF(141, y), header->mapToGlobal(QPointF(141, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header, &move);
        QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(141, y));

        QCOMPARE(list.columnWidth(0), 100);
        // At least 30 rather than exactly 40 leaves the header some slack, and on failure the
        // actual width is printed.
        QVERIFY2(list.columnWidth(1) >= 30, qPrintable(QString::number(list.columnWidth(1))));
        QCOMPARE(list.columnWidth(2), 100);
    }

    void listViewKinds_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QByteArray>("viewClass");
        QTest::addColumn<int>("listMode"); // -1: not a list
        // The integers 0 to 3 are cast to ListView::View by the test; icon and small icon differ
        // only in the QListView mode, and only report is backed by a QTreeWidget.
        QTest::newRow("icon") << 0 << QByteArray("QListWidget") << int(QListView::IconMode);
        QTest::newRow("small icon") << 1 << QByteArray("QListWidget") << int(QListView::ListMode);
        QTest::newRow("list") << 2 << QByteArray("QListWidget") << int(QListView::ListMode);
        QTest::newRow("report") << 3 << QByteArray("QTreeWidget") << -1;
    }

    void listViewKinds()
    {
        QFETCH(int, view);
        QFETCH(QByteArray, viewClass);
        QFETCH(int, listMode);
        platform::ListView list;
        // Columns are added while the control still has its default view, before setView is
        // called.
        list.addColumn(QStringLiteral("Name"), 100, Qt::AlignLeft);
        list.addColumn(QStringLiteral("Size"), 60, Qt::AlignRight);
        list.setView(platform::ListView::View(view));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        QCOMPARE(list.view(), platform::ListView::View(view));
        // Comparing the meta-object class name requires that exact class, not a subclass.
        QCOMPARE(QByteArray(list.itemView()->metaObject()->className()), viewClass);
        QVERIFY(list.itemView()->isVisible());
        QCOMPARE(list.itemView()->model()->rowCount(), 0);
        if (auto *icons = qobject_cast<QListView *>(list.itemView()))
            QCOMPARE(int(icons->viewMode()), listMode);
        else
            QVERIFY(!qobject_cast<QTreeView *>(list.itemView())->rootIsDecorated());
        // Switching views keeps the columns.
        QCOMPARE(list.columnCount(), 2);
        QCOMPARE(list.columnWidth(1), 60);
        QCOMPARE(list.columnAlignment(1), Qt::Alignment(Qt::AlignRight));
    }

    // Only the view that shows is made; one given no view shows its icons.
    void aListViewMakesOnlyTheViewItShows()
    {
        platform::ListView report;
        report.setView(platform::ListView::View::Report);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        // No QListView child may exist in a control that was only ever in Report view, and focus
        // must go to the tree that is shown.
        QVERIFY(report.findChildren<QListView *>().isEmpty());
        QCOMPARE(report.focusProxy(), report.itemView());

        // This control never gets setView, so it must fall back to Icon and build no tree.
        platform::ListView unset;
        unset.show();
        QVERIFY(QTest::qWaitForWindowExposed(&unset));
        QCOMPARE(unset.view(), platform::ListView::View::Icon);
        QVERIFY(unset.findChildren<QTreeView *>().isEmpty());
        auto *icons = qobject_cast<QListView *>(unset.focusProxy());
        QVERIFY(icons);
        QVERIFY(icons->isVisible());
        QCOMPARE(icons->viewMode(), QListView::IconMode);
    }

    void flexGridDefaults()
    {
        platform::FlexGrid grid;
        QCOMPARE(grid.rows(), 2);
        QCOMPARE(grid.columns(), 2);
        QCOMPARE(grid.fixedRows(), 1);
        QCOMPARE(grid.fixedColumns(), 1);
        QVERIFY(grid.horizontalHeader()->isHidden());
        QVERIFY(grid.verticalHeader()->isHidden());
    }

    void flexGridFixedCellsFollowThePalette()
    {
        platform::FlexGrid grid;
        QPalette palette = grid.palette();
        palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
        palette.setColor(QPalette::ButtonText, QColor(0xAB, 0xCD, 0xEF));
        grid.setPalette(palette);
        // Cell (0,0) is fixed under the defaults, and its brushes must take the palette's Button
        // and ButtonText colours even when the palette is set after construction.
        const QModelIndex corner = grid.model()->index(0, 0);
        QCOMPARE(corner.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(corner.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0xAB, 0xCD, 0xEF));
        QVERIFY(!grid.model()->index(1, 1).data(Qt::BackgroundRole).isValid()); // a movable cell keeps the view's
    }

    void flexGridFixedCells_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("fixedColumns");
        QTest::addColumn<int>("keptFixedRows");
        QTest::addColumn<int>("keptFixedColumns");
        QTest::newRow("one fixed each") << 5 << 4 << 1 << 1 << 1 << 1;
        QTest::newRow("two fixed rows") << 6 << 3 << 2 << 0 << 2 << 0;
        QTest::newRow("none fixed") << 3 << 3 << 0 << 0 << 0 << 0;
        // Four fixed rows in a two-row grid are kept as 2, and five fixed columns in three as 3.
        // Every cell is then fixed, the expected current index is the invalid index(2,3), and
        // selectAll selects (2-2)*(3-3) = 0 cells.
        QTest::newRow("fixed cut to the grid") << 2 << 3 << 4 << 5 << 2 << 3;
        QTest::newRow("large") << 2000 << 40 << 1 << 1 << 1 << 1;
    }

    void flexGridFixedCells()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, fixedRows);
        QFETCH(int, fixedColumns);
        QFETCH(int, keptFixedRows);
        QFETCH(int, keptFixedColumns);
        platform::FlexGrid grid;
        grid.setGrid(rows, columns, fixedRows, fixedColumns);
        QCOMPARE(grid.rows(), rows);
        QCOMPARE(grid.columns(), columns);
        QCOMPARE(grid.fixedRows(), keptFixedRows);
        QCOMPARE(grid.fixedColumns(), keptFixedColumns);

        const QAbstractItemModel *model = grid.model();
        QCOMPARE(model->rowCount(), rows);
        QCOMPARE(model->columnCount(), columns);
        // The current cell is the first one outside the fixed rows and
        // columns (none when all are fixed), and nothing is selected.
        QCOMPARE(grid.currentIndex(), model->index(keptFixedRows, keptFixedColumns));
        QVERIFY(!grid.selectionModel()->hasSelection());
        const QColor button = grid.palette().button().color();
        // Samples the first row, the last fixed row, the first movable row and the last row. For
        // "two fixed rows" that is 0, 1, 2, 5. With no fixed rows, -1 yields an invalid index that
        // the check below skips.
        for (int row : {0, keptFixedRows - 1, keptFixedRows, rows - 1}) {
            for (int column : {0, keptFixedColumns - 1, keptFixedColumns, columns - 1}) {
                const QModelIndex cell = model->index(row, column);
                if (!cell.isValid())
                    continue;
                const bool fixed = row < keptFixedRows || column < keptFixedColumns;
                QCOMPARE(bool(cell.flags() & Qt::ItemIsSelectable), !fixed);
                // A fixed cell's background equals the palette button colour; a movable cell has
                // no background role, so its brush colour is invalid and differs.
                QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().color() == button, fixed);
            }
        }

        grid.selectAll();
        const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
        // selectAll reaches only selectable cells; for "one fixed each" that is (5-1)*(4-1) = 12.
        QCOMPARE(selected.size(), (rows - keptFixedRows) * (columns - keptFixedColumns));
    }

    void dataGridCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("barShown");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("caption") << QStringLiteral("Orders") << true;
    }

    void dataGridCaption()
    {
        QFETCH(QString, caption);
        QFETCH(bool, barShown);
        platform::DataGrid grid;
        // Setting a non-empty caption first shows that an empty caption hides a bar that was
        // already set, not merely one that never was.
        grid.setCaption(QStringLiteral("earlier"));
        grid.setCaption(caption);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.caption(), caption);
        // The caption bar is looked up as a QLabel child of the control.
        auto *bar = grid.findChild<QLabel *>();
        QVERIFY(bar);
        QCOMPARE(bar->isVisible(), barShown);
        QVERIFY(grid.grid()->isVisible());
        QCOMPARE(grid.grid()->model()->rowCount(), 0);
        // Without a bar the grid fills the control.
        QCOMPARE(grid.grid()->geometry().top() == 0, !barShown);
    }
};

// QTEST_MAIN creates the QApplication these widgets need and runs each private slot as a test; the
// moc include supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestItemViews)
#include "tst_itemviews.moc"
