#include "FormBuilder.h"

#include "ControlKinds.h"
#include "ControlSettings.h"
#include "DesignLibrary.h"
#include "DesignText.h"
#include "FormWidget.h"
#include "FrameControl.h"
#include "IntrinsicControls.h"
#include "MenuTree.h"
#include "platform/ComponentRegistry.h"
#include "platform/components/TabControl.h"
#include "platform/Twips.h"

#include <QList>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace samples {
namespace {

QSize designSize(const FormDescription &description, double dpi)
{
    return {platform::twipsToPixels(description.clientWidth, dpi),
            platform::twipsToPixels(description.clientHeight, dpi)};
}

// Where the Tab key stops for a control just made: the control itself, or
// what it hands the focus to, or the parts of a component that take it (its
// records, if it holds any, come later and add their own).
void appendFocusTargets(QWidget &control, QList<QWidget *> &focusOrder)
{
    if (control.focusPolicy() & Qt::TabFocus) {
        focusOrder.append(&control);
    } else if (QWidget *proxy = control.focusProxy()) {
        focusOrder.append(proxy);
    } else {
        for (QWidget *part : control.findChildren<QWidget *>()) {
            if ((part->focusPolicy() & Qt::TabFocus) && !part->focusProxy())
                focusOrder.append(part);
        }
    }
}

// The records of one container from the top down. Of two records that
// overlap, one lying wholly within the other's area lies over it (a list
// within its settings frame, a small frame within a larger one), since it
// could never be seen otherwise; of two that overlap only in part, the one
// that begins lower lies over the other, as the designs set a record into
// the room that another's own records leave free below them; with the same
// top, the earlier lies over the later, as the designs list the topmost
// first. Records on different tab pages never meet. Records
// that do not overlap keep the design's order from the bottom up, which is
// also the order in which Qt lists them (to an accessibility client, and to
// an option button looking for the checked one of its group); should the
// pairs ever go round in a circle, the latest record left goes on top.
std::vector<QWidget *> fromTheTopDown(const std::vector<QWidget *> &records)
{
    const std::size_t count = records.size();
    // Each record's place and container, read once rather than once a pair.
    std::vector<QRect> areas(count);
    std::vector<const QWidget *> containers(count);
    for (std::size_t i = 0; i < count; ++i) {
        areas[i] = records[i]->geometry();
        containers[i] = records[i]->parentWidget();
    }
    std::vector<std::vector<std::size_t>> lyingUnder(count);
    std::vector<std::size_t> lyingOver(count, 0);
    for (std::size_t earlier = 0; earlier < count; ++earlier) {
        const QRect &earlierArea = areas[earlier];
        for (std::size_t later = earlier + 1; later < count; ++later) {
            const QRect &laterArea = areas[later];
            if (containers[earlier] != containers[later] || !earlierArea.intersects(laterArea))
                continue;
            const bool laterWithin = earlierArea.contains(laterArea) && earlierArea != laterArea;
            const bool earlierWithin = laterArea.contains(earlierArea) && earlierArea != laterArea;
            const bool laterOnTop = laterWithin || (!earlierWithin && laterArea.top() > earlierArea.top());
            const std::size_t top = laterOnTop ? later : earlier;
            const std::size_t bottom = laterOnTop ? earlier : later;
            lyingUnder[top].push_back(bottom);
            ++lyingOver[bottom];
        }
    }
    std::vector<QWidget *> order;
    order.reserve(count);
    std::vector<bool> placed(count, false);
    while (order.size() < count) {
        std::size_t next = count;
        for (std::size_t i = count; i-- > 0 && next == count;) {
            if (!placed[i] && lyingOver[i] == 0)
                next = i;
        }
        for (std::size_t i = count; i-- > 0 && next == count;) {
            if (!placed[i])
                next = i;
        }
        placed[next] = true;
        order.push_back(records[next]);
        for (std::size_t bottom : lyingUnder[next]) {
            if (lyingOver[bottom] > 0)
                --lyingOver[bottom];
        }
    }
    return order;
}

// Stacks the records from the top down; each one lowered goes under those
// lowered before it.
void stack(const std::vector<QWidget *> &records)
{
    for (QWidget *record : fromTheTopDown(records))
        record->lower();
}

} // namespace

struct FormBuilder::Context {
    double dpi = 96;
    QList<QWidget *> focusOrder; // the Tab key follows the design order
};

FormBuilder::FormBuilder(const platform::ComponentRegistry &registry, const DesignLibrary *library)
    : m_registry(registry)
    , m_library(library)
{
}

bool FormBuilder::isComponent(const std::string &kind) const
{
    // Tests may register classes of their own beside the standard ones.
    return isComponentClass(kind) || m_registry.contains(toQString(kind));
}

platform::Result<const FormDescription *> FormBuilder::userControl(const std::string &kind) const
{
    if (!m_library)
        return platform::Failure{QStringLiteral("There is no design named '%1'.").arg(toQString(kind))};
    platform::Result<const FormDescription *> design = m_library->find(kind);
    if (design && design.value()->role != DesignRole::UserControl)
        return platform::Failure{QStringLiteral("The design '%1' is not a user control.").arg(toQString(kind))};
    return design;
}

platform::Status FormBuilder::checkKinds(const ControlRecords &records,
                                         std::vector<std::string> &nesting) const
{
    for (const ControlRecord &record : records) {
        if (isIntrinsicKind(record.kind)) {
            // provided by the window system
        } else if (isComponent(record.kind)) {
            if (platform::Status available = m_registry.check(toQString(record.kind)); !available)
                return available;
        } else {
            platform::Result<const FormDescription *> nested = userControl(record.kind);
            if (!nested)
                return platform::Failure{nested.description()};
            if (std::find(nesting.begin(), nesting.end(), record.kind) != nesting.end())
                return platform::Failure{QStringLiteral("The user control '%1' nests itself.").arg(toQString(record.kind))};
            nesting.push_back(record.kind);
            platform::Status inner = checkKinds(nested.value()->controls, nesting);
            nesting.pop_back();
            if (!inner)
                return inner;
        }
        if (platform::Status children = checkKinds(record.children, nesting); !children)
            return children;
    }
    return {};
}

namespace {

FormWidget &designRootOf(QWidget &control)
{
    QWidget *root = &control;
    while (!qobject_cast<FormWidget *>(root))
        root = root->parentWidget();
    return *static_cast<FormWidget *>(root);
}

// The records inside a container with a font of its own keep their design's
// font: Qt passes a widget's font on to its children, and a combo box given
// another font afterwards builds its drop-down list at once. So a picture
// box's records go into a plain widget over its whole area that has the
// design's font, and a tab control's pages take that font. (A frame keeps
// its font to its caption and passes none on.)
QWidget &holderOfRecords(QWidget &container, int tabCount)
{
    const QFont designFont = designRootOf(container).font();
    if (auto *tabs = qobject_cast<platform::TabControl *>(&container)) {
        for (int tab = 0; tab < tabCount; ++tab) {
            if (QWidget *page = tabs->page(tab))
                page->setFont(designFont);
        }
        return container;
    }
    auto *holder = new QWidget(&container);
    holder->setGeometry(container.rect());
    holder->setFont(designFont);
    return *holder;
}

} // namespace

platform::Result<QObject *> FormBuilder::createControl(const ControlRecord &record, QWidget &container,
                                                       Context &context) const
{
    QObject *control = createIntrinsicControl(record, &container, context.dpi);
    FormWidget *userControlRoot = nullptr;
    const FormDescription *userControlDesign = nullptr;
    if (!control && isComponent(record.kind)) {
        platform::Result<QObject *> component = m_registry.create(toQString(record.kind), &container);
        if (!component)
            return component;
        control = component.value();
        applyComponentSettings(record, *control, context.dpi);
    } else if (!control) {
        platform::Result<const FormDescription *> design = userControl(record.kind);
        if (!design)
            return platform::Failure{design.description()};
        userControlDesign = design.value();
        userControlRoot = new FormWidget(toQString(userControlDesign->name), designSize(*userControlDesign, context.dpi),
                                         &container);
        control = userControlRoot;
    }

    control->setObjectName(toQString(record.name));
    if (record.index)
        designRootOf(container).setIndexOf(control, int(*record.index));
    if (auto *widget = qobject_cast<QWidget *>(control)) {
        if (!isLine(record.kind)) {
            const Place &place = record.place;
            widget->setGeometry(platform::twipsToPixelRect(place.left, place.top, place.width, place.height,
                                                           context.dpi));
        }
        applyCommonSettings(record, *widget);
        if (!record.visible)
            widget->hide();
        appendFocusTargets(*widget, context.focusOrder);
    }
    if (userControlRoot) {
        // Its content keeps the places of its own design; what lies beyond
        // the instance's size is cut off.
        if (platform::Status inner = buildRecords(userControlDesign->controls, *userControlRoot, context); !inner)
            return platform::Failure{inner.description()};
    }
    return control;
}

platform::Status FormBuilder::buildRecords(const ControlRecords &records, QWidget &container,
                                           Context &context) const
{
    auto *tabControl = qobject_cast<platform::TabControl *>(&container);
    std::vector<QWidget *> windowed;
    std::vector<QWidget *> drawnOnContainer;
    for (const ControlRecord &record : records) {
        QWidget *parent = &container;
        if (tabControl && record.tabPage) {
            parent = tabControl->page(*record.tabPage);
            if (!parent)
                return platform::Failure{QStringLiteral("The tab control '%1' has no tab %2.")
                                             .arg(tabControl->objectName()).arg(*record.tabPage)};
        }
        platform::Result<QObject *> control = createControl(record, *parent, context);
        if (!control)
            return platform::Failure{control.description()};
        auto *widget = qobject_cast<QWidget *>(control.value());
        if (widget && parent != &container)
            widget->move(widget->pos() - tabControl->pageOffset()); // placed relative to the tab control
        if (widget)
            (isWindowless(record.kind) ? drawnOnContainer : windowed).push_back(widget);
        if (record.children.empty())
            continue;
        if (!widget)
            return platform::Failure{QStringLiteral("'%1' holds records but is no container.").arg(toQString(record.name))};
        // A frame keeps its font to its caption.
        const bool passesFontOn = record.font && !qobject_cast<FrameControl *>(widget);
        QWidget &holder = passesFontOn ? holderOfRecords(*widget, int(record.tabs.size())) : *widget;
        if (platform::Status children = buildRecords(record.children, holder, context); !children)
            return children;
    }
    // Labels and lines are drawn on their container's surface, under every
    // control that has a window of its own; both kinds stack by one rule.
    stack(windowed);
    stack(drawnOnContainer);
    return {};
}

platform::Result<std::unique_ptr<FormWidget>> FormBuilder::build(const FormDescription &description) const
{
    std::vector<std::string> nesting;
    if (platform::Status kinds = checkKinds(description.controls, nesting); !kinds)
        return platform::Failure{kinds.description()};

    Context context;
    context.dpi = platform::logicalDpiOf(nullptr);
    auto root = std::make_unique<FormWidget>(toQString(description.name), designSize(description, context.dpi));
    root->setWindowTitle(toQString(description.caption));
    if (description.role == DesignRole::SampleWindow)
        applyDesignDefaultFont(*root);
    if (description.backColour)
        applyDesignBackColour(*description.backColour, *root);

    // Depth first, in design order, each record before its children.
    if (platform::Status built = buildRecords(description.controls, *root, context); !built)
        return platform::Failure{built.description()};
    root->setMenuBarActions(buildMenuTree(description.menus, *root));

    for (qsizetype i = 1; i < context.focusOrder.size(); ++i)
        QWidget::setTabOrder(context.focusOrder.at(i - 1), context.focusOrder.at(i));
    return root;
}

} // namespace samples
