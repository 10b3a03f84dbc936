#include "AccessibleControls.h"

#include "AccessibleNamedWidget.h"
#include "AccessibleTabControl.h"
#include "AccessibleTextBox.h"
#include "platform/MultiLineTextBox.h"
#include "platform/components/DataControl.h"
#include "platform/components/DataGrid.h"
#include "platform/components/TabControl.h"

namespace platform {
namespace {

template <typename Control>
QString captionOf(const QWidget &widget)
{
    return static_cast<const Control &>(widget).caption();
}

template <typename Control>
bool isClass(const QString &className)
{
    return className == QLatin1StringView(Control::staticMetaObject.className());
}

// Qt asks with the name of every class of the object, most derived first.
// The object is cast only once the name says it is ours: Qt asks about
// every object, the browser engine's half-built ones included.
QAccessibleInterface *platformInterface(const QString &className, QObject *object)
{
    if (isClass<TabControl>(className))
        return new AccessibleTabControl(static_cast<TabControl *>(object));
    if (isClass<MultiLineTextBox>(className))
        return new AccessibleTextBox(static_cast<MultiLineTextBox *>(object));
    if (isClass<DataControl>(className))
        return new AccessibleNamedWidget(static_cast<DataControl *>(object), QAccessible::ToolBar, captionOf<DataControl>);
    if (isClass<DataGrid>(className))
        return new AccessibleNamedWidget(static_cast<DataGrid *>(object), QAccessible::Grouping, captionOf<DataGrid>);
    if (isClass<TabControlPage>(className))
        return new AccessibleTabPage(static_cast<TabControlPage *>(object));
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    // Installing a factory twice is harmless: Qt keeps it once.
    QAccessible::installFactory(platformInterface);
}

} // namespace platform
