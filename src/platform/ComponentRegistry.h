#pragma once

#include "Result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace platform {

// The component classes this workstation can create, by class identifier.
// A class that is missing, or whose factory fails, gives a failure whose
// description names the class and the cause.
class ComponentRegistry {
public:
    // Creates the component as a child of parent (a widget for visible
    // components, a plain object for those invisible at run time).
    using Factory = std::function<Result<QObject *>(QWidget *parent)>;

    // Every component class that this build provides.
    static ComponentRegistry standard();

    void add(const QString &classId, Factory factory);
    void remove(const QString &classId);

    bool contains(const QString &classId) const;
    // Whether the class is there, failing with the description that create() would give.
    Status check(const QString &classId) const;
    QStringList availableClasses() const;

    Result<QObject *> create(const QString &classId, QWidget *parent) const;

private:
    QHash<QString, Factory> m_factories;
};

} // namespace platform
