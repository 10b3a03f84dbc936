#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace bench {

// Writes a fleet's reports into the folder, in the program's own JSON (the
// report's writer): one a host, rowsPerReport rows each, mostly passing,
// with failures and warnings spread over the hosts and their fixes, and a
// few hosts reported twice. Returns the files' names; empty on a failure.
QList<QByteArray> writeFleetReports(const QString &folder, int reports, int rowsPerReport);

} // namespace bench
