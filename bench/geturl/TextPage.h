#pragma once

#include <QByteArray>

namespace bench {

// A plain ASCII text of exactly the given size: numbered lines of prose of
// varying length, each ended by a line feed.
QByteArray makeTextPage(qsizetype bytes);

} // namespace bench
