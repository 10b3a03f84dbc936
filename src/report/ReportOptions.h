#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace report {

// Nagios: the monitoring plugin interface (Nagios, Icinga, Naemon, Zabbix);
// Prometheus: the text exposition format, for node_exporter's textfile collector.
enum class Format { Table, Json, Junit, Nagios, Prometheus };

// What the command line asks of the report. The database line holds no
// password: that comes from a file or from standard input, never from the
// command line, where other users see it.
struct ReportOptions {
    QString url;      // the Get URL fetch
    QString page;     // the Load URL page
    QString odbcLine; // "database;user;;hostname;port", empty: the database check is skipped
    QString passwordFile;
    bool passwordFromStdin = false;
    Format format = Format::Table;
    QString outputFile; // empty: standard output
    bool strict = false; // a warning fails the run
};

enum class SummaryFormat { Table, Json, Junit, Html };

// verify --summarize FILE...: the fleet summary of reports in the JSON format.
struct SummaryOptions {
    QStringList files; // as given, at least one
    SummaryFormat format = SummaryFormat::Table;
    QString outputFile; // empty: standard output
};

// What the program prints and how it ends instead of running the checks.
struct EarlyExit {
    QString text; // for standard output (help, version) or standard error (a usage error)
    int status = 0;
};

// Reads the arguments (the program's name first) in the Qt way: a report
// (--report) or a fleet summary (--summarize). Help and version end the run
// with status 0; a usage error with one line and status 2, or 3 (UNKNOWN)
// where the arguments ask for the monitoring plugin format.
std::variant<ReportOptions, SummaryOptions, EarlyExit> parseCommandLine(const QStringList &arguments);

// The exit status of a usage error or of a failure before the report (the
// output or the password cannot be read): 2, or the monitoring plugins' 3 (UNKNOWN).
int usageErrorStatus(Format format);

} // namespace report
