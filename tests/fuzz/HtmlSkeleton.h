#pragma once

// What the fuzz targets need to tell markup from text in the fleet summary's
// page.

#include "report/summary/FleetSummary.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace fuzzhtml {

// The page's markup without its texts: each tag's name and the names of its
// attributes, in order ("td class title"). Nothing where a '<' starts no tag
// or a tag does not end, which is a fault of its own.
std::optional<QStringList> skeleton(const QString &page);

// The fleet with every text that came from a report replaced by "x", an
// empty one left empty (the writers say "none given" for those): its page
// has the markup the writer means, whatever the reports held.
report::FleetSummary withPlainTexts(report::FleetSummary fleet);

// A text as it must stand in the page's text and its quoted attributes.
QString escaped(QString text);

} // namespace fuzzhtml
