#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace bench {

// Milliseconds from spawning a command to its exit, with nothing on its
// input and its output thrown away; nothing when it is missing, fails or
// takes over a minute.
std::optional<double> timeCommand(const QString &program, const QStringList &arguments);

} // namespace bench
