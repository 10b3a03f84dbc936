#pragma once

#include "FleetSummary.h"

#include <QByteArray>

namespace report {

// The fleet summary for CI servers: one <testsuite> per host, one
// <testcase> per check; a failure's text holds its fix.
QByteArray writeSummaryJunit(const FleetSummary &fleet);

} // namespace report
