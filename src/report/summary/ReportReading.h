#pragma once

#include "FleetSummary.h"

#include <QByteArray>
#include <QList>

namespace report {

// The reports that could be read, and the files that could not, each in
// the order given.
struct ReportReading {
    QList<HostReport> reports;
    QList<SkippedFile> skipped;
};

// Reads the files on every processor: a fleet's reports come by the
// thousand, and reading JSON is what the summary spends its time on.
ReportReading readReports(const QList<QByteArray> &fileNames);

} // namespace report
