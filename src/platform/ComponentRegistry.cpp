#include "ComponentRegistry.h"

#include "InternetTransfer.h"
#include "WebBrowser.h"
#include "components/CommonDialog.h"
#include "components/DataControl.h"
#include "components/DataGrid.h"
#include "components/DatePicker.h"
#include "components/FlexGrid.h"
#include "components/ImageList.h"
#include "components/ListView.h"
#include "components/MonthView.h"
#include "components/ProgressBar.h"
#include "components/RichTextBox.h"
#include "components/SerialPort.h"
#include "components/Socket.h"
#include "components/TabControl.h"
#include "components/TabStrip.h"
#include "components/TreeView.h"
#include "components/UpDown.h"

#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

// A component that is always there.
template <typename Component>
Result<QObject *> construct(QWidget *parent)
{
    return static_cast<QObject *>(new Component(parent));
}

// A component that needs a plugin, and so may fail.
template <typename Component>
Result<QObject *> load(QWidget *parent)
{
    Result<Component *> created = Component::create(parent);
    if (!created)
        return Failure{created.description()};
    return static_cast<QObject *>(created.value());
}

struct StandardClass {
    const char *classId;
    Result<QObject *> (*factory)(QWidget *parent);
};

constexpr StandardClass kStandardClasses[] = {
    {CommonDialog::kClassId, &construct<CommonDialog>},
    {DataControl::kClassId, &construct<DataControl>},
    {DataGrid::kClassId, &construct<DataGrid>},
    {DatePicker::kClassId, &construct<DatePicker>},
    {FlexGrid::kClassId, &construct<FlexGrid>},
    {ImageList::kClassId, &construct<ImageList>},
    {InternetTransfer::kClassId, &load<InternetTransfer>},
    {ListView::kClassId, &construct<ListView>},
    {MonthView::kClassId, &construct<MonthView>},
    {ProgressBar::kClassId, &construct<ProgressBar>},
    {RichTextBox::kClassId, &construct<RichTextBox>},
    {SerialPort::kClassId, &load<SerialPort>},
    {Socket::kClassId, &construct<Socket>},
    {TabControl::kClassId, &construct<TabControl>},
    {TabStrip::kClassId, &construct<TabStrip>},
    {TreeView::kClassId, &construct<TreeView>},
    {UpDown::kClassId, &construct<UpDown>},
    {WebBrowser::kClassId, &load<WebBrowser>},
};

} // namespace

ComponentRegistry ComponentRegistry::standard()
{
    ComponentRegistry registry;
    for (const StandardClass &standardClass : kStandardClasses)
        registry.add(QString::fromLatin1(standardClass.classId), standardClass.factory);
    return registry;
}

void ComponentRegistry::add(const QString &classId, Factory factory)
{
    m_factories.insert(classId, std::move(factory));
}

void ComponentRegistry::remove(const QString &classId)
{
    m_factories.remove(classId);
}

bool ComponentRegistry::contains(const QString &classId) const
{
    return m_factories.contains(classId);
}

QStringList ComponentRegistry::availableClasses() const
{
    QStringList classes = m_factories.keys();
    std::sort(classes.begin(), classes.end());
    return classes;
}

Status ComponentRegistry::check(const QString &classId) const
{
    if (contains(classId))
        return {};
    return Failure{QStringLiteral("Component class '%1' cannot be created: it is not registered on this workstation.")
                       .arg(classId)};
}

Result<QObject *> ComponentRegistry::create(const QString &classId, QWidget *parent) const
{
    const auto factory = m_factories.constFind(classId);
    if (factory == m_factories.constEnd())
        return Failure{check(classId).description()};
    Result<QObject *> created = (*factory)(parent);
    if (!created) {
        return Failure{QStringLiteral("Component class '%1' cannot be created: %2")
                           .arg(classId, created.description())};
    }
    return created;
}

} // namespace platform
