// The product's designs as the program carries them: their records by kind,
// their control arrays and nesting, which windows a missing component class
// stops, and what shows when a design is opened.

#include "platform/ComponentRegistry.h"
#include "platform/components/FlexGrid.h"
#include "platform/components/TabStrip.h"
#include "samples/ControlSettings.h"
#include "samples/DesignCensus.h"
#include "samples/DesignLibrary.h"
#include "samples/FormBuilder.h"
#include "samples/FormWidget.h"

#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using samples::ControlRecord;
using samples::DesignLibrary;
using samples::FormDescription;
using samples::FormWidget;

namespace {

// The design, or null (with the reason logged) when the program lacks it.
const FormDescription *design(const QString &name)
{
    const auto found = DesignLibrary::embedded().find(name.toStdString());
    if (!found) {
        qWarning("%s", qPrintable(found.description()));
        return nullptr;
    }
    return found.value();
}

platform::Result<std::unique_ptr<FormWidget>> build(const QString &name, const platform::ComponentRegistry &registry)
{
    const FormDescription *found = design(name);
    if (!found)
        return platform::Failure{u"No design "_qs + name};
    return samples::FormBuilder(registry, &DesignLibrary::embedded()).build(*found);
}

// Built with every class there; null (with the reason logged) on a failure.
std::unique_ptr<FormWidget> build(const QString &name)
{
    auto built = build(name, platform::ComponentRegistry::standard());
    if (!built) {
        qWarning("%s", qPrintable(built.description()));
        return nullptr;
    }
    return built.takeValue();
}

// A control by its label, "TxtPerz" or "Label1(3)".
QWidget *controlOf(const QWidget &root, const QString &label)
{
    const qsizetype open = label.indexOf(u'(');
    if (open < 0)
        return samples::findControl<QWidget>(&root, qPrintable(label));
    return samples::findControl<QWidget>(&root, qPrintable(label.left(open)), label.mid(open + 1).chopped(1).toInt());
}

// "Kind n, Kind n, ..." as a map.
std::map<std::string, int> kindCounts(const QString &list)
{
    std::map<std::string, int> counts;
    for (const QString &item : list.split(u", "_qs, Qt::SkipEmptyParts)) {
        const qsizetype space = item.lastIndexOf(u' ');
        counts[item.left(space).toStdString()] = item.mid(space + 1).toInt();
    }
    return counts;
}

// "0..54" or "0, 1, 3..5" as the list of indices.
std::vector<std::uint16_t> indexList(const QString &ranges)
{
    std::vector<std::uint16_t> indices;
    for (const QString &range : ranges.split(u", "_qs)) {
        const QStringList ends = range.split(u".."_qs);
        for (int index = ends.first().toInt(); index <= ends.last().toInt(); ++index)
            indices.push_back(std::uint16_t(index));
    }
    return indices;
}

QString recordLabel(const QString &name, const QVariant &index)
{
    return index.isValid() ? QStringLiteral("%1(%2)").arg(name).arg(index.toInt()) : name;
}

// The containers above a record, "FrameMain/Frame1(2)/Frame2Ci", found in the design.
bool findPath(const std::vector<ControlRecord> &records, const QString &label, QStringList &path)
{
    for (const ControlRecord &record : records) {
        const QString own = recordLabel(QString::fromStdString(record.name),
                                        record.index ? QVariant(int(*record.index)) : QVariant());
        if (own == label)
            return true;
        path.append(own);
        if (findPath(record.children, label, path))
            return true;
        path.removeLast();
    }
    return false;
}

void collectNames(const std::vector<ControlRecord> &records, std::set<QString> &names)
{
    for (const ControlRecord &record : records) {
        names.insert(QString::fromStdString(record.name));
        collectNames(record.children, names);
    }
}

// The design's own controls that a user sees on the root at its size: shown
// themselves and in every container above, and not cut off entirely by a
// container's edges. A nested user control counts as one control.
void collectShown(const QWidget &container, const QRect &visibleArea, const FormWidget &root,
                  const std::set<QString> &names, QStringList &shown)
{
    for (QObject *child : container.children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isHidden())
            continue;
        const QRect area = visibleArea & QRect(widget->mapTo(&root, QPoint(0, 0)), widget->size());
        if (area.isEmpty())
            continue;
        if (names.count(widget->objectName()) != 0)
            shown.append(recordLabel(widget->objectName(), widget->property(samples::kIndexProperty)));
        if (!qobject_cast<FormWidget *>(widget))
            collectShown(*widget, area, root, names, shown);
    }
}

QStringList shownControls(const FormWidget &root, const FormDescription &description)
{
    std::set<QString> names;
    collectNames(description.controls, names);
    QStringList shown;
    collectShown(root, root.rect(), root, names, shown);
    shown.sort();
    return shown;
}

QStringList sortedList(const QString &labels)
{
    QStringList list = labels.split(u' ', Qt::SkipEmptyParts);
    list.sort();
    return list;
}

// The designs of the product built so far, beside the browser samples.
const QStringList kProductDesigns{
    u"frmPrekDesc"_qs,     u"frm_ProjDarbGraf1"_qs, u"ctrInterval"_qs,    u"ctrSearch"_qs,
    u"ctrSelectr"_qs,      u"ctrGridEditor"_qs,     u"ctrKatSearch"_qs,   u"ctrKoresp"_qs,
    u"ctrUzsakBusena"_qs,  u"ctrGamybaBusena"_qs};

} // namespace

class TestProductDesigns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsByKindAreTheProductsOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("names");  // -1 where no figure is known
        QTest::addColumn<int>("arrays"); // -1 where no figure is known
        QTest::addColumn<QString>("kinds");

        QTest::newRow("frmPrekDesc")
            << u"frmPrekDesc"_qs << QSize(11880, 7860) << 235 << 104 << 36
            << u"CheckBox 67, Label 55, TextBox 29, CommandButton 28, Frame 19, ComboBox 14, Line 4, "
               "Timer 3, ListBox 1, MSComctlLib.ListView 4, MSComctlLib.TabStrip 1, MSDataGridLib.DataGrid 2, "
               "MSComCtl2.DTPicker 2, RichTextLib.RichTextBox 1, InetCtlsObjects.Inet 1, "
               "MSComDlg.CommonDialog 2, ctrSelectr 1, ctrGridEditor 1"_qs;
        QTest::newRow("frm_ProjDarbGraf1")
            << u"frm_ProjDarbGraf1"_qs << QSize(15420, 12090) << 637 << 252 << 102
            << u"Label 203, TextBox 112, CommandButton 104, Frame 62, CheckBox 47, OptionButton 38, "
               "ComboBox 24, ListBox 4, PictureBox 1, Timer 1, Line 1, MSHierarchicalFlexGridLib.MSHFlexGrid 23, "
               "MSComCtl2.DTPicker 11, MSComCtl2.MonthView 2, MSComCtl2.UpDown 1, MSComctlLib.ListView 1, "
               "MSComctlLib.ProgressBar 1, MSComDlg.CommonDialog 1"_qs;
        QTest::newRow("ctrInterval")
            << u"ctrInterval"_qs << QSize(5880, 480) << 10 << -1 << -1
            << u"Label 4, TextBox 3, Frame 1, MSComCtl2.DTPicker 1, MSComCtl2.UpDown 1"_qs;
        QTest::newRow("ctrSearch")
            << u"ctrSearch"_qs << QSize(6810, 4125) << 21 << -1 << -1
            << u"Label 2, TextBox 2, CommandButton 4, CheckBox 4, ComboBox 3, Frame 3, Line 2, VScrollBar 1"_qs;
        QTest::newRow("ctrSelectr")
            << u"ctrSelectr"_qs << QSize(4995, 2070) << 18 << -1 << -1
            << u"Label 4, TextBox 3, CommandButton 3, CheckBox 2, ComboBox 2, ListBox 1, Frame 2, Timer 1"_qs;
        QTest::newRow("ctrGridEditor")
            << u"ctrGridEditor"_qs << QSize(5190, 2685) << 4 << -1 << -1
            << u"TextBox 1, CommandButton 1, ComboBox 1, MSHierarchicalFlexGridLib.MSHFlexGrid 1"_qs;
        QTest::newRow("ctrKatSearch")
            << u"ctrKatSearch"_qs << QSize(5385, 3540) << 12 << -1 << -1
            << u"Label 1, TextBox 1, CommandButton 3, CheckBox 2, ComboBox 2, Frame 3"_qs;
        QTest::newRow("ctrKoresp")
            << u"ctrKoresp"_qs << QSize(3075, 1065) << 5 << -1 << -1
            << u"Label 1, CommandButton 2, ComboBox 1, Frame 1"_qs;
        QTest::newRow("ctrUzsakBusena")
            << u"ctrUzsakBusena"_qs << QSize(5640, 2130) << 4 << -1 << -1
            << u"Label 2, ComboBox 1, MSComctlLib.ListView 1"_qs;
        QTest::newRow("ctrGamybaBusena")
            << u"ctrGamybaBusena"_qs << QSize(5640, 2175) << 9 << -1 << -1
            << u"CommandButton 3, CheckBox 2, ComboBox 1, Frame 2, MSComctlLib.ListView 1"_qs;
    }

    void recordsByKindAreTheProductsOwn()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, records);
        QFETCH(int, names);
        QFETCH(int, arrays);
        QFETCH(QString, kinds);

        const FormDescription *found = design(name);
        QVERIFY(found);
        QCOMPARE(QSize(found->clientWidth, found->clientHeight), size);
        const samples::DesignCensus census = samples::takeCensus(*found);
        QCOMPARE(census.records, records);
        QCOMPARE(census.byKind, kindCounts(kinds));
        if (names >= 0)
            QCOMPARE(census.names, names);
        if (arrays >= 0)
            QCOMPARE(census.arrays, arrays);
    }

    void theWindowsHeadingsAreTheProductsOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<qint64>("back"); // -1: the desktop's own
        QTest::newRow("frmPrekDesc") << u"frmPrekDesc"_qs << u"Charakteristikos kataloge"_qs << true << true
                                     << qint64(-1);
        QTest::newRow("frm_ProjDarbGraf1") << u"frm_ProjDarbGraf1"_qs << u"Projekto darbų grafikas"_qs << false
                                           << false << qint64(0x80000004); // the menu colour
    }

    void theWindowsHeadingsAreTheProductsOwn()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, maximized);
        QFETCH(bool, hasIcon);
        QFETCH(qint64, back);
        const FormDescription *found = design(name);
        QVERIFY(found);
        QCOMPARE(found->role, samples::DesignRole::SampleWindow);
        QCOMPARE(QString::fromStdString(found->caption), caption);
        QCOMPARE(found->maximized, maximized);
        QCOMPARE(found->hasIcon, hasIcon);
        QCOMPARE(found->backColour ? qint64(*found->backColour) : qint64(-1), back);
        QVERIFY(found->menus.empty());
    }

    void controlArraysKeepTheirIndices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("array");
        QTest::addColumn<QString>("indices");
        const auto row = [](const char *name, const char *array, const char *indices) {
            QTest::addRow("%s %s", name, array) << QString::fromLatin1(name) << QString::fromLatin1(array)
                                                << QString::fromLatin1(indices);
        };
        row("frmPrekDesc", "CheckNust2", "0..54");
        row("frmPrekDesc", "LabelNust2", "0..9");
        row("frmPrekDesc", "TxtPreke", "0..8");
        row("frmPrekDesc", "CmdImg2", "0..7");
        row("frmPrekDesc", "Frame1", "1..5");
        row("frmPrekDesc", "CtrGridEditor", "1");
        row("frmPrekDesc", "Inet1", "0");
        row("frm_ProjDarbGraf1", "Label1", "1..5");
        row("frm_ProjDarbGraf1", "Gf", "0..79");
        row("frm_ProjDarbGraf1", "Lab", "0..13");
        row("frm_ProjDarbGraf1", "Lab1", "0..12");
        row("frm_ProjDarbGraf1", "Cmd0", "0..3");
        row("frm_ProjDarbGraf1", "Ch54", "0..4");
        row("frm_ProjDarbGraf1", "Lab26", "0..12");
        row("ctrSearch", "LblNust", "2");
        row("ctrSearch", "Line1", "0, 1");
        row("ctrSearch", "Command1", "0..3");
        row("ctrInterval", "Label1", "0..3");
    }

    void controlArraysKeepTheirIndices()
    {
        QFETCH(QString, name);
        QFETCH(QString, array);
        QFETCH(QString, indices);
        const FormDescription *found = design(name);
        QVERIFY(found);
        const samples::DesignCensus census = samples::takeCensus(*found);
        const auto members = census.arrayIndices.find(array.toStdString());
        QVERIFY(members != census.arrayIndices.end());
        QCOMPARE(members->second, indexList(indices));
    }

    // The settings the screens' descriptions give as lists and totals.
    void settingsHoldOnTheRecordsTheyName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("records");
        const auto row = [](const char *name, const char *kind, const char *setting, int records) {
            QTest::addRow("%s %s %s", name, kind, setting)
                << QString::fromLatin1(name) << QString::fromLatin1(kind) << QString::fromLatin1(setting) << records;
        };
        row("frm_ProjDarbGraf1", "Label", "align=1", 77);
        row("frm_ProjDarbGraf1", "Label", "align=2", 60);
        row("frm_ProjDarbGraf1", "Label", "border=1", 51);
        row("frm_ProjDarbGraf1", "Frame", "fore=0x00800000", 46);
        row("frm_ProjDarbGraf1", "CheckBox", "fore=0x00800000", 41);
        row("frm_ProjDarbGraf1", "OptionButton", "fore=0x00800000", 23);
        row("frm_ProjDarbGraf1", "Label", "fore=0x00800000", 94);
        row("frm_ProjDarbGraf1", "Label", "fore=0x00800080", 58);
        row("frm_ProjDarbGraf1", "TextBox", "font=Terminal", 83);
        row("frm_ProjDarbGraf1", "ComboBox", "style=0", 2);
        row("frm_ProjDarbGraf1", "CommandButton", "style=1", 0);
        row("frm_ProjDarbGraf1", "MSHierarchicalFlexGridLib.MSHFlexGrid", "fixedcols=0", 5);
        row("frm_ProjDarbGraf1", "MSHierarchicalFlexGridLib.MSHFlexGrid", "rows=6", 1);
        row("frm_ProjDarbGraf1", "MSComctlLib.ListView", "view=0", 1);
        row("frm_ProjDarbGraf1", "*", "tip", 0);
        row("frm_ProjDarbGraf1", "*", "hidden at the top", 50);
        row("frmPrekDesc", "CommandButton", "style=1", 19);
        row("frmPrekDesc", "CheckBox", "tip", 3);
        row("frmPrekDesc", "MSComctlLib.ListView", "view=3", 4);
        row("frmPrekDesc", "TextBox", "disabled", 2);
    }

    void settingsHoldOnTheRecordsTheyName()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, setting);
        QFETCH(int, records);
        const FormDescription *found = design(name);
        QVERIFY(found);

        const QString value = setting.section(u'=', 1);
        const auto colour = [&](const std::optional<samples::DesignColourValue> &held) {
            return held && *held == value.toUInt(nullptr, 16);
        };
        const std::map<QString, std::function<bool(const ControlRecord &)>> tests{
            {u"align"_qs, [&](const ControlRecord &r) { return r.alignment == value.toInt(); }},
            {u"border"_qs, [&](const ControlRecord &r) { return r.borderStyle == value.toInt(); }},
            {u"fore"_qs, [&](const ControlRecord &r) { return colour(r.foreColour); }},
            {u"font"_qs, [&](const ControlRecord &r) {
                 return r.font && QString::fromStdString(r.font->face) == value && r.place.height == 135;
             }},
            {u"style"_qs, [&](const ControlRecord &r) { return r.style == value.toInt(); }},
            {u"fixedcols"_qs, [&](const ControlRecord &r) { return r.fixedColumns == value.toInt(); }},
            {u"rows"_qs, [&](const ControlRecord &r) { return r.rows == value.toInt(); }},
            {u"view"_qs, [&](const ControlRecord &r) { return r.view == value.toInt(); }},
            {u"tip"_qs, [](const ControlRecord &r) { return !r.toolTip.empty(); }},
            {u"disabled"_qs, [](const ControlRecord &r) { return !r.enabled; }},
        };
        if (setting == u"hidden at the top") {
            QCOMPARE(int(std::count_if(found->controls.begin(), found->controls.end(),
                                       [](const ControlRecord &r) { return !r.visible; })),
                     records);
            return;
        }
        const auto test = tests.find(setting.section(u'=', 0, 0));
        QVERIFY(test != tests.end());
        int counted = 0;
        const std::function<void(const std::vector<ControlRecord> &)> count =
            [&](const std::vector<ControlRecord> &list) {
                for (const ControlRecord &record : list) {
                    if ((kind == u"*" || QString::fromStdString(record.kind) == kind) && test->second(record))
                        ++counted;
                    count(record.children);
                }
            };
        count(found->controls);
        QCOMPARE(counted, records);
    }

    void recordsLieInTheirContainers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("containers");
        const auto row = [](const char *name, const char *record, const char *containers) {
            QTest::addRow("%s %s", name, record) << QString::fromLatin1(name) << QString::fromUtf8(record)
                                                 << QString::fromLatin1(containers);
        };
        row("frmPrekDesc", "CtrGridEditor(1)", "FrameMain/Frame1(2)/Frame2Ci");
        row("frmPrekDesc", "CtrSelectr1", "FrameMain/FrameMain1");
        row("frmPrekDesc", "CheckNust2(2)", "FrameMain/FrameMain1");
        row("frmPrekDesc", "CheckNust2(19)", "FrameMain/Frame1(4)/FrameNustUkc");
        row("frmPrekDesc", "CheckNust2(21)", "FrameMain/Frame1(4)/FrameNustCkd");
        row("frmPrekDesc", "CheckNust2(54)", "FrameMain/Frame1(4)");
        row("frmPrekDesc", "TxtPreke(8)", "FrameMain/FrameMain2");
        row("frmPrekDesc", "Inet1(0)", "");
        row("frm_ProjDarbGraf1", "Cmd0(0)", "");
        row("frm_ProjDarbGraf1", "Cmd0(2)", "Fr22(0)");
        row("frm_ProjDarbGraf1", "Cmd0(3)", "Fr_I");
        row("frm_ProjDarbGraf1", "Ch54(4)", "Fr24/Fr24_1");
        row("frm_ProjDarbGraf1", "Op24_22(1)", "Fr24/Fr24_2/Fr24_22");
        row("frm_ProjDarbGraf1", "Lab1(12)", "Fr3");
        row("frm_ProjDarbGraf1", "Ch11(16)", "Fr11/Fr12");
        row("frm_ProjDarbGraf1", "MoV", "Fr8");
        row("ctrSearch", "Line1(0)", "FrameMain/Frame1");
        row("ctrSearch", "Line1(1)", "");
    }

    void recordsLieInTheirContainers()
    {
        QFETCH(QString, name);
        QFETCH(QString, record);
        QFETCH(QString, containers);
        const FormDescription *found = design(name);
        QVERIFY(found);
        QStringList path;
        QVERIFY(findPath(found->controls, record, path));
        QCOMPARE(path.join(u'/'), containers);
    }

    // Each row: a registry without the class; the designs that then fail to
    // open are those whose opening creates it, themselves or in a user control
    // they nest, and the failure names the class.
    void aMissingClassStopsExactlyTheDesignsThatHoldIt_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("failing");
        const std::map<QString, QString> failing{
            {u"MSComctlLib.ListView"_qs, u"frmPrekDesc frm_ProjDarbGraf1 ctrUzsakBusena ctrGamybaBusena"_qs},
            {u"MSComctlLib.TabStrip"_qs, u"frmPrekDesc"_qs},
            {u"MSComctlLib.ProgressBar"_qs, u"frm_ProjDarbGraf1"_qs},
            {u"MSHierarchicalFlexGridLib.MSHFlexGrid"_qs, u"frmPrekDesc frm_ProjDarbGraf1 ctrGridEditor"_qs},
            {u"MSDataGridLib.DataGrid"_qs, u"frmPrekDesc"_qs},
            {u"MSComCtl2.DTPicker"_qs, u"frmPrekDesc frm_ProjDarbGraf1 ctrInterval"_qs},
            {u"MSComCtl2.UpDown"_qs, u"frm_ProjDarbGraf1 ctrInterval"_qs},
            {u"MSComCtl2.MonthView"_qs, u"frm_ProjDarbGraf1"_qs},
            {u"MSComDlg.CommonDialog"_qs, u"frmPrekDesc frm_ProjDarbGraf1"_qs},
            {u"RichTextLib.RichTextBox"_qs, u"frmPrekDesc"_qs},
            {u"InetCtlsObjects.Inet"_qs, u"frmPrekDesc"_qs},
        };
        // Every class, so that one these designs do not hold stops none of them.
        for (const QString &classId : platform::ComponentRegistry::standard().availableClasses()) {
            const auto found = failing.find(classId);
            QTest::newRow(qPrintable(classId)) << classId << (found == failing.end() ? QString() : found->second);
        }
    }

    void aMissingClassStopsExactlyTheDesignsThatHoldIt()
    {
        QFETCH(QString, classId);
        QFETCH(QString, failing);
        platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        registry.remove(classId);

        QStringList failed;
        for (const QString &name : kProductDesigns) {
            const auto built = build(name, registry);
            if (built)
                continue;
            failed.append(name);
            QVERIFY2(built.description().contains(classId), qPrintable(built.description()));
        }
        failed.sort();
        QCOMPARE(failed, sortedList(failing));
    }

    // What a user sees of each design at its designed size right after it opens.
    void onlyTheDesignedControlsShowAtOpening_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("frm_ProjDarbGraf1")
            << u"frm_ProjDarbGraf1"_qs
            << u"Fr1 Lab(0) Lab(1) Lab(2) Lab(3) Lab(4) Lab(5) Lab(6) Lab(7) Lab(8) Lab(9) "
               "Lab1(0) Lab1(1) Lab1(2) Lab1(3) Lab1(4) Lab1(5) Lab1(6) Lab1(7) Lab1(8) Fr17"_qs;
        // At its designed size: the tab strip, the three header fields and the
        // grid squeezed into the strip of its page; the page of descriptions
        // shows an empty frame, and the bottom strip lies below.
        QTest::newRow("frmPrekDesc")
            << u"frmPrekDesc"_qs
            << u"FrameMain TabStrip1 FrameMain1 LblPavad TxtPavad LblPreke(0) TxtPreke(0) LblPreke(3) TxtPreke(3) "
               "Frame1(1) Frame1(2) DataGrid1"_qs;
        // At its designed size: the tab strip, the three header fields and the
        // grid squeezed into the strip of its page; the page of descriptions
        // shows an empty frame, and the bottom strip lies below.
        QTest::newRow("frmPrekDesc")
            << u"frmPrekDesc"_qs
            << u"FrameMain TabStrip1 FrameMain1 LblPavad TxtPavad LblPreke(0) TxtPreke(0) LblPreke(3) TxtPreke(3) "
               "Frame1(1) Frame1(2) DataGrid1"_qs;
        QTest::newRow("ctrSelectr")
            << u"ctrSelectr"_qs
            << u"Frame1 FrameNust TextNust(0) TextNust(1) TextNust(2) CheckNust(0) CheckNust(1) LabelNust(0) "
               "LabelNust(1) LblPaaisk(0) LblPaaisk(1) Command1(0) Command1(1) Command1(2) List1(0)"_qs;
        QTest::newRow("ctrSearch")
            << u"ctrSearch"_qs
            << u"FrameMain Frame1 Line1(0) Line1(1) vScroll1 Command1(0) Command1(1) Command1(2) Command1(3)"_qs;
        QTest::newRow("ctrInterval")
            << u"ctrInterval"_qs
            << u"frame1 TxtPerz TxtNuo TxtIki UpDown1 Label1(0) Label1(1) Label1(2) Label1(3)"_qs;
        QTest::newRow("ctrGridEditor") << u"ctrGridEditor"_qs << u"Flex1"_qs;
        QTest::newRow("ctrKatSearch") << u"ctrKatSearch"_qs << u"FrameMain CmdVei(0) CmdVei(1) CmdVei(2)"_qs;
        QTest::newRow("ctrKoresp") << u"ctrKoresp"_qs << u"CmdEdit FrameMain ComboBuh LblInfo"_qs;
        QTest::newRow("ctrUzsakBusena") << u"ctrUzsakBusena"_qs << u"ListView1 LblInfo(0)"_qs;
        QTest::newRow("ctrGamybaBusena") << u"ctrGamybaBusena"_qs << u"FrameMain ListViewGamybaBusena"_qs;
    }

    void onlyTheDesignedControlsShowAtOpening()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        root->show();
        QCOMPARE(shownControls(*root, *design(name)), sortedList(shown));
    }

    void theIntervalReadsAsOneLine()
    {
        const std::unique_ptr<FormWidget> root = build(u"ctrInterval"_qs);
        QVERIFY(root);
        root->show();
        // Left to right: "Peržiūra už", days with spin buttons, "dienų (-)", "Nuo" date, "iki" date.
        const QStringList order{u"Label1(1)"_qs, u"TxtPerz"_qs, u"UpDown1"_qs, u"Label1(0)"_qs,
                                u"Label1(2)"_qs, u"TxtNuo"_qs,  u"Label1(3)"_qs, u"TxtIki"_qs};
        QRect before;
        for (const QString &label : order) {
            const QWidget *control = controlOf(*root, label);
            QVERIFY2(control, qPrintable(label));
            const QRect place(control->mapTo(root.get(), QPoint(0, 0)), control->size());
            QVERIFY2(root->rect().contains(place), qPrintable(label)); // nothing cut off
            if (!before.isNull()) {
                QVERIFY2(before.left() < place.left(), qPrintable(label));
                QVERIFY2(place.top() < before.bottom() && before.top() < place.bottom(), qPrintable(label));
            }
            before = place;
        }
        QCOMPARE(samples::findControl<QLabel>(root.get(), "Label1", 1)->text(), u"Peržiūra už"_qs);
        // The frame starts above the control and ends at its bottom or below (the
        // design has it 10 twips below, less than a pixel).
        const QWidget *frame = controlOf(*root, u"frame1"_qs);
        QVERIFY(frame->geometry().top() < 0);
        QVERIFY(frame->geometry().bottom() >= root->rect().bottom());
    }

    // A container's font is its own: what it holds keeps the design's font
    // unless it has one itself.
    void aControlHasItsOwnFontOrTheDesigns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("face"); // empty: the design's
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("a panel's caption") << u"frm_ProjDarbGraf1"_qs << u"Fr1"_qs << u"Arial"_qs << 9.75 << true;
        QTest::newRow("a caption in it") << u"frm_ProjDarbGraf1"_qs << u"Lab1(0)"_qs << u"Arial"_qs << 9.75 << false;
        QTest::newRow("a value in it") << u"frm_ProjDarbGraf1"_qs << u"Lab(5)"_qs << QString() << 8.25 << false;
        QTest::newRow("a list in a panel") << u"frm_ProjDarbGraf1"_qs << u"Cmb26"_qs << QString() << 8.25 << false;
        QTest::newRow("a tiny cell") << u"frm_ProjDarbGraf1"_qs << u"Gf(79)"_qs << u"Terminal"_qs << 1.5 << false;
        QTest::newRow("a bold button") << u"ctrSearch"_qs << u"Command1(0)"_qs << QString() << 8.25 << true;
    }

    void aControlHasItsOwnFontOrTheDesigns()
    {
        QFETCH(QString, name);
        QFETCH(QString, control);
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        samples::applyDesignDefaultFont(*root); // as the window a user control is placed in
        const QWidget *found = controlOf(*root, control);
        QVERIFY(found);
        const QFont font = found->font();
        QCOMPARE(font.family(), face.isEmpty() ? root->font().family() : face);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
    }

    // Labels and lines are drawn on their container, so a control with a
    // window of its own covers them whatever their order in the design.
    void labelsAndLinesLieUnderTheControlsTheyCross_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("under");
        QTest::addColumn<QString>("over");
        QTest::newRow("the bottom line under the close button")
            << u"ctrSearch"_qs << u"Line1(1)"_qs << u"Command1(3)"_qs;
        QTest::newRow("a label that comes after a text box in the design")
            << u"ctrSelectr"_qs << u"LabelNust(0)"_qs << u"TextNust(0)"_qs;
    }

    void labelsAndLinesLieUnderTheControlsTheyCross()
    {
        QFETCH(QString, name);
        QFETCH(QString, under);
        QFETCH(QString, over);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        const QWidget *lower = controlOf(*root, under);
        const QWidget *upper = controlOf(*root, over);
        QVERIFY(lower && upper);
        QCOMPARE(lower->parentWidget(), upper->parentWidget());
        const QObjectList stack = lower->parentWidget()->children(); // bottom first
        QVERIFY(stack.indexOf(lower) < stack.indexOf(upper));
    }

    void theSelectorsListLiesWithinItsSettingsFrame()
    {
        const std::unique_ptr<FormWidget> root = build(u"ctrSelectr"_qs);
        QVERIFY(root);
        const QWidget *list = controlOf(*root, u"List1(0)"_qs);
        const QWidget *settings = controlOf(*root, u"FrameNust"_qs);
        QVERIFY(settings->geometry().contains(list->geometry()));
        // The two hidden combo boxes stand in the list's place.
        for (const int index : {0, 1}) {
            const QWidget *combo = samples::findControl<QWidget>(root.get(), "Combo1", index);
            QCOMPARE(combo->pos(), list->pos());
            QCOMPARE(combo->width(), list->width());
        }
    }

    void theGridEditorShowsATwoByTwoGrid()
    {
        const std::unique_ptr<FormWidget> root = build(u"ctrGridEditor"_qs);
        QVERIFY(root);
        auto *grid = samples::findControl<platform::FlexGrid>(root.get(), "Flex1");
        QVERIFY(grid);
        QCOMPARE(QList<int>({grid->rows(), grid->columns(), grid->fixedRows(), grid->fixedColumns()}),
                 QList<int>({2, 2, 1, 1}));
    }

    void aClickOnAnotherTabOfTheGoodsCardChangesNoPage()
    {
        const std::unique_ptr<FormWidget> root = build(u"frmPrekDesc"_qs);
        QVERIFY(root);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        auto *strip = samples::findControl<platform::TabStrip>(root.get(), "TabStrip1");
        QVERIFY(strip);
        QCOMPARE(strip->tabCount(), 5);
        QCOMPARE(strip->tabCaption(4), u"Charakteristikų turinys"_qs);
        const QStringList before = shownControls(*root, *design(u"frmPrekDesc"_qs));

        auto *bar = strip->findChild<QTabBar *>();
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(strip->currentTab(), 2);
        QCOMPARE(shownControls(*root, *design(u"frmPrekDesc"_qs)), before);
    }
};

QTEST_MAIN(TestProductDesigns)
#include "tst_productdesigns.moc"
