#pragma once

#include "FleetSummary.h"

#include <QByteArray>

namespace report {

// The fleet summary as one page that stands alone: inline style, no script,
// nothing fetched from elsewhere, so that it can be mailed or opened from
// disk. The hosts-by-checks grid shows a mark and colour in every cell; the
// marks alone still tell the outcomes apart when printed in black and white.
QByteArray writeSummaryHtml(const FleetSummary &fleet);

} // namespace report
