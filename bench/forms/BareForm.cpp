#include "BareForm.h"

#include "samples/ControlKinds.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace bench {
namespace {

// The tab control's row of tabs, which its pages lie below.
constexpr int kTabRowTwips = 300;

int pixels(int twips)
{
    return int(std::lround(twips / 15.0));
}

QString text(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QColor colour(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

QWidget *makeTextBox(const ShapeRecord &record, QWidget *parent)
{
    if (!record.multiLine)
        return new QLineEdit(text(record.text), parent);
    auto *edit = new QPlainTextEdit(text(record.text), parent);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

QWidget *makeLabel(const ShapeRecord &record, QWidget *parent)
{
    auto *label = new QLabel(text(record.caption), parent);
    label->setWordWrap(true);
    static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    label->setAlignment(kAlignments[record.alignment] | Qt::AlignTop);
    if (record.borderStyle == 1)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QWidget *makeTabs(const ShapeRecord &record, QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    for (const std::string &caption : record.tabs)
        tabs->addTab(new QWidget, text(caption));
    tabs->setCurrentIndex(record.currentTab);
    return tabs;
}

// A row of tabs over an empty panel that the design's frames lie on.
QWidget *makeTabStrip(const ShapeRecord &record, QWidget *parent)
{
    auto *strip = new QWidget(parent);
    auto *bar = new QTabBar(strip);
    bar->setExpanding(false);
    bar->setDrawBase(false);
    for (const std::string &caption : record.tabs)
        bar->addTab(text(caption));
    bar->setCurrentIndex(record.currentTab);
    auto *panel = new QFrame(strip);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto *layout = new QVBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(panel, 1);
    return strip;
}

// The data control: its caption between the record buttons.
QWidget *makeDataControl(const ShapeRecord &record, QWidget *parent)
{
    auto *control = new QWidget(parent);
    auto *layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto button = [control](const char *arrows) {
        auto *made = new QToolButton(control);
        made->setText(QString::fromLatin1(arrows));
        return made;
    };
    layout->addWidget(button("|<"));
    layout->addWidget(button("<"));
    auto *caption = new QLabel(text(record.caption), control);
    caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(caption, 1);
    layout->addWidget(button(">"));
    layout->addWidget(button(">|"));
    return control;
}

QWidget *makeListView(const ShapeRecord &record, QWidget *parent)
{
    auto *tree = new QTreeWidget(parent);
    tree->setRootIsDecorated(false);
    tree->header()->setStretchLastSection(false);
    tree->header()->setMinimumSectionSize(0);
    QStringList headers;
    for (const auto &[caption, width] : record.columns)
        headers.append(text(caption));
    tree->setHeaderLabels(headers);
    for (std::size_t column = 0; column < record.columns.size(); ++column)
        tree->setColumnWidth(int(column), pixels(record.columns[column].second));
    return tree;
}

QWidget *makeDatePicker(const ShapeRecord &record, QWidget *parent)
{
    auto *picker = new QDateTimeEdit(QDateTime::currentDateTime(), parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(text(record.dateFormat));
    return picker;
}

QWidget *makeSpinButtons(QWidget *parent)
{
    auto *buttons = new QWidget(parent);
    auto *layout = new QVBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto *button = new QToolButton(buttons);
        button->setArrowType(arrow);
        layout->addWidget(button);
    }
    return buttons;
}

QWidget *makeWidget(const ShapeRecord &record, QWidget *parent)
{
    const std::string &kind = record.kind;
    if (kind == "Label")
        return makeLabel(record, parent);
    if (kind == "TextBox")
        return makeTextBox(record, parent);
    if (kind == "CheckBox") {
        auto *box = new QCheckBox(text(record.caption), parent);
        box->setChecked(record.value == 1);
        return box;
    }
    if (kind == "OptionButton") {
        auto *button = new QRadioButton(text(record.caption), parent);
        button->setChecked(record.value == 1);
        return button;
    }
    if (kind == "ComboBox") {
        auto *box = new QComboBox(parent);
        box->setEditable(record.style != 2);
        return box;
    }
    if (kind == "CommandButton")
        return new QPushButton(text(record.caption), parent);
    if (kind == "ListBox")
        return new QListWidget(parent);
    if (kind == "Frame")
        return new QGroupBox(text(record.caption), parent);
    if (kind == "Line") {
        auto *line = new QFrame(parent);
        line->setFrameStyle(QFrame::HLine | QFrame::Plain);
        return line;
    }
    if (kind == "TabDlg.SSTab")
        return makeTabs(record, parent);
    if (kind == "MSComctlLib.ListView")
        return makeListView(record, parent);
    if (kind == "MSComctlLib.TabStrip")
        return makeTabStrip(record, parent);
    if (kind == "MSAdodcLib.Adodc")
        return makeDataControl(record, parent);
    if (kind == "MSComctlLib.TreeView")
        return new QTreeWidget(parent);
    if (kind == "MSHierarchicalFlexGridLib.MSHFlexGrid")
        return new QTableWidget(record.rows, record.columnCount, parent);
    if (kind == "MSComCtl2.DTPicker")
        return makeDatePicker(record, parent);
    if (kind == "MSComCtl2.MonthView")
        return new QCalendarWidget(parent);
    if (kind == "MSComCtl2.UpDown")
        return makeSpinButtons(parent);
    if (kind == "MSComctlLib.ProgressBar")
        return new QProgressBar(parent);
    if (kind == "VScrollBar")
        return new QScrollBar(Qt::Vertical, parent);
    if (kind == "MSDataGridLib.DataGrid")
        return new QTableWidget(parent);
    if (kind == "PictureBox") {
        auto *picture = new QFrame(parent);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return picture;
    }
    return new QWidget(parent);
}

void applyLook(const ShapeRecord &record, QWidget &widget)
{
    if (record.backColour || record.foreColour) {
        QPalette palette = widget.palette();
        if (record.backColour) {
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
                palette.setColor(role, colour(*record.backColour));
            widget.setAutoFillBackground(true);
        }
        if (record.foreColour) {
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(role, colour(*record.foreColour));
        }
        widget.setPalette(palette);
    }
    if (record.bold || record.fontPoints > 0) {
        QFont font(record.fontFace.empty() ? QStringLiteral("MS Sans Serif") : text(record.fontFace));
        font.setPointSizeF(record.fontPoints > 0 ? record.fontPoints : 8.25);
        font.setWeight(record.bold ? QFont::Bold : QFont::Normal);
        widget.setFont(font);
    }
    if (!record.toolTip.empty())
        widget.setToolTip(text(record.toolTip));
}

void buildChildren(const ShapeRecord &record, QWidget &widget);

void build(const ShapeRecord &record, QWidget *parent, QPoint offset)
{
    // A timer and the components that show nothing have no window (and are
    // placed by their corner alone).
    if (samples::isPlacedByCornerOnly(record.kind)) {
        QObject *object = record.kind == "Timer" ? new QTimer(parent) : new QObject(parent);
        object->setObjectName(text(record.name));
        return;
    }
    QWidget *widget = makeWidget(record, parent);
    widget->setObjectName(text(record.name));
    const int height = record.kind == "Line" ? 1 : pixels(record.height);
    widget->setGeometry(pixels(record.left) - offset.x(), pixels(record.top) - offset.y(), pixels(record.width),
                        height);
    applyLook(record, *widget);
    if (record.hidden)
        widget->hide();
    buildChildren(record, *widget);
}

void buildChildren(const ShapeRecord &record, QWidget &widget)
{
    auto *tabs = qobject_cast<QTabWidget *>(&widget);
    for (const ShapeRecord &child : record.children) {
        if (tabs)
            build(child, tabs->widget(child.tabPage), {0, pixels(kTabRowTwips)});
        else
            build(child, &widget, {});
    }
}

// The face a design names where it names none, MS Sans Serif of 8.25
// points; the Windows faces are drawn by faces of their widths where the
// desktop lacks them: the same text in the same faces as the program shows.
QFont designDefaultFont()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")});
    QFont::insertSubstitutions(QStringLiteral("Calibri Light"), {QStringLiteral("Carlito")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

std::unique_ptr<QWidget> buildBareForm(const DesignShape &shape)
{
    auto root = std::make_unique<QWidget>();
    root->setFont(designDefaultFont());
    root->setObjectName(text(shape.name));
    root->setWindowTitle(text(shape.caption));
    root->resize(pixels(shape.width), pixels(shape.height));
    for (const ShapeRecord &record : shape.records)
        build(record, root.get(), {});
    return root;
}

} // namespace bench
