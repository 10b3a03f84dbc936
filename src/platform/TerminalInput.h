#pragma once

#include <QByteArray>

#include <cstdio>
#include <optional>

namespace platform {

// Whether the stream goes to a terminal (someone watching), not a file or a pipe.
bool isTerminal(std::FILE *stream);

// A line typed at the terminal on standard input without showing it, after
// a prompt on standard error: the bytes up to and with the line end, at most
// maxBytes of them (without a line end when the input ended or the line is
// longer; the rest of the line is read and dropped). Nothing when standard
// input is not a terminal (a pipe or a file), which the caller then reads as
// it is. The terminal shows typing again on every way out: also when an
// interrupt (Ctrl-C), a hang-up or a termination ends the program at the
// prompt, which then ends by that signal as it would have.
std::optional<QByteArray> readHiddenLineFromTerminal(const char *prompt, qsizetype maxBytes);

} // namespace platform
