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

// The object is cast only once the name says it is ours: Qt asks about
// every object, the browser engine's half-built ones included.
QAccessibleInterface *sampleInterface(const QString &className, QObject *object)
{
    // A frame groups its records under its caption, as a group box does.
    if (className == QLatin1StringView(FrameControl::staticMetaObject.className()))
        return new platform::AccessibleNamedWidget(static_cast<FrameControl *>(object), QAccessible::Grouping,
                                                   frameCaption);
    // A line only divides: a separator without a name.
    if (className == QLatin1StringView(LineControl::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<LineControl *>(object), QAccessible::Separator);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    platform::installAccessibleControls();
    QAccessible::installFactory(sampleInterface);
}

} // namespace samples
