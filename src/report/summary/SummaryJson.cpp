/*
 * Converts a FleetSummary into an indented JSON document. writeSummaryJson assembles the top-level
 * counts, skipped files, older reports, failures, warnings, check columns and one object per host.
 * troublesJson and hostJson build the repeated shapes. Unlike the HTML and JUnit writers, it does
 * not pass texts through xmlText; QJsonDocument does its own string escaping.
 */
#include "SummaryJson.h"

#include "SummaryText.h"
#include "application/Application.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace report {
namespace {

// The outcome is not written; the key the array lands under, failures or warnings, tells them
// apart. Fix groups keep the summary's order.
QJsonArray troublesJson(const QList<CheckTrouble> &troubles)
{
    QJsonArray array;
    for (const CheckTrouble &trouble : troubles) {
        QJsonArray fixes;
        for (const FixGroup &group : trouble.fixes)
            fixes.append(QJsonObject{{QStringLiteral("fix"), group.fix},
                                     {QStringLiteral("hosts"), QJsonArray::fromStringList(group.hosts)}});
        array.append(QJsonObject{{QStringLiteral("id"), trouble.id},
                                 {QStringLiteral("group"), trouble.group},
                                 {QStringLiteral("name"), trouble.name},
                                 {QStringLiteral("hostCount"), trouble.hostCount},
                                 {QStringLiteral("fixes"), fixes}});
    }
    return array;
}

QJsonObject hostJson(const HostReport &host)
{
    // Maps each id to its outcome name, and insert replaces an existing key, so a host with a
    // repeated id keeps only its last row's outcome.
    QJsonObject checks;
    for (const HostCheck &check : host.checks)
        checks.insert(check.id, outcomeName(check.outcome));
    return QJsonObject{
        {QStringLiteral("host"), host.host},
        {QStringLiteral("file"), fileNameText(host.fileName)},
        {QStringLiteral("started"), isoTime(host.started)},
        {QStringLiteral("version"), host.programVersion},
        {QStringLiteral("seconds"), host.seconds},
        {QStringLiteral("passed"), host.passed},
        {QStringLiteral("strict"), host.strict},
        {QStringLiteral("summary"),
         QJsonObject{{QStringLiteral("passed"), host.count(Outcome::Passed)},
                     {QStringLiteral("warning"), host.count(Outcome::Warning)},
                     {QStringLiteral("failed"), host.count(Outcome::Failed)},
                     {QStringLiteral("skipped"), host.count(Outcome::Skipped)},
                     {QStringLiteral("info"), host.count(Outcome::Info)}}},
        {QStringLiteral("checks"), checks},
    };
}

} // namespace

QByteArray writeSummaryJson(const FleetSummary &fleet)
{
    QJsonArray skipped;
    for (const SkippedFile &file : fleet.skipped)
        skipped.append(QJsonObject{{QStringLiteral("file"), fileNameText(file.fileName)},
                                   {QStringLiteral("reason"), file.reason}});
    QJsonArray olderReports;
    for (const SetAsideReport &older : fleet.setAside)
        olderReports.append(QJsonObject{{QStringLiteral("host"), older.host},
                                    {QStringLiteral("file"), fileNameText(older.fileName)},
                                    {QStringLiteral("started"), isoTime(older.started)},
                                    {QStringLiteral("keptFile"), fileNameText(older.keptFileName)},
                                    {QStringLiteral("keptStarted"), isoTime(older.keptStarted)}});
    QJsonArray checks;
    for (const CheckColumn &column : fleet.columns)
        checks.append(QJsonObject{{QStringLiteral("id"), column.id},
                                  {QStringLiteral("group"), column.group},
                                  {QStringLiteral("name"), column.name}});
    QJsonArray hosts;
    for (const HostReport &host : fleet.hosts)
        hosts.append(hostJson(host));
    const int passed = fleet.passedHosts();
    const QJsonObject document{
        {QStringLiteral("schema"), QStringLiteral("lt.korvel.verify.summary/1")},
        {QStringLiteral("program"), QJsonObject{{QStringLiteral("name"), QStringLiteral("verify")},
                                                {QStringLiteral("version"), application::programVersion()}}},
        {QStringLiteral("passed"), fleet.exitStatus() == 0},
        {QStringLiteral("exitStatus"), fleet.exitStatus()},
        {QStringLiteral("summary"), QJsonObject{{QStringLiteral("hosts"), int(fleet.hosts.size())},
                                                {QStringLiteral("passed"), passed},
                                                {QStringLiteral("notPassed"), int(fleet.hosts.size()) - passed},
                                                {QStringLiteral("skippedFiles"), int(fleet.skipped.size())},
                                                {QStringLiteral("olderReports"), int(fleet.setAside.size())}}},
        {QStringLiteral("skippedFiles"), skipped},
        {QStringLiteral("olderReports"), olderReports},
        {QStringLiteral("failures"), troublesJson(fleet.failures)},
        {QStringLiteral("warnings"), troublesJson(fleet.warnings)},
        {QStringLiteral("checks"), checks},
        {QStringLiteral("hosts"), hosts},
    };
    // QJsonObject keeps its keys sorted, so the output's key order is alphabetical, not the order
    // written above.
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

} // namespace report
