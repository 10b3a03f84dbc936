#pragma once

#include <QString>

#include <optional>

namespace bench {

// Child mode: in a fresh process, shows the side's frame ("program" or
// "bare"), then opens the screen once and prints "resident-delta <KiB>",
// the growth of the resident set over the opening. Gives the exit code.
int printOpeningMemory(const QString &side);

// Parent side: runs this program in child mode for the side; the KiB it
// printed, or nothing (the reason is printed on standard error).
std::optional<double> runOpeningMemory(const QString &side);

} // namespace bench
