#include "platform/ComponentRegistry.h"
#include "platform/PluginLoader.h"
#include "platform/WebBrowser.h"
#include "platform/components/DataControl.h"
#include "platform/components/DataGrid.h"
#include "platform/components/DatePicker.h"
#include "platform/components/FlexGrid.h"
#include "platform/components/ImageList.h"
#include "platform/components/ListView.h"
#include "platform/components/ProgressBar.h"
#include "platform/components/SerialPort.h"
#include "platform/components/Socket.h"
#include "platform/components/TabStrip.h"
#include "platform/components/UpDown.h"

#include <QHeaderView>
#include <QIODevice>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using platform::ComponentRegistry;

namespace {

struct StandardClass {
    const char *classId;
    const char *className;
    bool visible;
};

constexpr StandardClass kStandardClasses[] = {
    {"TabDlg.SSTab", "platform::TabControl", true},
    {"MSComctlLib.ListView", "platform::ListView", true},
    {"MSComctlLib.TreeView", "platform::TreeView", true},
    {"MSComctlLib.TabStrip", "platform::TabStrip", true},
    {"MSComctlLib.ImageList", "platform::ImageList", false},
    {"MSComctlLib.ProgressBar", "platform::ProgressBar", true},
    {"MSHierarchicalFlexGridLib.MSHFlexGrid", "platform::FlexGrid", true},
    {"MSDataGridLib.DataGrid", "platform::DataGrid", true},
    {"MSComCtl2.DTPicker", "platform::DatePicker", true},
    {"MSComCtl2.UpDown", "platform::UpDown", true},
    {"MSComCtl2.MonthView", "platform::MonthView", true},
    {"MSComDlg.CommonDialog", "platform::CommonDialog", false},
    {"RichTextLib.RichTextBox", "platform::RichTextBox", true},
    {"MSAdodcLib.Adodc", "platform::DataControl", true},
    {"MSCommLib.MSComm", "platform::SerialPort", false},
    {"MSWinsockLib.Winsock", "platform::Socket", false},
    {"InetCtlsObjects.Inet", "platform::InternetTransfer", false},
    {"SHDocVwCtl.WebBrowser", "platform::WebBrowser", true},
};

} // namespace

class TestComponents : public QObject {
    Q_OBJECT

public:
    static void initMain() { platform::WebBrowser::prepareApplication(); }

private Q_SLOTS:
    void theRegistryHasTheStandardClasses()
    {
        QStringList expected;
        for (const StandardClass &standard : kStandardClasses)
            expected.append(QString::fromLatin1(standard.classId));
        expected.sort();
        QCOMPARE(ComponentRegistry::standard().availableClasses(), expected);
    }

    void aStandardClassIsCreatedAsAChild_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<bool>("visible");
        for (const StandardClass &standard : kStandardClasses) {
            QTest::newRow(standard.classId) << QString::fromLatin1(standard.classId)
                                            << QByteArray(standard.className) << standard.visible;
        }
    }

    void aStandardClassIsCreatedAsAChild()
    {
        QFETCH(QString, classId);
        QFETCH(QByteArray, className);
        QFETCH(bool, visible);
        QWidget parent;
        auto created = ComponentRegistry::standard().create(classId, &parent);
        QVERIFY2(created.ok(), qPrintable(created.description()));
        QObject *component = created.value();
        QCOMPARE(QByteArray(component->metaObject()->className()), className);
        QCOMPARE(component->parent(), &parent);
        // Visible components are widgets; the others are plain objects.
        QCOMPARE(component->isWidgetType(), visible);
    }

    void listViewColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << 120 << int(Qt::AlignLeft);
        QTest::newRow("right") << 80 << int(Qt::AlignRight);
        QTest::newRow("centred") << 64 << int(Qt::AlignHCenter);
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
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        QCOMPARE(list.columnCount(), 3);
        QCOMPARE(list.columnText(1), QStringLiteral("Column"));
        QCOMPARE(list.columnWidth(1), width);
        QCOMPARE(list.columnAlignment(1), Qt::Alignment(alignment));
        auto *tree = qobject_cast<QTreeView *>(list.itemView());
        QVERIFY(tree);
        // The next column starts where this one ends: a width of 0 takes no room.
        QCOMPARE(tree->header()->sectionPosition(2), 50 + width);
        QCOMPARE(tree->header()->length(), 50 + width + 70);
        const QVariant headerAlignment = tree->model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole);
        QCOMPARE(Qt::Alignment(headerAlignment.toInt()) & Qt::AlignHorizontal_Mask, Qt::Alignment(alignment));
    }

    void listViewKinds_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QByteArray>("viewClass");
        QTest::addColumn<int>("listMode"); // -1: not a list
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
        list.addColumn(QStringLiteral("Name"), 100, Qt::AlignLeft);
        list.addColumn(QStringLiteral("Size"), 60, Qt::AlignRight);
        list.setView(platform::ListView::View(view));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        QCOMPARE(list.view(), platform::ListView::View(view));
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
        const QColor button = grid.palette().button().color();
        for (int row : {0, keptFixedRows - 1, keptFixedRows, rows - 1}) {
            for (int column : {0, keptFixedColumns - 1, keptFixedColumns, columns - 1}) {
                const QModelIndex cell = model->index(row, column);
                if (!cell.isValid())
                    continue;
                const bool fixed = row < keptFixedRows || column < keptFixedColumns;
                QCOMPARE(bool(cell.flags() & Qt::ItemIsSelectable), !fixed);
                QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>().color() == button, fixed);
            }
        }

        grid.selectAll();
        const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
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
        grid.setCaption(QStringLiteral("earlier"));
        grid.setCaption(caption);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.caption(), caption);
        auto *bar = grid.findChild<QLabel *>();
        QVERIFY(bar);
        QCOMPARE(bar->isVisible(), barShown);
        QVERIFY(grid.grid()->isVisible());
        QCOMPARE(grid.grid()->model()->rowCount(), 0);
        // Without a bar the grid fills the control.
        QCOMPARE(grid.grid()->geometry().top() == 0, !barShown);
    }

    void dataControlShowsItsCaptionBetweenTheButtons()
    {
        platform::DataControl control;
        control.setCaption(QStringLiteral("Adodc1"));
        control.resize(300, 30);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QCOMPARE(control.caption(), QStringLiteral("Adodc1"));
        QStringList buttons;
        for (const QToolButton *button : control.findChildren<QToolButton *>())
            buttons.append(button->text());
        QCOMPARE(buttons, QStringList({QStringLiteral("|<"), QStringLiteral("<"), QStringLiteral(">"),
                                       QStringLiteral(">|")}));
        auto *caption = control.findChild<QLabel *>();
        QCOMPARE(caption->text(), QStringLiteral("Adodc1"));
        const auto children = control.findChildren<QToolButton *>();
        QVERIFY(children.at(1)->geometry().right() < caption->geometry().left());
        QVERIFY(caption->geometry().right() < children.at(2)->geometry().left());
    }

    void upDownSteps_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("value");
        QTest::newRow("up twice") << QStringList{"up", "up"} << 2;
        QTest::newRow("up and down") << QStringList{"up", "up", "down"} << 1;
        QTest::newRow("not below the minimum") << QStringList{"down", "down"} << 0;
        QTest::newRow("not above the maximum") << QStringList(12, QStringLiteral("up")) << 10;
    }

    void upDownSteps()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, value);
        platform::UpDown upDown;
        upDown.resize(20, 40);
        upDown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&upDown));
        auto *up = upDown.findChild<QToolButton *>(QStringLiteral("up"));
        auto *down = upDown.findChild<QToolButton *>(QStringLiteral("down"));
        QCOMPARE(up->arrowType(), Qt::UpArrow);
        QCOMPARE(down->arrowType(), Qt::DownArrow);
        QVERIFY(up->geometry().bottom() < down->geometry().top());

        QSignalSpy changed(&upDown, &platform::UpDown::valueChanged);
        for (const QString &click : clicks)
            QTest::mouseClick(click == u"up" ? up : down, Qt::LeftButton);
        QCOMPARE(upDown.value(), value);
        if (value != 0)
            QCOMPARE(changed.last().at(0).toInt(), value);
    }

    void imageListHoldsImagesOfTheirSize()
    {
        platform::ImageList images;
        images.addImage(QSize(16, 16), QColor(Qt::magenta));
        images.addImage(QSize(32, 24), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(images.imageCount(), 2);
        QCOMPARE(images.image(0).size(), QSize(16, 16));
        QCOMPARE(images.image(1).size(), QSize(32, 24));
        QCOMPARE(images.maskColour(0), QColor(Qt::magenta));
        QCOMPARE(images.maskColour(1), QColor(0xC0, 0xC0, 0xC0));
        // A picture, not an empty square.
        const QImage drawn = images.image(1).toImage();
        QVERIFY(drawn.pixelColor(16, 12).alpha() > 0);
        QVERIFY(images.image(2).isNull());
    }

    void tabStripHasTabsAndNoPages()
    {
        platform::TabStrip strip;
        strip.setTabs({QStringLiteral("General"), QStringLiteral("Details"), QStringLiteral("General")});
        QCOMPARE(strip.tabCount(), 3);
        QCOMPARE(strip.tabCaption(2), QStringLiteral("General"));
        QCOMPARE(strip.currentTab(), 0);
        strip.setCurrentTab(1);
        QCOMPARE(strip.currentTab(), 1);
        strip.setCurrentTab(7);
        QCOMPARE(strip.currentTab(), 1);
        strip.setTabs({QStringLiteral("Only")});
        QCOMPARE(strip.tabCount(), 1);
    }

    void progressBarStartsEmptyWithoutText()
    {
        platform::ProgressBar bar;
        QCOMPARE(bar.value(), bar.minimum());
        QCOMPARE(bar.minimum(), 0);
        QVERIFY(!bar.isTextVisible());
    }

    void datePickerShowsTodayInTheDesignFormat()
    {
        platform::DatePicker picker;
        QVERIFY(picker.calendarPopup());
        QCOMPARE(picker.date(), QDate::currentDate());
        QVERIFY(picker.customFormat().isEmpty());
        QCOMPARE(picker.displayFormat(), picker.locale().dateFormat(QLocale::ShortFormat));

        picker.setCustomFormat(QStringLiteral("'Day' dd/MM/yyyy hh:mm tt"));
        QCOMPARE(picker.customFormat(), QStringLiteral("'Day' dd/MM/yyyy hh:mm tt"));
        QCOMPARE(picker.displayFormat(), QStringLiteral("'Day 'dd/MM/yyyy hh:mm AP"));
        QVERIFY2(picker.text().startsWith(u"Day " + QDate::currentDate().toString(u"dd/MM/yyyy")),
                 qPrintable(picker.text()));

        picker.setCustomFormat(QString());
        QCOMPARE(picker.displayFormat(), picker.locale().dateFormat(QLocale::ShortFormat));
    }

    void socketIsNotConnected()
    {
        platform::Socket socket;
        QVERIFY(socket.socket());
        QCOMPARE(socket.socket()->parent(), &socket);
        QCOMPARE(socket.socket()->state(), QAbstractSocket::UnconnectedState);
    }

    void serialPortIsAClosedDevice()
    {
        QObject owner;
        auto created = platform::SerialPort::create(&owner);
        QVERIFY2(created.ok(), qPrintable(created.description()));
        QIODevice *device = created.value()->device();
        QVERIFY(device);
        QVERIFY(device->inherits("QSerialPort"));
        QCOMPARE(device->parent(), created.value());
        QVERIFY(!device->isOpen());
    }
};

QTEST_MAIN(TestComponents)
#include "tst_components.moc"
