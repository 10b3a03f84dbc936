#pragma once

#include <QByteArray>
#include <QString>

namespace report {

struct Report;

// The report as a monitoring plugin gives it (Nagios, Icinga, Naemon,
// Zabbix), UTF-8, each line ended by a line feed:
//   KORVEL VERIFY OK|WARNING|CRITICAL - N of M passed[: the first failure] | perfdata
//   CRITICAL: <group> <name>: <message> — fix: <fix>     (one a failed row)
//   WARNING: ...                                          (one a warned row)
// M counts the rows that can pass or fail; the first failure (else the first
// warning) is cut to about 100 characters. The performance data: the counts
// ('passed', 'warning', 'failed', 'skipped'), the run's 'seconds', then each
// row's seconds under its id, "U" for a skipped row; info rows have none.
// No text part holds a line break or a '|', which the systems would misread.
QByteArray writeNagios(const Report &report);

// 0 OK, 1 WARNING (a check warned, none failed), 2 CRITICAL (a check failed,
// or under --strict one warned).
int nagiosExitStatus(const Report &report);

// "KORVEL VERIFY UNKNOWN - message\n": the plugin could not run its checks
// (a usage error, an output or password it cannot read); exit status 3.
QByteArray nagiosUnknownLine(const QString &message);

} // namespace report
