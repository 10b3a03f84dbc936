/*
 * Renders a FleetSummary as one HTML page built by string concatenation. writeSummaryHtml writes
 * the head with the inline style, a count line, the files and older reports left out, and the
 * failed and warning checks with their fixes. It then adds the hosts-by-checks grid and the
 * per-host table. lookOf gives each outcome one CSS class and mark, used by headings, legend, grid
 * and host table alike, so they agree. Every text from a report passes through html before it
 * enters the markup.
 */
#include "SummaryHtml.h"

#include "SummaryText.h"
#include "application/Application.h"
#include "report/ReportText.h"

namespace report {
namespace {

// Colour for the screen; the marks tell the outcomes apart without it, and
// the print keeps the colours where the printer has them.
constexpr QLatin1StringView kStyle(R"(
body { font-family: sans-serif; margin: 1.5em; color: #111; background: #fff; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
table { border-collapse: collapse; margin-bottom: 1em; }
th, td { border: 1px solid #888; padding: 0.2em 0.4em; text-align: left; vertical-align: top; }
td.figure { text-align: right; }
table.grid td { text-align: center; min-width: 1.3em; }
table.grid thead th { vertical-align: bottom; }
table.grid th.check { font-weight: normal; }
table.grid th.check span { display: inline-block; writing-mode: vertical-rl; transform: rotate(180deg); white-space: nowrap; }
.passed { background: #c6efc6; }
.warning { background: #ffe08a; }
.failed { background: #f4a9a9; font-weight: bold; }
.skipped { background: #e4e4e4; }
.absent { background: #fff; color: #666; }
.legend span { border: 1px solid #888; padding: 0.1em 0.4em; margin-right: 0.5em; }
@media print {
  body { margin: 0; font-size: 9pt; }
  h2, h3 { break-after: avoid; }
  tr { break-inside: avoid; }
  thead { display: table-header-group; }
}
)");

// Everything from a report is text to show, never markup.
QString html(const QString &text)
{
    // toHtmlEscaped escapes <, >, & and double quotes, so report text can neither add tags nor end
    // the double-quoted attributes it is placed in.
    return xmlText(text).toHtmlEscaped();
}

// cssClass names a rule in kStyle; mark carries the same meaning without colour.
struct Look {
    const char *cssClass;
    QString mark;
};

Look lookOf(std::optional<Outcome> outcome)
{
    // No outcome means the host's report lacked the check. Info falls through the switch below to
    // this same look.
    if (!outcome)
        return {"absent", QStringLiteral("\u00B7")};
    switch (*outcome) {
    case Outcome::Passed: return {"passed", QStringLiteral("\u2714")};
    case Outcome::Warning: return {"warning", QStringLiteral("!")};
    case Outcome::Failed: return {"failed", QStringLiteral("\u2718")};
    case Outcome::Skipped: return {"skipped", QStringLiteral("\u2013")};
    case Outcome::Info: break;
    }
    return {"absent", QStringLiteral("\u00B7")};
}

// Writes one heading per trouble, for example a check that fails on 3 of 40 hosts, then a table of
// its fix groups in the order given. hostCount is the fleet's total, not the trouble's. No
// troubles gives an empty string, so the section heading is left out.
QString troubleSection(const QList<CheckTrouble> &troubles, const QString &heading, const QString &verb,
                       qsizetype hostCount)
{
    if (troubles.isEmpty())
        return {};
    QString text = QStringLiteral("<h2>%1</h2>\n").arg(heading);
    for (const CheckTrouble &trouble : troubles) {
        const Look look = lookOf(trouble.outcome);
        text += QStringLiteral("<h3><span class=\"%1\">%2</span> %3 \u2014 %4 on %5 of %6 hosts</h3>\n")
                    .arg(QLatin1StringView(look.cssClass), look.mark,
                         html(checkTitle(trouble.id, trouble.group, trouble.name)), verb,
                         QString::number(trouble.hostCount), QString::number(hostCount));
        text += QStringLiteral("<table class=\"fixes\">\n<tr><th>Fix</th><th>Hosts</th></tr>\n");
        for (const FixGroup &group : trouble.fixes) {
            QStringList hosts;
            for (const QString &host : group.hosts)
                hosts.append(html(host));
            text += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                        .arg(group.fix.isEmpty() ? QStringLiteral("(none given)") : html(group.fix),
                             hosts.join(QStringLiteral(", ")));
        }
        text += QStringLiteral("</table>\n");
    }
    return text;
}

QString legend()
{
    QString text = QStringLiteral("<p class=\"legend\">");
    // Lists every look the grid can show, in a fixed order, each as its mark and word.
    for (const auto &[outcome, word] : {std::pair(std::optional(Outcome::Passed), "passed"),
                                        std::pair(std::optional(Outcome::Warning), "warning"),
                                        std::pair(std::optional(Outcome::Failed), "failed"),
                                        std::pair(std::optional(Outcome::Skipped), "skipped"),
                                        std::pair(std::optional<Outcome>(), "not in the host's report")}) {
        const Look look = lookOf(outcome);
        text += QStringLiteral("<span class=\"%1\">%2 %3</span>")
                    .arg(QLatin1StringView(look.cssClass), look.mark, QLatin1StringView(word));
    }
    return text + QStringLiteral("</p>\n");
}

QString grid(const FleetSummary &fleet)
{
    QString text = QStringLiteral("<h2>Hosts by check</h2>\n") + legend();
    text += QStringLiteral("<table class=\"grid\">\n<thead><tr><th>Host</th>");
    for (const CheckColumn &column : fleet.columns)
        text += QStringLiteral("<th class=\"check\" title=\"%1\"><span>%2</span></th>")
                    .arg(html(checkTitle(column.id, column.group, column.name)), html(column.id));
    text += QStringLiteral("</tr></thead>\n<tbody>\n");
    // Rows and columns follow fleet.hosts and fleet.columns, so grid must hold a row per host with
    // an entry per column.
    for (qsizetype row = 0; row < fleet.hosts.size(); ++row) {
        // Escaped once and reused in the row header and in every cell's tooltip.
        const QString host = html(fleet.hosts.at(row).host);
        text += QStringLiteral("<tr><th>%1</th>").arg(host);
        for (qsizetype column = 0; column < fleet.columns.size(); ++column) {
            const std::optional<Outcome> outcome = fleet.grid.at(row).at(column);
            const Look look = lookOf(outcome);
            text += QStringLiteral("<td class=\"%1\" title=\"%2: %3: %4\">%5</td>")
                        .arg(QLatin1StringView(look.cssClass), host, html(fleet.columns.at(column).id),
                             outcome ? outcomeName(*outcome) : QStringLiteral("not run"), look.mark);
        }
        text += QStringLiteral("</tr>\n");
    }
    return text + QStringLiteral("</tbody>\n</table>\n");
}

QString hostTable(const FleetSummary &fleet)
{
    QString text = QStringLiteral(
        "<h2>Hosts</h2>\n<table class=\"hosts\">\n<tr><th>Host</th><th>Result</th><th>Passed</th><th>Warnings</th>"
        "<th>Failed</th><th>Skipped</th><th>Version</th><th>Started (UTC)</th><th>Time</th><th>File</th></tr>\n");
    for (const HostReport &host : fleet.hosts) {
        // The overall result reuses the passed and failed looks. A host whose report says it did
        // not pass shows the failed mark even when none of its checks failed.
        const Look look = lookOf(host.passed ? Outcome::Passed : Outcome::Failed);
        text += QStringLiteral("<tr><th>%1</th><td class=\"%2\">%3 %4</td>")
                    .arg(html(host.host), QLatin1StringView(look.cssClass), look.mark,
                         host.passed ? QStringLiteral("passed") : QStringLiteral("not passed"));
        // Info is left out; the four counts follow the header's column order.
        for (Outcome outcome : {Outcome::Passed, Outcome::Warning, Outcome::Failed, Outcome::Skipped})
            text += QStringLiteral("<td class=\"figure\">%1</td>").arg(host.count(outcome));
        text += QStringLiteral("<td>%1</td><td>%2</td><td class=\"figure\">%3 s</td><td>%4</td></tr>\n")
                    .arg(html(host.programVersion), shortTime(host.started),
                         QString::number(host.seconds, 'f', 1), html(fileNameText(host.fileName)));
    }
    return text + QStringLiteral("</table>\n");
}

// Each list is left out entirely when empty, so a run with nothing left out shows neither heading.
QString leftOut(const FleetSummary &fleet)
{
    QString text;
    if (!fleet.skipped.isEmpty()) {
        text += QStringLiteral("<h2>Files left out</h2>\n<ul>\n");
        for (const SkippedFile &file : fleet.skipped)
            text += QStringLiteral("<li>%1: %2</li>\n").arg(html(fileNameText(file.fileName)), html(file.reason));
        text += QStringLiteral("</ul>\n");
    }
    if (!fleet.setAside.isEmpty()) {
        text += QStringLiteral("<h2>Older reports left out</h2>\n<ul>\n");
        for (const SetAsideReport &older : fleet.setAside)
            text += QStringLiteral("<li>%1 (%2): %3 has a newer report in %4 (%5)</li>\n")
                        .arg(html(fileNameText(older.fileName)), isoTime(older.started), html(older.host),
                             html(fileNameText(older.keptFileName)), isoTime(older.keptStarted));
        text += QStringLiteral("</ul>\n");
    }
    return text;
}

} // namespace

QByteArray writeSummaryHtml(const FleetSummary &fleet)
{
    const qsizetype hostCount = fleet.hosts.size();
    const int passed = fleet.passedHosts();
    QString text = QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>Korvel Verify: fleet summary of %1 hosts</title>\n<style>%2</style>\n"
                                  "</head>\n<body>\n")
                       .arg(hostCount)
                       .arg(kStyle);
    text += QStringLiteral("<h1>Korvel Verify %1: fleet summary</h1>\n").arg(html(application::programVersion()));
    // For example, 40 hosts with 37 passed reads 40 hosts: 37 passed, 3 not passed.
    text += QStringLiteral("<p>%1 hosts: %2 passed, %3 not passed.</p>\n").arg(hostCount).arg(passed).arg(hostCount - passed);
    text += leftOut(fleet);
    text += troubleSection(fleet.failures, QStringLiteral("Failed checks"), QStringLiteral("fails"), hostCount);
    text += troubleSection(fleet.warnings, QStringLiteral("Warnings"), QStringLiteral("warns"), hostCount);
    // With no hosts the grid is left out, but the host table still shows its header row.
    if (!fleet.hosts.isEmpty())
        text += grid(fleet);
    text += hostTable(fleet);
    text += QStringLiteral("</body>\n</html>\n");
    return text.toUtf8();
}

} // namespace report
