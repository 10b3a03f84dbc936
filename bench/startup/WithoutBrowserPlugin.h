#pragma once

#include <QString>
#include <QTemporaryDir>

namespace bench {

// A copy of a start program in a folder of its own, beside a plugins folder
// that holds every program plugin but the browser engine: the same start on
// a workstation without the browser.
class WithoutBrowserPlugin {
public:
    WithoutBrowserPlugin(const QString &program, const QString &pluginDirectory);

    // Empty when the copy could not be made; error() then says why.
    QString program() const { return m_program; }
    QString error() const { return m_error; }

private:
    QTemporaryDir m_root;
    QString m_program;
    QString m_error;
};

} // namespace bench
