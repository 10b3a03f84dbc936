#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A copy of the program in a folder of its own, beside a plugins folder
// that holds every program plugin but the ones left out: the same program
// on a workstation that lacks those parts.
class ProgramCopy {
public:
    // Where the copy's plugins go: one folder up from the program, as in the
    // build tree; beside it; or where an installation puts them.
    enum class Layout { BuildTree, BesideProgram, Installed };

    ProgramCopy(const QString &program, const QString &pluginDirectory, const QStringList &leftOut,
                Layout layout = Layout::BuildTree);

    // Empty when the copy could not be made; error() then says why.
    QString program() const { return m_program; }
    QString error() const { return m_error; }
    // Where the copy looks for its plugins, in its order.
    QStringList pluginDirectories() const;

private:
    QTemporaryDir m_root;
    QString m_program;
    QString m_error;
};

} // namespace testsupport
