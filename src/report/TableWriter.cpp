#include "TableWriter.h"

#include "Report.h"
#include "ReportText.h"

#include <QStringList>

#include <algorithm>

namespace report {
namespace {

// What went wrong and what to do about it, in the row's one line.
QString detailsOf(const CheckResult &result)
{
    if (result.fix.isEmpty())
        return oneLineText(result.message);
    return oneLineText(result.message) + QStringLiteral(" \u2014 fix: ") + oneLineText(result.fix);
}

} // namespace

QByteArray writeTable(const Report &report)
{
    const QStringList header{QStringLiteral("CHECK"), QStringLiteral("WHAT"), QStringLiteral("RESULT"),
                             QStringLiteral("TIME")};
    QList<QStringList> rows;
    for (const CheckResult &result : report.results) {
        rows.append({oneLineText(result.group), oneLineText(result.name), outcomeName(result.outcome),
                     result.outcome == Outcome::Info || result.outcome == Outcome::Skipped
                         ? QString()
                         : QStringLiteral("%1 s").arg(result.seconds, 0, 'f', 2)});
    }
    QList<qsizetype> widths;
    for (qsizetype column = 0; column < header.size(); ++column) {
        qsizetype width = header.at(column).size();
        for (const QStringList &row : rows)
            width = std::max(width, row.at(column).size());
        widths.append(std::min<qsizetype>(width, 48));
    }
    const auto line = [&](const QStringList &cells, const QString &message) -> QString {
        QString text;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const QString cell = column == 3 ? cells.at(column).rightJustified(widths.at(column))
                                             : cells.at(column).leftJustified(widths.at(column));
            text += cell + QStringLiteral("  ");
        }
        return text + message + QLatin1Char('\n');
    };

    QString text = QStringLiteral("Korvel Verify %1: workstation report for %2, %3 UTC\n\n")
                       .arg(oneLineText(report.programVersion), oneLineText(report.host),
                            report.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    text += line(header, QStringLiteral("DETAILS"));
    for (qsizetype i = 0; i < rows.size(); ++i)
        text += line(rows.at(i), detailsOf(report.results.at(i)));
    const int warnings = report.count(Outcome::Warning);
    QString verdict = QStringLiteral("the workstation is ready");
    if (!report.passed())
        verdict = QStringLiteral("the workstation is NOT ready");
    else if (warnings > 0)
        verdict = QStringLiteral("the workstation is ready, but look at the warnings");
    text += QStringLiteral("\n%1 passed, %2 %3, %4 failed, %5 skipped in %6 s: %7\n")
                .arg(report.count(Outcome::Passed))
                .arg(warnings)
                .arg(warnings == 1 ? QStringLiteral("warning") : QStringLiteral("warnings"))
                .arg(report.count(Outcome::Failed))
                .arg(report.count(Outcome::Skipped))
                .arg(report.seconds, 0, 'f', 1)
                .arg(verdict);
    return text.toUtf8();
}

} // namespace report
