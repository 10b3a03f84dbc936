#include "PluginLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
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

Result<QObject *> loadProgramPlugin(const QString &name)
{
    const QString fileName = pluginFileName(name);
    QString path;
    for (const QString &directory : pluginDirectories()) {
        const QFileInfo candidate(QDir(directory), fileName);
        if (candidate.exists()) {
            path = candidate.absoluteFilePath();
            break;
        }
    }
    if (path.isEmpty()) {
        return Failure{QStringLiteral("The plugin %1 is not installed (looked in %2).")
                           .arg(fileName, pluginDirectories().join(QStringLiteral(", ")))};
    }

    // QPluginLoader keeps one root object per library file for the whole run.
    QPluginLoader loader(path);
    if (QObject *root = loader.instance())
        return root;
    return Failure{QStringLiteral("The plugin %1 cannot be loaded: %2").arg(fileName, loader.errorString())};
}

} // namespace platform
