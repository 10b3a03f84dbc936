/*
 * Builds the fleet summary as UTF-8 text: a heading with pass counts, notes on left-out files and
 * reports, a section for each failing check and then each warning check that lists every fix with
 * its hosts, and a column-aligned table with one row per host. writeSummaryTable joins these
 * blocks in that order. Each helper returns a block ending in a newline, and free text goes
 * through oneLineText so that no cell can break a line.
 */
#include "SummaryTable.h"

#include "SummaryText.h"
#include "application/Application.h"
#include "report/ReportText.h"

#include <algorithm>

namespace report {
namespace {

// A list of host names, wrapped to lines of about 100 characters.
QString wrappedHosts(const QStringList &hosts, const QString &indent)
{
    QString text = indent;
    qsizetype lineLength = indent.size();
    for (qsizetype i = 0; i < hosts.size(); ++i) {
        // Every name but the last carries a trailing comma, and the comma counts toward the line's
        // length.
        const QString name = oneLineText(hosts.at(i)) + (i + 1 < hosts.size() ? QStringLiteral(",") : QString());
        // A break comes only once at least one name is on the line, so a name longer than the
        // limit still stands alone, unbroken. Example: with an indent of 4 and the line at 95, the
        // next name "web-7," of 6 gives 95 + 1 + 6 = 102 > 100, so it starts a new indented line.
        if (lineLength > indent.size() && lineLength + 1 + name.size() > 100) {
            text += QLatin1Char('\n') + indent;
            lineLength = indent.size();
        } else if (lineLength > indent.size()) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += name;
        lineLength += name.size();
    }
    return text + QLatin1Char('\n');
}

QString troubleSection(const QList<CheckTrouble> &troubles, const QString &heading, qsizetype hostCount)
{
    QString text;
    for (const CheckTrouble &trouble : troubles) {
        // Reads as, say, "FAILED on 3 of 12 hosts: title". The plural follows the fleet's host
        // count, not the trouble's.
        text += QStringLiteral("%1 on %2 of %3 %4: %5\n")
                    .arg(heading)
                    .arg(trouble.hostCount)
                    .arg(hostCount)
                    .arg(hostCount == 1 ? QStringLiteral("host") : QStringLiteral("hosts"),
                         oneLineText(checkTitle(trouble.id, trouble.group, trouble.name)));
        for (const FixGroup &group : trouble.fixes) {
            text += QStringLiteral("  fix: %1\n").arg(group.fix.isEmpty() ? QStringLiteral("(none given)") : oneLineText(group.fix));
            text += wrappedHosts(group.hosts, QStringLiteral("    "));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// The ids of the host's checks that failed, then of those that warned.
QString troubleIds(const HostReport &host)
{
    QStringList failed;
    QStringList warned;
    for (const HostCheck &check : host.checks) {
        if (check.outcome == Outcome::Failed)
            failed.append(oneLineText(check.id));
        else if (check.outcome == Outcome::Warning)
            warned.append(oneLineText(check.id));
    }
    // Example: failed a and b, warned c gives "a, b; warning: c". With only c warned, the text is
    // "warning: c" with no leading separator.
    QString text = failed.join(QStringLiteral(", "));
    if (!warned.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("warning: ") + warned.join(QStringLiteral(", "));
    return text;
}

QString hostTable(const FleetSummary &fleet)
{
    const QStringList header{QStringLiteral("HOST"),     QStringLiteral("RESULT"),  QStringLiteral("PASSED"),
                             QStringLiteral("WARNINGS"), QStringLiteral("FAILED"),  QStringLiteral("SKIPPED"),
                             QStringLiteral("VERSION"),  QStringLiteral("STARTED (UTC)"), QStringLiteral("TIME")};
    QList<QStringList> rows{header};
    for (const HostReport &host : fleet.hosts) {
        rows.append({oneLineText(host.host), host.passed ? QStringLiteral("passed") : QStringLiteral("NOT passed"),
                     QString::number(host.count(Outcome::Passed)), QString::number(host.count(Outcome::Warning)),
                     QString::number(host.count(Outcome::Failed)), QString::number(host.count(Outcome::Skipped)),
                     oneLineText(host.programVersion), shortTime(host.started),
                     QStringLiteral("%1 s").arg(host.seconds, 0, 'f', 1), troubleIds(host)});
    }
    // The trouble ids get a tenth header only now, after rows has copied the header. So widths
    // below holds nine entries, and the last column is never padded.
    rows.first().append(QStringLiteral("NOT PASSED"));
    QList<qsizetype> widths(header.size(), 0);
    for (const QStringList &row : rows) {
        for (qsizetype column = 0; column < widths.size(); ++column)
            widths[column] = std::min<qsizetype>(std::max(widths.at(column), row.at(column).size()), 40);
    }
    QString text;
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype column = 0; column < row.size(); ++column) {
            // Columns 2 to 5 are the four counts, right-aligned so that their digits line up.
            const bool figure = column >= 2 && column <= 5;
            const QString cell = column < widths.size()
                ? (figure ? row.at(column).rightJustified(widths.at(column)) : row.at(column).leftJustified(widths.at(column)))
                : row.at(column);
            line += cell + QStringLiteral("  ");
        }
        // Drops the two-space gap after the last cell and any trailing padding, so no line ends in
        // spaces.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text;
}

} // namespace

QByteArray writeSummaryTable(const FleetSummary &fleet)
{
    const qsizetype hostCount = fleet.hosts.size();
    const int passed = fleet.passedHosts();
    QString text = QStringLiteral("Korvel Verify %1: fleet summary of %2 %3: %4 passed, %5 not passed\n\n")
                       .arg(application::programVersion())
                       .arg(hostCount)
                       .arg(hostCount == 1 ? QStringLiteral("host") : QStringLiteral("hosts"))
                       .arg(passed)
                       .arg(hostCount - passed);
    if (!fleet.skipped.isEmpty()) {
        text += QStringLiteral("Files left out:\n");
        for (const SkippedFile &file : fleet.skipped)
            text += QStringLiteral("  %1: %2\n").arg(visibleText(fileNameText(file.fileName)), oneLineText(file.reason));
        text += QLatin1Char('\n');
    }
    if (!fleet.setAside.isEmpty()) {
        text += fleet.setAside.size() == 1
            ? QStringLiteral("1 older report left out: its host has a newer one (named on standard error).\n\n")
            : QStringLiteral("%1 older reports left out: their hosts have newer ones (named on standard error).\n\n")
                  .arg(fleet.setAside.size());
    }
    text += troubleSection(fleet.failures, QStringLiteral("FAILED"), hostCount);
    text += troubleSection(fleet.warnings, QStringLiteral("WARNING"), hostCount);
    // With no hosts this line is left out, so an empty fleet gets only the heading, the notes and
    // a header-only table.
    if (fleet.failures.isEmpty() && fleet.warnings.isEmpty() && hostCount > 0)
        text += QStringLiteral("No check failed or warned on any host.\n\n");
    text += hostTable(fleet);
    return text.toUtf8();
}

} // namespace report
