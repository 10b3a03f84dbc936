#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

class QObject;

namespace platform {

// The program's own plugins: the parts that a workstation may lack, loaded
// the first time they are needed, so that the program starts without them.
// They are looked for in "plugins" beside the program, then in "plugins" one
// folder up (the build tree).
QStringList pluginDirectories();

// Tests point the loader at a folder of their own; an empty list restores the default.
void setPluginDirectories(const QStringList &directories);

// The plugin's root object, loaded once; or a failure that names the plugin
// and what is missing.
Result<QObject *> loadProgramPlugin(const QString &name);

} // namespace platform
