#include "FleetSummary.h"

#include <QHash>

#include <algorithm>

namespace report {
namespace {

// The newest report of every host, by host name.
QList<HostReport> newestOfEachHost(QList<HostReport> reports, QList<SetAsideReport> &setAside)
{
    QList<HostReport> kept;
    QHash<QString, qsizetype> indexOfHost;
    for (HostReport &report : reports) {
        const auto known = indexOfHost.constFind(report.host);
        if (known == indexOfHost.cend()) {
            indexOfHost.insert(report.host, kept.size());
            kept.append(std::move(report));
            continue;
        }
        HostReport &earlier = kept[*known];
        const bool newer = report.started > earlier.started;
        const HostReport &older = newer ? earlier : report;
        const HostReport &newest = newer ? report : earlier;
        setAside.append({report.host, older.fileName, newest.fileName, older.started, newest.started});
        if (newer)
            earlier = std::move(report);
    }
    std::sort(kept.begin(), kept.end(),
              [](const HostReport &a, const HostReport &b) { return a.host < b.host; });
    return kept;
}

// What is known of one check id across the fleet.
struct CheckTally {
    CheckColumn column;
    bool sameName = true;
    int failed = 0;
    int warned = 0;
};

QList<FixGroup> groupedByFix(const QList<HostReport> &hosts, const QString &id, Outcome outcome)
{
    QList<FixGroup> groups;
    for (const HostReport &host : hosts) {
        for (const HostCheck &check : host.checks) {
            if (check.id != id || check.outcome != outcome)
                continue;
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const FixGroup &g) { return g.fix == check.fix; });
            if (group == groups.end())
                groups.append({check.fix, {host.host}});
            else
                group->hosts.append(host.host);
        }
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const FixGroup &a, const FixGroup &b) { return a.hosts.size() > b.hosts.size(); });
    return groups;
}

QList<CheckTrouble> troubles(const QList<CheckTally> &tallies, const QList<HostReport> &hosts, Outcome outcome)
{
    QList<CheckTrouble> found;
    for (const CheckTally &tally : tallies) {
        const int count = outcome == Outcome::Failed ? tally.failed : tally.warned;
        if (count > 0)
            found.append({tally.column.id, tally.column.group, tally.column.name, outcome, count,
                          groupedByFix(hosts, tally.column.id, outcome)});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CheckTrouble &a, const CheckTrouble &b) { return a.hostCount > b.hostCount; });
    return found;
}

} // namespace

int FleetSummary::passedHosts() const
{
    return int(std::count_if(hosts.begin(), hosts.end(), [](const HostReport &host) { return host.passed; }));
}

int FleetSummary::exitStatus() const
{
    return skipped.isEmpty() && passedHosts() == hosts.size() ? 0 : 1;
}

QString checkTitle(const QString &id, const QString &group, const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("%1 (%2)").arg(group, id);
    return group + QStringLiteral(": ") + name;
}

FleetSummary summarizeFleet(QList<HostReport> reports, QList<SkippedFile> skipped)
{
    FleetSummary fleet;
    fleet.skipped = std::move(skipped);
    fleet.hosts = newestOfEachHost(std::move(reports), fleet.setAside);

    QList<CheckTally> tallies;
    QHash<QString, qsizetype> indexOfCheck;
    for (const HostReport &host : fleet.hosts) {
        for (const HostCheck &check : host.checks) {
            auto known = indexOfCheck.constFind(check.id);
            if (known == indexOfCheck.cend()) {
                known = indexOfCheck.insert(check.id, tallies.size());
                tallies.append({{check.id, check.group, check.name}, true, 0, 0});
            }
            CheckTally &tally = tallies[*known];
            tally.sameName = tally.sameName && tally.column.name == check.name;
            tally.failed += check.outcome == Outcome::Failed ? 1 : 0;
            tally.warned += check.outcome == Outcome::Warning ? 1 : 0;
        }
    }
    for (CheckTally &tally : tallies) {
        if (!tally.sameName)
            tally.column.name.clear();
    }
    fleet.failures = troubles(tallies, fleet.hosts, Outcome::Failed);
    fleet.warnings = troubles(tallies, fleet.hosts, Outcome::Warning);

    std::stable_sort(tallies.begin(), tallies.end(), [](const CheckTally &a, const CheckTally &b) {
        return std::pair(a.failed, a.warned) > std::pair(b.failed, b.warned);
    });
    QHash<QString, qsizetype> columnOfCheck;
    for (const CheckTally &tally : tallies) {
        columnOfCheck.insert(tally.column.id, fleet.columns.size());
        fleet.columns.append(tally.column);
    }
    fleet.grid.reserve(fleet.hosts.size());
    for (const HostReport &host : fleet.hosts) {
        QList<std::optional<Outcome>> row(fleet.columns.size());
        for (const HostCheck &check : host.checks)
            row[columnOfCheck.value(check.id)] = check.outcome;
        fleet.grid.append(std::move(row));
    }
    return fleet;
}

} // namespace report
