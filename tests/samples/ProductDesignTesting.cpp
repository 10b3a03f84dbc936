/*
 * Test helpers over the embedded sample designs: they look a design up by name, build it into a
 * FormWidget, find controls by a label of the form "name" or "name(index)", switch tab pages so a
 * control is on view, and walk a design's tree of control records. recordLabel and the widget side
 * build labels the same way, so a label from a record can be matched against controls found or
 * listed in a built form. Lookups that fail log a warning and return null rather than failing a
 * test. The last few helpers parse list strings written in test data.
 */
#include "ProductDesignTesting.h"

#include "platform/components/TabControl.h"
#include "samples/DesignLibrary.h"
#include "samples/FormBuilder.h"

#include <set>

using namespace Qt::StringLiterals;

using samples::ControlRecord;
using samples::ControlRecords;
using samples::DesignLibrary;
using samples::FormDescription;
using samples::FormWidget;

namespace designtesting {

// Returns null when the library has no design of that name, after logging the lookup's own
// description of why.
const FormDescription *design(const QString &name)
{
    const auto found = DesignLibrary::embedded().find(name.toStdString());
    if (!found) {
        qWarning("%s", qPrintable(found.description()));
        return nullptr;
    }
    return found.value();
}

// A missing design becomes a Failure naming it; otherwise the result is whatever FormBuilder
// returns, success or failure.
platform::Result<std::unique_ptr<FormWidget>> build(const QString &name, const platform::ComponentRegistry &registry)
{
    const FormDescription *found = design(name);
    if (!found)
        return platform::Failure{u"No design "_s + name};
    return samples::FormBuilder(registry, &DesignLibrary::embedded()).build(*found);
}

// Builds with the standard registry and turns a failed build into a logged warning and null.
std::unique_ptr<FormWidget> build(const QString &name)
{
    auto built = build(name, platform::ComponentRegistry::standard());
    if (!built) {
        qWarning("%s", qPrintable(built.description()));
        return nullptr;
    }
    return built.takeValue();
}

// "row(3)" searches for name "row" with index 3: chopped(1) drops the closing parenthesis before
// toInt.
QWidget *controlOf(const QWidget &root, const QString &label)
{
    const qsizetype open = label.indexOf(u'(');
    if (open < 0)
        return samples::findControl<QWidget>(&root, qPrintable(label));
    return samples::findControl<QWidget>(&root, qPrintable(label.left(open)), label.mid(open + 1).chopped(1).toInt());
}

// Unlike controlOf, an unindexed label matches only unindexed controls, and a control inside a
// nested FormWidget below root is never returned.
QWidget *ownControl(const QWidget &root, const QString &label)
{
    const qsizetype open = label.indexOf(u'(');
    const QString name = open < 0 ? label : label.left(open);
    // A plain int beside a flag: GCC 14 takes an optional made in a
    // conditional for one that may be read uninitialised.
    const bool indexed = open >= 0;
    const int index = indexed ? label.mid(open + 1).chopped(1).toInt() : 0;
    // findChildren searches all depths, so the first candidate that passes both tests is the one
    // returned.
    for (QWidget *candidate : root.findChildren<QWidget *>(name)) {
        const std::optional<int> own = samples::controlIndex(*candidate);
        if (own.has_value() != indexed || (indexed && *own != index))
            continue;
        bool nested = false;
        // Looks at each ancestor up to root, root excluded, so root being a FormWidget never
        // counts as nesting.
        for (const QWidget *above = candidate->parentWidget(); above && above != &root; above = above->parentWidget())
            nested = nested || qobject_cast<const FormWidget *>(above) != nullptr;
        if (!nested)
            return candidate;
    }
    return nullptr;
}

// Walks from the control up to root and, wherever a widget is a page of a TabControl, selects that
// page; with tabs inside tabs both the inner and the outer page are selected.
void bringIntoView(QWidget *control, const QWidget &root)
{
    for (QWidget *child = control; child && child != &root; child = child->parentWidget()) {
        auto *tabs = qobject_cast<platform::TabControl *>(child->parentWidget());
        if (!tabs)
            continue;
        for (int tab = 0; tab < tabs->tabCount(); ++tab) {
            if (tabs->page(tab) == child)
                tabs->setCurrentTab(tab);
        }
    }
}

namespace {

// For example ("row", 2) gives "row(2)", and no index gives just "row".
QString labelOf(const QString &name, std::optional<int> index)
{
    return index ? QStringLiteral("%1(%2)").arg(name).arg(*index) : name;
}

// The set keeps each name once, however many records at whatever depth share it.
void collectNames(const ControlRecords &records, std::set<QString> &names)
{
    for (const ControlRecord &record : records) {
        names.insert(QString::fromStdString(record.name));
        collectNames(record.children, names);
    }
}

// Narrows the visible area by each child's rectangle in root coordinates, so clipping by every
// ancestor applies further down. Hidden or fully clipped widgets and their children are skipped; a
// nested FormWidget can be listed itself but is not searched inside.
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
            shown.append(labelOf(widget->objectName(), samples::controlIndex(*widget)));
        if (!qobject_cast<FormWidget *>(widget))
            collectShown(*widget, area, root, names, shown);
    }
}

} // namespace

// Makes the same label as labelOf does for a widget, so record and widget labels compare directly.
QString recordLabel(const ControlRecord &record)
{
    return labelOf(QString::fromStdString(record.name), record.index ? std::optional<int>(*record.index) : std::nullopt);
}

// Depth-first, parents before children; the first record whose label matches wins.
const ControlRecord *findRecord(const ControlRecords &records, const QString &label)
{
    for (const ControlRecord &record : records) {
        if (recordLabel(record) == label)
            return &record;
        if (const ControlRecord *found = findRecord(record.children, label))
            return found;
    }
    return nullptr;
}

// Leaves in path the labels of the match's ancestors, not the match itself: a match at A, B, C
// gives [A, B]. Labels pushed on a branch that fails are removed again, so on false path is as it
// was on entry.
bool findPath(const ControlRecords &records, const QString &label, QStringList &path)
{
    for (const ControlRecord &record : records) {
        const QString own = recordLabel(record);
        if (own == label)
            return true;
        path.append(own);
        if (findPath(record.children, label, path))
            return true;
        path.removeLast();
    }
    return false;
}

// Counts every record at every depth, each child once.
int countRecords(const ControlRecords &records)
{
    int count = 0;
    for (const ControlRecord &record : records)
        count += 1 + countRecords(record.children);
    return count;
}

// Sorted so tests can compare against an expected list without caring about widget order.
QStringList shownControls(const FormWidget &root, const FormDescription &description)
{
    std::set<QString> names;
    collectNames(description.controls, names);
    QStringList shown;
    collectShown(root, root.rect(), root, names, shown);
    shown.sort();
    return shown;
}

// "Push Button 3, Label 12" gives {"Push Button": 3, "Label": 12}: the last space splits kind from
// count, so kinds may hold spaces. A kind named twice keeps its last count.
std::map<std::string, int> kindCounts(const QString &list)
{
    std::map<std::string, int> counts;
    for (const QString &item : list.split(u", "_s, Qt::SkipEmptyParts)) {
        const qsizetype space = item.lastIndexOf(u' ');
        counts[item.left(space).toStdString()] = item.mid(space + 1).toInt();
    }
    return counts;
}

// "1..3, 7" gives 1, 2, 3, 7; a lone number is a range whose two ends are the same.
std::vector<std::uint16_t> indexList(const QString &ranges)
{
    std::vector<std::uint16_t> indices;
    for (const QString &range : ranges.split(u", "_s)) {
        const QStringList ends = range.split(u".."_s);
        for (int index = ends.first().toInt(); index <= ends.last().toInt(); ++index)
            indices.push_back(std::uint16_t(index));
    }
    return indices;
}

// Empty parts are skipped, so runs of spaces between labels do no harm.
QStringList sortedList(const QString &labels)
{
    QStringList list = labels.split(u' ', Qt::SkipEmptyParts);
    list.sort();
    return list;
}

} // namespace designtesting
