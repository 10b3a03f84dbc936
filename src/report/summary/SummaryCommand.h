#pragma once

#include "report/ReportOptions.h"

#include <QByteArray>
#include <QList>

namespace report {

// verify --summarize FILE...: reads the reports (the JSON format, any
// number), keeps the newest of each host, and writes the fleet summary to
// standard output or, replacing it whole, to outputFile. A file that is not
// a report, or of a newer schema, is named on standard error and skipped.
// The file names are the bytes as the user gave them. Returns the exit
// status: 0 every file read and every host passed, 1 a file skipped or a
// host not passed, 2 the output cannot be written.
int runSummaryCommand(const SummaryOptions &options, const QList<QByteArray> &fileNames,
                      const QByteArray &outputFile);

} // namespace report
