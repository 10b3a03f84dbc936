#include "PluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QPluginLoader>

namespace platform {
namespace {

QStringList &overriddenDirectories()
{
    static QStringList directories;
    return directories;
}

QString pluginFileName(const QString &name)
{
#if defined(Q_OS_WIN)
    return name + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    return name + QStringLiteral(".dylib");
#else
    return name + QStringLiteral(".so");
#endif
}

Failure cannotBeLoaded(const QString &name, const QPluginLoader &loader)
{
    return Failure{QStringLiteral("The plugin %1 cannot be loaded: %2").arg(pluginFileName(name), loader.errorString())};
}

} // namespace

QString installedPluginDirectory()
{
    return QStringLiteral(VERIFY_INSTALLED_PLUGIN_DIRECTORY);
}

QStringList pluginDirectoriesOf(const QString &programDirectory)
{
    const QDir program(programDirectory);
    return {QDir::cleanPath(program.filePath(installedPluginDirectory())),
            program.filePath(QStringLiteral("plugins")),
            QDir::cleanPath(program.filePath(QStringLiteral("../plugins")))};
}

QStringList pluginDirectories()
{
    if (!overriddenDirectories().isEmpty())
        return overriddenDirectories();
    return pluginDirectoriesOf(QCoreApplication::applicationDirPath());
}

void setPluginDirectories(const QStringList &directories)
{
    overriddenDirectories() = directories;
}

Result<QString> findProgramPlugin(const QString &name)
{
    const QString fileName = pluginFileName(name);
    for (const QString &directory : pluginDirectories()) {
        const QFileInfo candidate(QDir(directory), fileName);
        if (candidate.exists())
            return candidate.absoluteFilePath();
    }
    return Failure{QStringLiteral("The plugin %1 is not installed (looked in %2).")
                       .arg(fileName, pluginDirectories().join(QStringLiteral(", ")))};
}

Result<QObject *> loadProgramPlugin(const QString &name)
{
    const Result<QString> path = findProgramPlugin(name);
    if (!path)
        return Failure{path.description()};

    // QPluginLoader keeps one root object per library file for the whole run.
    QPluginLoader loader(path.value());
    if (QObject *root = loader.instance())
        return root;
    return cannotBeLoaded(name, loader);
}

Status inspectProgramPlugin(const QString &name, const char *interfaceId, const char *whatItMustBe)
{
    const Result<QString> path = findProgramPlugin(name);
    if (!path)
        return Failure{path.description()};

    // Qt reads a plugin's metadata from the file without loading it.
    QPluginLoader loader(path.value());
    const QJsonObject metaData = loader.metaData();
    if (metaData.isEmpty())
        return cannotBeLoaded(name, loader);
    if (metaData.value(QLatin1StringView("IID")).toString() != QLatin1StringView(interfaceId))
        return Failure{QStringLiteral("The plugin %1 is not %2.").arg(pluginFileName(name), QString::fromLatin1(whatItMustBe))};
    return {};
}

} // namespace platform
