#pragma once

#include "FleetSummary.h"

#include <QByteArray>

namespace report {

// The fleet summary as plain text for a terminal: what failed where and its
// fix, then what warned, then one line per host.
QByteArray writeSummaryTable(const FleetSummary &fleet);

} // namespace report
