#pragma once

#include <QString>

#include <optional>

namespace bench {

// Milliseconds that "curl -s -o /dev/null <address>" takes as a whole
// process, or nothing when the command is missing or fails.
std::optional<double> timeCurlCommand(const QString &address);

} // namespace bench
