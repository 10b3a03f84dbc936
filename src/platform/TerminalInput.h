#pragma once

#include <QByteArray>

#include <cstdio>
#include <optional>

namespace platform {

// Whether the stream goes to a terminal (someone watching), not a file or a pipe.
bool isTerminal(std::FILE *stream);

// A line typed at the terminal on standard input without showing it, after
// a prompt on standard error; nothing when standard input is not a terminal
// (a pipe or a file), which the caller then reads as it is.
std::optional<QByteArray> readHiddenLineFromTerminal(const char *prompt);

} // namespace platform
