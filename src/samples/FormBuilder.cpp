#include "FormBuilder.h"

#include "FormWidget.h"
#include "platform/ComponentRegistry.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <unordered_map>

namespace samples {
namespace {

QString toQString(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

Qt::ScrollBarPolicy verticalPolicy(int scrollBars)
{
    return (scrollBars == 2 || scrollBars == 3) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

Qt::ScrollBarPolicy horizontalPolicy(int scrollBars)
{
    return (scrollBars == 1 || scrollBars == 3) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

QWidget *createTextBox(const ControlRecord &record, QWidget *container)
{
    if (!record.multiLine) {
        auto *edit = new QLineEdit(toQString(record.text), container);
        edit->setCursorPosition(0);
        return edit;
    }
    auto *edit = new QPlainTextEdit(toQString(record.text), container);
    edit->setVerticalScrollBarPolicy(verticalPolicy(record.scrollBars));
    edit->setHorizontalScrollBarPolicy(horizontalPolicy(record.scrollBars));
    edit->setLineWrapMode(record.scrollBars == 1 || record.scrollBars == 3 ? QPlainTextEdit::NoWrap
                                                                           : QPlainTextEdit::WidgetWidth);
    return edit;
}

QWidget *createCommandButton(const ControlRecord &record, QWidget *container)
{
    return new QPushButton(toQString(record.caption), container);
}

QWidget *createLabel(const ControlRecord &record, QWidget *container)
{
    return new QLabel(toQString(record.caption), container);
}

using IntrinsicFactory = QWidget *(*)(const ControlRecord &, QWidget *);

const std::unordered_map<std::string, IntrinsicFactory> &intrinsicKinds()
{
    static const std::unordered_map<std::string, IntrinsicFactory> kinds{
        {"TextBox", &createTextBox},
        {"CommandButton", &createCommandButton},
        {"Label", &createLabel},
    };
    return kinds;
}

} // namespace

FormBuilder::FormBuilder(const platform::ComponentRegistry &registry)
    : m_registry(registry)
{
}

bool FormBuilder::isIntrinsicKind(const std::string &kind)
{
    return intrinsicKinds().count(kind) != 0;
}

platform::Status FormBuilder::checkKinds(const std::vector<ControlRecord> &records) const
{
    for (const ControlRecord &record : records) {
        if (!isIntrinsicKind(record.kind)) {
            if (platform::Status available = m_registry.check(toQString(record.kind)); !available)
                return available;
        }
        if (platform::Status children = checkKinds(record.children); !children)
            return children;
    }
    return {};
}

platform::Result<QObject *> FormBuilder::createControl(const ControlRecord &record, QWidget *container,
                                                       double logicalDpi) const
{
    QObject *control = nullptr;
    if (const auto intrinsic = intrinsicKinds().find(record.kind); intrinsic != intrinsicKinds().end()) {
        control = intrinsic->second(record, container);
    } else {
        platform::Result<QObject *> component = m_registry.create(toQString(record.kind), container);
        if (!component)
            return component;
        control = component.value();
    }

    control->setObjectName(toQString(record.name));
    if (record.index)
        control->setProperty(kIndexProperty, int(*record.index));
    if (auto *widget = qobject_cast<QWidget *>(control)) {
        const Place &place = record.place;
        widget->setGeometry(platform::twipsToPixelRect(place.left, place.top, place.width, place.height, logicalDpi));
        widget->setVisible(record.visible);
    }
    return control;
}

platform::Result<std::unique_ptr<FormWidget>> FormBuilder::build(const FormDescription &description) const
{
    if (platform::Status kinds = checkKinds(description.controls); !kinds)
        return platform::Failure{kinds.description()};

    const double dpi = platform::logicalDpiOf(nullptr);
    auto root = std::make_unique<FormWidget>(QSize(platform::twipsToPixels(description.clientWidth, dpi),
                                                   platform::twipsToPixels(description.clientHeight, dpi)));
    root->setObjectName(toQString(description.name));
    root->setWindowTitle(toQString(description.caption));

    // Depth first, in design order, each record before its children.
    QList<QWidget *> focusOrder;
    std::function<platform::Status(const std::vector<ControlRecord> &, QWidget *)> buildRecords =
        [&](const std::vector<ControlRecord> &records, QWidget *container) -> platform::Status {
        for (const ControlRecord &record : records) {
            platform::Result<QObject *> control = createControl(record, container, dpi);
            if (!control)
                return platform::Failure{control.description()};
            auto *widget = qobject_cast<QWidget *>(control.value());
            if (widget && widget->focusPolicy() != Qt::NoFocus)
                focusOrder.append(widget);
            if (platform::Status children = buildRecords(record.children, widget ? widget : container); !children)
                return children;
        }
        return {};
    };
    if (platform::Status built = buildRecords(description.controls, root.get()); !built)
        return platform::Failure{built.description()};

    // Second pass: the Tab key follows the design order.
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder.at(i - 1), focusOrder.at(i));
    return root;
}

} // namespace samples
