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

// Qt asks with the name of every class of the object, most derived first.
QAccessibleInterface *platformInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1StringView(TabControl::staticMetaObject.className()))
        return new AccessibleTabControl(static_cast<TabControl *>(widget));
    if (className == QLatin1StringView(MultiLineTextBox::staticMetaObject.className()))
        return new AccessibleTextBox(static_cast<MultiLineTextBox *>(widget));
    if (className == QLatin1StringView(DataControl::staticMetaObject.className()))
        return new AccessibleNamedWidget(widget, QAccessible::ToolBar, captionOf<DataControl>);
    if (className == QLatin1StringView(DataGrid::staticMetaObject.className()))
        return new AccessibleNamedWidget(widget, QAccessible::Grouping, captionOf<DataGrid>);
    if (className == QLatin1StringView(TabControlPage::staticMetaObject.className()))
        return new AccessibleTabPage(widget);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    // Installing a factory twice is harmless: Qt keeps it once.
    QAccessible::installFactory(platformInterface);
}

} // namespace platform
