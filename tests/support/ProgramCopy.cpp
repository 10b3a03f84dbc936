/*
 * Builds a temporary tree with the program in usr/bin and a plugin folder placed by the layout. It
 * checks that each left-out plugin was built before copying the rest. On any failure the
 * constructor sets m_error and returns, and the program path stays empty.
 */
#include "ProgramCopy.h"

#include "platform/PluginLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

namespace {

// BuildTree gives usr/plugins, one level above bin once cleanPath resolves the "..".
QString copiedPluginDirectory(const QDir &bin, ProgramCopy::Layout layout)
{
    switch (layout) {
    case ProgramCopy::Layout::BesideProgram: return bin.filePath(QStringLiteral("plugins"));
    case ProgramCopy::Layout::Installed: return QDir::cleanPath(bin.filePath(platform::installedPluginDirectory()));
    case ProgramCopy::Layout::BuildTree: break;
    }
    return QDir::cleanPath(bin.filePath(QStringLiteral("../plugins")));
}

} // namespace

ProgramCopy::ProgramCopy(const QString &program, const QString &pluginDirectory, const QStringList &leftOut,
                         Layout layout)
{
    // Laid out as under an installation prefix: usr/bin/verify.
    const QDir bin(m_root.path() + QStringLiteral("/usr/bin"));
    const QString copiedPlugins = copiedPluginDirectory(bin, layout);
    if (!m_root.isValid() || !bin.mkpath(QStringLiteral(".")) || !QDir().mkpath(copiedPlugins)) {
        m_error = QStringLiteral("cannot make a temporary folder");
        return;
    }
    const QString copy = bin.filePath(QFileInfo(program).fileName());
    if (!QFile::copy(program, copy)) {
        m_error = QStringLiteral("cannot copy ") + program;
        return;
    }
    const QDir plugins(pluginDirectory);
    for (const QString &plugin : leftOut) {
        // A plugin that was never built would be absent from the copy either way, so leaving it
        // out would prove nothing.
        if (!plugins.exists(plugin + QStringLiteral(".so"))) {
            m_error = plugin + QStringLiteral(" is not built: present and absent would be the same");
            return;
        }
    }
    for (const QFileInfo &plugin : plugins.entryInfoList({QStringLiteral("*.so")}, QDir::Files)) {
        // Names are matched without their suffix: "libfoo.so" is matched by "libfoo".
        if (leftOut.contains(plugin.completeBaseName()))
            continue;
        if (!QFile::copy(plugin.absoluteFilePath(), copiedPlugins + QLatin1Char('/') + plugin.fileName())) {
            m_error = QStringLiteral("cannot copy ") + plugin.absoluteFilePath();
            return;
        }
    }
    // Set last, so program() is empty after any earlier failure.
    m_program = copy;
}

QStringList ProgramCopy::pluginDirectories() const
{
    return platform::pluginDirectoriesOf(QFileInfo(m_program).absolutePath());
}

} // namespace testsupport
