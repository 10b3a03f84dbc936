#pragma once

#include <QByteArray>
#include <QString>

namespace report {

struct Report;

// The report as a monitoring plugin gives it (Nagios, Icinga, Naemon,
// Zabbix): the first line "KORVEL VERIFY OK|WARNING|CRITICAL - N of M
// passed[: the first failure] | perfdata", with each check's seconds as
// performance data, then one line per failed or warned check.
QByteArray writeNagios(const Report &report);

// 0 OK, 1 WARNING (a check warned, none failed), 2 CRITICAL (a check failed).
int nagiosExitStatus(const Report &report);

// "KORVEL VERIFY UNKNOWN - message\n": the plugin could not run its checks
// (a usage error, an output or password it cannot read); exit status 3.
QByteArray nagiosUnknownLine(const QString &message);

} // namespace report
