#include "WithoutBrowserPlugin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bench {
namespace {

constexpr char kBrowserPlugin[] = "verify_webengine";

} // namespace

WithoutBrowserPlugin::WithoutBrowserPlugin(const QString &program, const QString &pluginDirectory)
{
    // The program looks for plugins/ beside it and one folder up.
    const QDir root(m_root.path());
    if (!m_root.isValid() || !root.mkpath(QStringLiteral("bin")) || !root.mkpath(QStringLiteral("plugins"))) {
        m_error = QStringLiteral("cannot make a temporary folder");
        return;
    }
    const QString copy = root.filePath(QStringLiteral("bin/") + QFileInfo(program).fileName());
    if (!QFile::copy(program, copy)) {
        m_error = QStringLiteral("cannot copy ") + program;
        return;
    }
    const QDir plugins(pluginDirectory);
    for (const QFileInfo &plugin : plugins.entryInfoList({QStringLiteral("*.so")}, QDir::Files)) {
        if (plugin.completeBaseName() == QLatin1StringView(kBrowserPlugin))
            continue;
        if (!QFile::copy(plugin.absoluteFilePath(), root.filePath(QStringLiteral("plugins/") + plugin.fileName()))) {
            m_error = QStringLiteral("cannot copy ") + plugin.absoluteFilePath();
            return;
        }
    }
    if (!plugins.exists(QString::fromLatin1(kBrowserPlugin) + QStringLiteral(".so"))) {
        m_error = QStringLiteral("the browser plugin is not built in ") + pluginDirectory
            + QStringLiteral(": present and absent would be the same start");
        return;
    }
    m_program = copy;
}

} // namespace bench
