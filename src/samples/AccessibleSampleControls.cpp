#include "AccessibleSampleControls.h"

#include "FrameControl.h"
#include "LineControl.h"
#include "platform/accessibility/AccessibleControls.h"
#include "platform/accessibility/AccessibleNamedWidget.h"

namespace samples {
namespace {

QString frameCaption(const QWidget &widget)
{
    return static_cast<const FrameControl &>(widget).caption();
}

QAccessibleInterface *sampleInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // A frame groups its records under its caption, as a group box does.
    if (className == QLatin1StringView(FrameControl::staticMetaObject.className()))
        return new platform::AccessibleNamedWidget(widget, QAccessible::Grouping, frameCaption);
    // A line only divides: a separator without a name.
    if (className == QLatin1StringView(LineControl::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    platform::installAccessibleControls();
    QAccessible::installFactory(sampleInterface);
}

} // namespace samples
