/*
 * Runs the summarize command end to end. It opens the output file if one was named, reads every
 * report and names skipped and set-aside files on standard error. It then builds the fleet
 * summary, renders it in the chosen format and writes it to the file or to standard output.
 * Failing to open or write the output returns kCannotWrite; otherwise the fleet's own exit status
 * is returned.
 */
#include "SummaryCommand.h"

#include "FleetSummary.h"
#include "ReportReading.h"
#include "SummaryHtml.h"
#include "SummaryJson.h"
#include "SummaryJunit.h"
#include "SummaryTable.h"
#include "SummaryText.h"
#include "report/ReportOutput.h"
#include "report/ReportText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace report {
namespace {

// Kept apart from the fleet's own statuses 0 and 1.
constexpr int kCannotWrite = 2;

void sayOnStandardError(const QString &line)
{
    std::fputs(QStringLiteral("verify: %1\n").arg(line).toUtf8().constData(), stderr);
}

// Table is also what any value outside the listed cases gets.
QByteArray written(const FleetSummary &fleet, SummaryFormat format)
{
    switch (format) {
    case SummaryFormat::Json: return writeSummaryJson(fleet);
    case SummaryFormat::Junit: return writeSummaryJunit(fleet);
    case SummaryFormat::Html: return writeSummaryHtml(fleet);
    case SummaryFormat::Table: break;
    }
    return writeSummaryTable(fleet);
}

bool writeToStandardOutput(const QByteArray &text)
{
    // The flush brings out errors that fwrite only buffered, such as a full disk or a closed pipe,
    // before success is reported.
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) == size_t(text.size()) && std::fflush(stdout) == 0)
        return true;
    sayOnStandardError(QStringLiteral("cannot write the summary to standard output: %1")
                           .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return false;
}

} // namespace

int runSummaryCommand(const SummaryOptions &options, const QList<QByteArray> &fileNames, const QByteArray &outputFile)
{
    // Opened first: a name that cannot be written costs no reading.
    ReportOutput output;
    if (!outputFile.isEmpty()) {
        if (const platform::Status opened = output.open(outputFile); !opened) {
            sayOnStandardError(opened.description());
            return kCannotWrite;
        }
    }

    ReportReading reading = readReports(fileNames);
    for (const SkippedFile &file : reading.skipped)
        sayOnStandardError(QStringLiteral("%1: %2").arg(fileNameText(file.fileName), file.reason));
    const FleetSummary fleet = summarizeFleet(std::move(reading.reports), std::move(reading.skipped));
    for (const SetAsideReport &older : fleet.setAside) {
        // Equal times mean the kept report won a tie by coming earlier in the file list, so the
        // message says same time rather than newer.
        const QString kept = older.keptStarted == older.started
            ? QStringLiteral("a report of the same time in %1 (%2)").arg(fileNameText(older.keptFileName), isoTime(older.keptStarted))
            : QStringLiteral("a newer report in %1 (%2, against %3)")
                  .arg(fileNameText(older.keptFileName), isoTime(older.keptStarted), isoTime(older.started));
        sayOnStandardError(QStringLiteral("%1: left out: host %2 has %3").arg(fileNameText(older.fileName), visibleText(older.host), kept));
    }

    const QByteArray text = written(fleet, options.format);
    if (outputFile.isEmpty()) {
        if (!writeToStandardOutput(text))
            return kCannotWrite;
    } else if (const platform::Status delivered = output.write(text); !delivered) {
        sayOnStandardError(delivered.description());
        return kCannotWrite;
    }
    return fleet.exitStatus();
}

} // namespace report
