#pragma once

#include "HostReport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace report {

// A file given that holds no report the summary can use, and why.
struct SkippedFile {
    QByteArray fileName;
    QString reason;
};

// A host's older report, left out for a newer one of the same host.
struct SetAsideReport {
    QString host;
    QByteArray fileName;     // left out
    QByteArray keptFileName; // the newer report
    QDateTime started;       // of the one left out
    QDateTime keptStarted;
};

// The hosts on which a check failed (or warned) and were told the same fix.
struct FixGroup {
    QString fix;
    QStringList hosts; // by name
};

// A check that failed, or warned, on some hosts: those hosts, grouped by fix.
struct CheckTrouble {
    QString id;
    QString group;
    QString name; // empty where the hosts name different things (their own addresses)
    Outcome outcome = Outcome::Failed;
    int hostCount = 0;
    QList<FixGroup> fixes; // the fix given to most hosts first
};

// One column of the hosts-by-checks grid.
struct CheckColumn {
    QString id;
    QString group;
    QString name; // empty where the hosts name different things
};

// The fleet: the newest report of every host, and what went wrong where.
struct FleetSummary {
    QList<HostReport> hosts; // one per host, by name
    QList<SkippedFile> skipped;
    QList<SetAsideReport> setAside;
    QList<CheckTrouble> failures; // the checks that fail on most hosts first
    QList<CheckTrouble> warnings; // likewise
    QList<CheckColumn> columns;   // those that fail or warn on most hosts first, then in the order they ran
    // grid[host][column]: the host's outcome, or none where it did not have the check.
    QList<QList<std::optional<Outcome>>> grid;

    int passedHosts() const;
    // 0 when every file was read and every host passed, otherwise 1.
    int exitStatus() const;
};

// A title for a check: "Get URL: http://127.0.0.1/", or "Get URL (url)"
// where the hosts checked different things under the one id.
QString checkTitle(const QString &id, const QString &group, const QString &name);

// The reports in the order the files were given (a later duplicate of a
// host with the same time loses to the earlier one).
FleetSummary summarizeFleet(QList<HostReport> reports, QList<SkippedFile> skipped);

} // namespace report
