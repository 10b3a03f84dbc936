#pragma once

#include "LibraryVersions.h"
#include "Result.h"

#include <QString>

namespace platform {

// The libraries behind the plugins, as this workstation has them. Each
// loads its plugin (never the engine itself) and fails, naming what is
// missing, where the plugin cannot be loaded.
Result<QList<LibraryVersion>> httpClientLibraries();
Result<QList<LibraryVersion>> odbcDriverManagerLibraries();
Result<QList<LibraryVersion>> browserEngineLibraries();

// The library that the driver manager registers under the driver name;
// empty when none is registered.
Result<QString> registeredOdbcDriver(const QString &driverName);

} // namespace platform
