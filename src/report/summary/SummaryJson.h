#pragma once

#include "FleetSummary.h"

#include <QByteArray>

namespace report {

// The fleet summary for programs: schema "lt.korvel.verify.summary/1"
// (docs/summary-json.md).
QByteArray writeSummaryJson(const FleetSummary &fleet);

} // namespace report
