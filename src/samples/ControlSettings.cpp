#include "ControlSettings.h"

#include "DesignText.h"
#include "FrameControl.h"
#include "platform/components/DataControl.h"
#include "platform/components/DataGrid.h"
#include "platform/components/DatePicker.h"
#include "platform/components/FlexGrid.h"
#include "platform/components/ImageList.h"
#include "platform/components/ListView.h"
#include "platform/components/TabControl.h"
#include "platform/components/TabStrip.h"
#include "platform/DesignColour.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QPushButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace samples {
namespace {

// The tab control's own row height where the design gives none.
constexpr int kDefaultTabHeightTwips = 300;

QStringList tabCaptions(const ControlRecord &record)
{
    QStringList captions;
    for (const TabSetting &tab : record.tabs)
        captions.append(toQString(tab.caption));
    return captions;
}

// A tab control shows its back colour on its pages and tabs only; other
// controls also fill their fields (Base) with it.
void setBackColour(QPalette &palette, DesignColourValue colour, const QWidget &control)
{
    const QColor back = platform::resolveDesignColour(colour, palette);
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Button, back);
    if (!qobject_cast<const platform::TabControl *>(&control))
        palette.setColor(QPalette::Base, back);
}

// The system's colours, every role set, so that a control takes no colour
// from its container: Qt passes a widget's palette on to its children, while
// a control whose design gives no colour shows the system's. Made once per
// class of control and system palette, and shared: a screen holds hundreds
// of controls under coloured frames.
QPalette systemPalette(const QWidget &control)
{
    struct Made {
        qint64 systemKey = -1; // no palette made yet
        QPalette palette;
    };
    static QHash<const QMetaObject *, Made> made;
    const QPalette system = QApplication::palette(&control);
    Made &entry = made[control.metaObject()];
    if (entry.systemKey == system.cacheKey())
        return entry.palette;
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = QPalette::ColorRole(role);
            if (colourRole != QPalette::NoRole)
                palette.setBrush(group, colourRole, system.brush(group, colourRole));
        }
    }
    entry = Made{system.cacheKey(), palette};
    return palette;
}

// Whether a container of the control was given colours, which Qt would pass
// on to it.
bool aContainerHasColours(const QWidget &control)
{
    for (const QWidget *container = control.parentWidget(); container; container = container->parentWidget()) {
        if (container->testAttribute(Qt::WA_SetPalette))
            return true;
    }
    return false;
}

void applyColours(const ControlRecord &record, QWidget &control)
{
    // Most controls have no colours and sit in containers without any: they
    // show the system's colours as they are, and a palette of their own
    // would only cost time.
    const bool underColours = aContainerHasColours(control);
    if (!record.backColour && !record.foreColour && !underColours)
        return;
    // A standard command button keeps the button face; a graphical one takes its colours.
    const bool ignoresBackColour = qobject_cast<QPushButton *>(&control) && record.style != 1;
    const bool setsBack = record.backColour && !ignoresBackColour;
    QPalette palette = systemPalette(control);
    if (setsBack) {
        setBackColour(palette, *record.backColour, control);
        control.setAutoFillBackground(true);
    }
    if (record.foreColour) {
        const QColor fore = platform::resolveDesignColour(*record.foreColour, palette);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, fore);
    }
    // Colours that are the system's own (the tab controls' button face)
    // change nothing, and left unset they spare every control inside a
    // palette of its own: close to a megabyte on the largest screen.
    if (!underColours && !record.foreColour && palette == QApplication::palette(&control))
        return;
    control.setPalette(palette);
}

// The designs name the Windows desktop's faces. Where MS Sans Serif is
// missing, a face of Arial's widths stands in (it is about as wide), and
// Carlito, of Calibri's widths, for Calibri Light, so that captions fit the
// places they were made for; Arial itself has its stand-in in the desktop's
// font configuration.
void substituteWindowsFaces()
{
    static const bool substituted = [] {
        QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"Liberation Sans"_s, u"Arimo"_s, u"Nimbus Sans"_s});
        QFont::insertSubstitutions(u"Calibri Light"_s, {u"Carlito"_s});
        return true;
    }();
    Q_UNUSED(substituted);
}

QFont designFont(const FontSetting &setting)
{
    substituteWindowsFaces();
    QFont font(toQString(setting.face));
    font.setPointSizeF(setting.points);
    font.setWeight(QFont::Weight(setting.weight));
    font.setItalic(setting.italic);
    font.setUnderline(setting.underline);
    return font;
}

// A frame's font and colours are its caption's and its own back colour's,
// kept apart from its palette and font, which its records would take.
void applyFrameLook(const ControlRecord &record, FrameControl &frame)
{
    if (record.font)
        frame.setCaptionFont(designFont(*record.font));
    if (record.backColour)
        frame.setBackColour(platform::resolveDesignColour(*record.backColour, frame.palette()));
    if (record.foreColour)
        frame.setCaptionColour(platform::resolveDesignColour(*record.foreColour, frame.palette()));
    // Under a coloured container it keeps the system's colours, and so do its records.
    if (aContainerHasColours(frame))
        frame.setPalette(systemPalette(frame));
}

} // namespace

Qt::Alignment horizontalAlignment(int alignment)
{
    static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    return kAlignments[alignment];
}

void applyCommonSettings(const ControlRecord &record, QWidget &control)
{
    if (!record.enabled)
        control.setEnabled(false);
    if (auto *frame = qobject_cast<FrameControl *>(&control)) {
        applyFrameLook(record, *frame);
    } else {
        applyColours(record, control);
        if (record.font)
            control.setFont(designFont(*record.font));
    }
    if (!record.toolTip.empty())
        control.setToolTip(toQString(record.toolTip));
}

void applyDesignDefaultFont(QWidget &root)
{
    QFont font = designFont(FontSetting{});
    font.setStyleHint(QFont::SansSerif);
    root.setFont(font);
}

void applyDesignBackColour(DesignColourValue colour, QWidget &root)
{
    QPalette palette = root.palette();
    setBackColour(palette, colour, root);
    root.setAutoFillBackground(true);
    // The system's own window colour (the work schedule's "menu" colour)
    // shows as it is: the window's controls keep the system's colours
    // anyway, and a palette left unset spares each of them one of its own.
    const QPalette system = root.palette();
    if (palette.color(QPalette::Window) == system.color(QPalette::Window)
        && palette.color(QPalette::Button) == system.color(QPalette::Button))
        return;
    root.setPalette(palette);
}

void applyComponentSettings(const ControlRecord &record, QObject &component, double dpi)
{
    if (auto *tabs = qobject_cast<platform::TabControl *>(&component)) {
        const int perRow = record.tabsPerRow > 0 ? record.tabsPerRow : std::max(1, int(record.tabs.size()));
        const int height = record.tabHeight > 0 ? record.tabHeight : kDefaultTabHeightTwips;
        tabs->setTabs(tabCaptions(record), perRow, platform::twipsToPixels(height, dpi));
        tabs->setCurrentTab(record.currentTab);
    } else if (auto *strip = qobject_cast<platform::TabStrip *>(&component)) {
        strip->setTabs(tabCaptions(record));
        strip->setCurrentTab(record.currentTab);
    } else if (auto *list = qobject_cast<platform::ListView *>(&component)) {
        list->setView(platform::ListView::View(record.view));
        for (const ListColumn &column : record.columns) {
            list->addColumn(toQString(column.text), platform::twipsToPixels(column.width, dpi),
                            horizontalAlignment(column.alignment));
        }
    } else if (auto *images = qobject_cast<platform::ImageList *>(&component)) {
        for (const ListImage &image : record.images) {
            images->addImage(QSize(image.width, image.height),
                             platform::resolveDesignColour(image.maskColour, QPalette()));
        }
    } else if (auto *grid = qobject_cast<platform::FlexGrid *>(&component)) {
        grid->setGrid(record.rows, record.columnCount, record.fixedRows, record.fixedColumns);
    } else if (auto *dataGrid = qobject_cast<platform::DataGrid *>(&component)) {
        dataGrid->setCaption(toQString(record.caption));
    } else if (auto *picker = qobject_cast<platform::DatePicker *>(&component)) {
        picker->setCustomFormat(toQString(record.customFormat));
    } else if (auto *data = qobject_cast<platform::DataControl *>(&component)) {
        data->setCaption(toQString(record.caption));
    }
}

} // namespace samples
