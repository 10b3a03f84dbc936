#pragma once

#include "Result.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QObject;

namespace platform {

// The program's own plugins: the parts that a workstation may lack, loaded
// the first time they are needed, so that the program starts without them.
// They are looked for where an installation puts them (the program's own
// folder under lib/), then in "plugins" beside the program (a copy), then in
// "plugins" one folder up (the build tree); the first that holds the file wins.
QStringList pluginDirectories();
// The same folders for a program in the given folder.
QStringList pluginDirectoriesOf(const QString &programDirectory);
// Where an installation puts the plugins, relative to the program's folder
// (bin/ to lib/verify/plugins: "../lib/verify/plugins").
QString installedPluginDirectory();

// Tests point the loader at a folder of their own; an empty list restores the default.
void setPluginDirectories(const QStringList &directories);

// The plugin's file in the first folder that holds it, or a failure that
// says where it was looked for.
Result<QString> findProgramPlugin(const QString &name);

// The plugin's root object, loaded once; or a failure that names the plugin
// and what is missing.
Result<QObject *> loadProgramPlugin(const QString &name);

// The plugin's root object as the interface it must offer (what it is, in a
// few words, for the failure when it offers another).
template <typename Interface>
Result<Interface *> loadProgramInterface(const char *name, const char *whatItMustBe)
{
    const QString plugin = QString::fromLatin1(name);
    Result<QObject *> root = loadProgramPlugin(plugin);
    if (!root)
        return Failure{root.description()};
    if (auto *offered = qobject_cast<Interface *>(root.value()))
        return offered;
    return Failure{QStringLiteral("The plugin %1 is not %2.").arg(plugin, QString::fromLatin1(whatItMustBe))};
}

// Whether the plugin is installed and says, in its metadata, that it offers
// the interface, read from its file without loading it or the libraries it
// needs: for a component that loads its plugin only when first used.
Status inspectProgramPlugin(const QString &name, const char *interfaceId, const char *whatItMustBe);

template <typename Interface>
Status inspectProgramInterface(const char *name, const char *whatItMustBe)
{
    return inspectProgramPlugin(QString::fromLatin1(name), qobject_interface_iid<Interface *>(), whatItMustBe);
}

} // namespace platform
