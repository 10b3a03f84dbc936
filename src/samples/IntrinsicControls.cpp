/*
 * Maps an intrinsic kind name to a factory that creates the matching Qt object under the
 * container. Each factory applies the settings that its kind reads from the record.
 * createIntrinsicControl looks the kind up in a static table built on first use and returns null
 * for any name not in it. All factories share one signature that takes the logical DPI, though
 * only Line uses it, to turn its twip end points into pixels.
 */
#include "IntrinsicControls.h"

#include "ControlSettings.h"
#include "DesignText.h"
#include "FrameControl.h"
#include "LineControl.h"
#include "WrappingButtons.h"
#include "platform/DesignColour.h"
#include "platform/MultiLineTextBox.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include <string_view>
#include <unordered_map>

namespace samples {
namespace {

Qt::ScrollBarPolicy scrollBarPolicy(bool wanted)
{
    // As needed rather than always on, so a bar shows only when the text overflows.
    return wanted ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

QObject *createTextBox(const ControlRecord &record, QWidget *container, double)
{
    if (!record.multiLine) {
        auto *edit = new QLineEdit(toQString(record.text), container);
        // Moves the cursor to the start so that a long text shows its beginning.
        edit->setCursorPosition(0);
        return edit;
    }
    auto *edit = new platform::MultiLineTextBox(toQString(record.text), container);
    // A scrollBars value of 1 or 3 gives a horizontal bar, and then lines do not wrap, since
    // wrapping would leave nothing to scroll sideways. A value of 2 or 3 gives a vertical bar.
    const bool horizontal = record.scrollBars == 1 || record.scrollBars == 3;
    edit->setVerticalScrollBarPolicy(scrollBarPolicy(record.scrollBars == 2 || record.scrollBars == 3));
    edit->setHorizontalScrollBarPolicy(scrollBarPolicy(horizontal));
    edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    return edit;
}

QObject *createLabel(const ControlRecord &record, QWidget *container, double)
{
    auto *label = new QLabel(container);
    // Plain text, so a caption with markup-like characters is shown literally instead of as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setText(toQString(record.caption));
    label->setWordWrap(true);
    // Wrapping with top alignment makes a caption longer than the width run downward from the
    // label's top.
    label->setAlignment(horizontalAlignment(record.alignment) | Qt::AlignTop);
    if (record.borderStyle == 1)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QObject *createCommandButton(const ControlRecord &record, QWidget *container, double)
{
    return new WrappingCommandButton(toQString(record.caption), container);
}

QObject *createCheckBox(const ControlRecord &record, QWidget *container, double)
{
    auto *box = new WrappingCheckBox(toQString(record.caption), container);
    // Tristate is set only for a grey value, so a box designed with two states cannot be clicked
    // into grey.
    if (record.value == 2)
        box->setTristate(true);
    // Indexed by the design's value: 0 unchecked, 1 ticked, 2 grey.
    static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    box->setCheckState(kStates[record.value]);
    if (record.alignment == 1)
        box->setLayoutDirection(Qt::RightToLeft); // the box right of the caption
    return box;
}

QObject *createOptionButton(const ControlRecord &record, QWidget *container, double)
{
    // Option buttons with one parent form one group (auto-exclusive).
    auto *button = new WrappingOptionButton(toQString(record.caption), container);
    button->setChecked(record.value == 1);
    return button;
}

QObject *createComboBox(const ControlRecord &record, QWidget *container, double)
{
    auto *box = new QComboBox(container);
    // Style 2 makes a list-only box, which is not editable, so its design text is not set.
    const bool listOnly = record.style == 2;
    box->setEditable(!listOnly);
    if (!listOnly)
        box->setEditText(toQString(record.text));
    // This insert policy only places items that the user types into the edit field.
    if (record.sorted)
        box->setInsertPolicy(QComboBox::InsertAlphabetically);
    return box;
}

QObject *createListBox(const ControlRecord &record, QWidget *container, double)
{
    auto *list = new QListWidget(container);
    // Sorting is on from creation, so items added later are kept in order.
    list->setSortingEnabled(record.sorted);
    return list;
}

QObject *createFrame(const ControlRecord &record, QWidget *container, double)
{
    return new FrameControl(toQString(record.caption), container);
}

QObject *createPictureBox(const ControlRecord &, QWidget *container, double)
{
    auto *picture = new QFrame(container);
    // A picture box is an empty frame with a sunken panel border.
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return picture;
}

QObject *createLine(const ControlRecord &record, QWidget *container, double dpi)
{
    // A Line record without end points collapses to a single point at the container's origin.
    const LineEnds ends = record.lineEnds.value_or(LineEnds{});
    const QPoint from(platform::twipsToPixels(ends.x1, dpi), platform::twipsToPixels(ends.y1, dpi));
    const QPoint to(platform::twipsToPixels(ends.x2, dpi), platform::twipsToPixels(ends.y2, dpi));
    // Without a border colour, the line takes system colour 8. It is resolved against the
    // application palette for the container's class, so the container's own palette changes do not
    // affect it.
    const std::uint32_t colour = record.borderColour.value_or(platform::kSystemColourFlag | 8u);
    // A system colour follows the system's scheme, not the container's colours.
    const QColor drawn = platform::resolveDesignColour(colour, QApplication::palette(container));
    return new LineControl(from, to, drawn, container);
}

QObject *createTimer(const ControlRecord &, QWidget *container, double)
{
    // The designs' timers have no interval; they exist and never fire.
    return new QTimer(container);
}

QObject *createVScrollBar(const ControlRecord &, QWidget *container, double)
{
    return new QScrollBar(Qt::Vertical, container);
}

using Factory = QObject *(*)(const ControlRecord &, QWidget *, double);

const std::unordered_map<std::string_view, Factory> &factories()
{
    // Built once, on the first call. The keys view string literals, so they stay valid for the
    // program's lifetime.
    static const std::unordered_map<std::string_view, Factory> kinds{
        {"Label", &createLabel},
        {"TextBox", &createTextBox},
        {"CommandButton", &createCommandButton},
        {"CheckBox", &createCheckBox},
        {"OptionButton", &createOptionButton},
        {"ComboBox", &createComboBox},
        {"ListBox", &createListBox},
        {"Frame", &createFrame},
        {"PictureBox", &createPictureBox},
        {"Line", &createLine},
        {"Timer", &createTimer},
        {"VScrollBar", &createVScrollBar},
    };
    return kinds;
}

} // namespace

QObject *createIntrinsicControl(const ControlRecord &record, QWidget *container, double logicalDpi)
{
    const auto factory = factories().find(record.kind);
    // A kind with no entry, such as a component or user control name, yields null and creates
    // nothing.
    return factory == factories().end() ? nullptr : factory->second(record, container, logicalDpi);
}

} // namespace samples
