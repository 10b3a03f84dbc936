#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace reporttesting {

// One performance data item, its label unquoted ('' read back as ').
struct PerfItem {
    QString label;
    QString value; // a number, or "U" where none could be had
    QString unit;
    QString warn, crit, min, max;
};

// The report as a monitoring system reads a plugin's output.
struct PluginOutput {
    QString status; // OK, WARNING, CRITICAL or UNKNOWN
    int passed = -1;
    int ran = -1;
    QString problem; // what the first line names after "passed: ", empty where it names nothing
    QList<PerfItem> perfdata;
    QStringList lines; // the lines after the first
};

// Reads the output by the monitoring plugin rules (Nagios plugin development
// guidelines) on its own, not by the writer's code: nothing when the output
// breaks one, and *error says which.
std::optional<PluginOutput> readPluginOutput(const QByteArray &output, QString *error);

} // namespace reporttesting
