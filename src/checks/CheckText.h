#pragma once

#include <QString>

namespace checks {

// The input without leading and trailing U+0020; tabs and other white space stay.
QString trimSpaces(const QString &text);

// True when the text holds "http://" or "https://" anywhere, letters compared
// without regard to case. Nothing else about the address is examined.
bool passesSchemeTest(const QString &text);

} // namespace checks
