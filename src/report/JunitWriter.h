#pragma once

#include <QByteArray>

namespace report {

struct Report;

// The report as JUnit XML for CI systems: one test suite per group of
// checks, one test case per check; a failed check carries <failure>, a
// skipped one <skipped>; information rows pass and carry their text.
QByteArray writeJunit(const Report &report);

} // namespace report
