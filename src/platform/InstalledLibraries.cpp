#include "InstalledLibraries.h"

#include "OdbcDriverManager.h"
#include "PluginLoader.h"

namespace platform {
namespace {

Result<QList<LibraryVersion>> versionsOfPlugin(const char *plugin)
{
    Result<LibraryVersions *> versions = loadProgramInterface<LibraryVersions>(plugin, "able to name its libraries");
    if (!versions)
        return Failure{versions.description()};
    return versions.value()->libraryVersions();
}

} // namespace

Result<QList<LibraryVersion>> httpClientLibraries()
{
    return versionsOfPlugin("verify_curl");
}

Result<QList<LibraryVersion>> odbcDriverManagerLibraries()
{
    return versionsOfPlugin("verify_odbc");
}

Result<QList<LibraryVersion>> browserEngineLibraries()
{
    // Loading the plugin does not start the engine: only a first view does.
    return versionsOfPlugin("verify_webengine");
}

Result<QString> registeredOdbcDriver(const QString &driverName)
{
    Result<OdbcDriverManager *> manager = loadProgramInterface<OdbcDriverManager>("verify_odbc", "an ODBC driver manager");
    if (!manager)
        return Failure{manager.description()};
    return manager.value()->driverLibrary(driverName);
}

} // namespace platform
