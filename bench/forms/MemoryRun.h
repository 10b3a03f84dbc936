#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace bench {

// Child mode: in a fresh process, shows the side's frame ("program" or
// "bare"), then opens the screen once and prints "resident-delta <KiB>",
// the growth of the resident set over the opening, and "anonymous-delta
// <KiB>", the growth of its private part (without the pages of libraries
// and other files it touched for the first time). The screen is the
// generated one, or the product screen named, which the program opens from
// its Forms entry. Gives the exit code.
int printOpeningMemory(const QString &side, const QString &productScreen = {}, int formsEntry = 0);

// The growth over one opening, in KiB.
struct OpeningMemory {
    double resident = 0;
    double anonymous = 0;
};

// Parent side: runs this program in child mode with the arguments (the side,
// then the product screen and its Forms entry, if any); what it printed, or
// nothing (the reason is printed on standard error).
std::optional<OpeningMemory> runOpeningMemory(const QStringList &sideAndScreen);

} // namespace bench
