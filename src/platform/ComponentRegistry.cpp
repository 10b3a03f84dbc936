#include "ComponentRegistry.h"

#include "InternetTransfer.h"
#include "WebBrowser.h"

#include <QWidget>

#include <algorithm>

namespace platform {

ComponentRegistry ComponentRegistry::standard()
{
    ComponentRegistry registry;
    registry.add(QString::fromLatin1(InternetTransfer::kClassId), [](QWidget *parent) -> Result<QObject *> {
        Result<InternetTransfer *> transfer = InternetTransfer::create(parent);
        if (!transfer)
            return Failure{transfer.description()};
        return static_cast<QObject *>(transfer.value());
    });
    registry.add(QString::fromLatin1(WebBrowser::kClassId), [](QWidget *parent) -> Result<QObject *> {
        Result<WebBrowser *> browser = WebBrowser::create(parent);
        if (!browser)
            return Failure{browser.description()};
        return static_cast<QObject *>(browser.value());
    });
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
