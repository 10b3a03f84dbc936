#include "FleetReports.h"

#include "report/JsonWriter.h"
#include "report/Report.h"

#include <QDir>
#include <QFile>

namespace bench {
namespace {

using report::CheckResult;
using report::Outcome;

// A reproducible spread: the same fleet every run.
unsigned mixed(unsigned host, unsigned row)
{
    unsigned value = host * 2654435761U ^ (row + 1) * 40503U;
    value ^= value >> 13;
    return value * 2246822519U;
}

CheckResult rowOf(int hostIndex, int row)
{
    const unsigned roll = mixed(unsigned(hostIndex), unsigned(row)) % 100;
    CheckResult result;
    if (row >= 34) { // the last rows describe the workstation
        result.id = QStringLiteral("environment/part%1").arg(row);
        result.group = QStringLiteral("Environment");
        result.name = QStringLiteral("library %1").arg(row);
        result.message = QStringLiteral("version 3.%1.%2").arg(row).arg(roll % 4);
        result.outcome = Outcome::Info;
        return result;
    }
    result.id = row == 0 ? QStringLiteral("url") : QStringLiteral("component/Class%1").arg(row);
    result.group = row == 0 ? QStringLiteral("Get URL") : QStringLiteral("Components");
    result.name = row == 0 ? QStringLiteral("http://korvel.intranet:8080/") : QStringLiteral("Class%1").arg(row);
    result.seconds = 0.001 * (roll + 1);
    result.outcome = Outcome::Passed;
    result.message = QStringLiteral("Created");
    // Some checks fail often, most hardly ever; warnings are rarer.
    const unsigned failurePercent = row % 7 == 0 ? 12 : 1;
    if (roll < failurePercent) {
        result.outcome = Outcome::Failed;
        result.message = QStringLiteral("could not connect to korvel.intranet port 8080: connection refused");
        result.fix = QStringLiteral("Start the web server on korvel.intranet port 8080 (fix %1).").arg(roll % 3);
        result.details.append({QStringLiteral("status"), 0});
    } else if (roll >= 97) {
        result.outcome = Outcome::Warning;
        result.message = QStringLiteral("HTTP 404: the server answered with an error page");
        result.fix = QStringLiteral("Correct the address: the server has no such page.");
        result.details.append({QStringLiteral("status"), 404});
    }
    return result;
}

} // namespace

QList<QByteArray> writeFleetReports(const QString &folder, int reports, int rowsPerReport)
{
    QList<QByteArray> names;
    const QDateTime start = QDateTime(QDate(2026, 12, 13), QTime(6, 0), Qt::UTC);
    for (int i = 0; i < reports; ++i) {
        // Every 50th file is a second, earlier report of a host.
        const int hostIndex = i % 50 == 49 ? i - 1 : i;
        report::Report report;
        report.programVersion = QStringLiteral("1.3.0");
        report.host = QStringLiteral("ws%1.korvel.intranet").arg(hostIndex, 4, 10, QLatin1Char('0'));
        report.started = start.addSecs(hostIndex == i ? i : i - 86400);
        report.seconds = 0.5 + 0.001 * i;
        for (int row = 0; row < rowsPerReport; ++row)
            report.results.append(rowOf(hostIndex, row));
        const QString name = QDir(folder).filePath(QStringLiteral("report-%1.json").arg(i, 4, 10, QLatin1Char('0')));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(report::writeJson(report)) < 0)
            return {};
        names.append(QFile::encodeName(name));
    }
    return names;
}

} // namespace bench
