#include "ProgramCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

ProgramCopy::ProgramCopy(const QString &program, const QString &pluginDirectory, const QStringList &leftOut)
{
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
    for (const QString &plugin : leftOut) {
        if (!plugins.exists(plugin + QStringLiteral(".so"))) {
            m_error = plugin + QStringLiteral(" is not built: present and absent would be the same");
            return;
        }
    }
    for (const QFileInfo &plugin : plugins.entryInfoList({QStringLiteral("*.so")}, QDir::Files)) {
        if (leftOut.contains(plugin.completeBaseName()))
            continue;
        if (!QFile::copy(plugin.absoluteFilePath(), root.filePath(QStringLiteral("plugins/") + plugin.fileName()))) {
            m_error = QStringLiteral("cannot copy ") + plugin.absoluteFilePath();
            return;
        }
    }
    m_program = copy;
}

QStringList ProgramCopy::pluginDirectories() const
{
    const QDir bin(QFileInfo(m_program).absolutePath());
    return {bin.filePath(QStringLiteral("plugins")), QDir::cleanPath(bin.filePath(QStringLiteral("../plugins")))};
}

} // namespace testsupport
