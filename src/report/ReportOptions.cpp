#include "ReportOptions.h"

#include "checks/CheckText.h"
#include "checks/OdbcParameters.h"
#include "platform/MakerAddresses.h"
#include "application/Application.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <optional>

namespace report {
namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption report{QStringLiteral("report"),
                              QStringLiteral("Run every check without showing a window and print the report.")};
    QCommandLineOption url{QStringLiteral("url"),
                           QStringLiteral("The address that the Get URL check fetches (default: %1).")
                               .arg(platform::kMakerSiteAddress),
                           QStringLiteral("address"), platform::kMakerSiteAddress};
    QCommandLineOption page{QStringLiteral("page"),
                            QStringLiteral("The address that the Load URL check shows in the browser (default: %1).")
                                .arg(platform::kMakerSiteAddress),
                            QStringLiteral("address"), platform::kMakerSiteAddress};
    QCommandLineOption odbc{QStringLiteral("odbc"),
                            QStringLiteral("The Check ODBC line \"database;user;;hostname;port\", with the password "
                                           "field left empty. Without it the database check is skipped."),
                            QStringLiteral("line")};
    QCommandLineOption passwordFile{QStringLiteral("odbc-password-file"),
                                    QStringLiteral("Read the database password from the first line of this file."),
                                    QStringLiteral("file")};
    QCommandLineOption passwordStdin{QStringLiteral("odbc-password-stdin"),
                                     QStringLiteral("Read the database password from the first line of standard input.")};
    QCommandLineOption summarize{QStringLiteral("summarize"),
                                 QStringLiteral("Summarize the reports in the JSON format named after the options "
                                                "(verify --summarize FILE...): hosts by checks, failures first.")};
    QCommandLineOption format{QStringLiteral("format"),
                              QStringLiteral("The report: table (default), json, junit, nagios (a monitoring "
                                             "plugin's output and exit status) or prometheus (node_exporter's "
                                             "textfile collector). The summary: table (default), json, junit or html."),
                              QStringLiteral("format"), QStringLiteral("table")};
    QCommandLineOption output{QStringLiteral("output"),
                              QStringLiteral("Write to this file instead of standard output. The file is replaced "
                                             "whole at the end, never left half written."),
                              QStringLiteral("file")};
    QCommandLineOption strict{QStringLiteral("strict"),
                              QStringLiteral("Fail the run (exit status 1) on a warning too, not only on a failure.")};

    Parser()
    {
        parser.setApplicationDescription(
            QStringLiteral("Korvel Verify proves that this workstation can run the Korvel client.\n"
                           "Without arguments it opens its window; with --report it runs every check "
                           "without a window and prints a report; with --summarize it summarizes the JSON "
                           "reports of many workstations.\n"
                           "Exit status: 0 no check failed, 1 a check failed (with --strict: failed or warned), "
                           "2 a usage error. With --format nagios: 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN.\n"
                           "The summary's: 0 every report read and every host passed, 1 a file skipped or a host "
                           "not passed, 2 a usage error or the output cannot be written."));
        parser.addOptions({report, url, page, odbc, passwordFile, passwordStdin, format, output, strict, summarize});
        parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("With --summarize: the reports."),
                                     QStringLiteral("[FILE...]"));
    }
};

// Whether the arguments ask for the monitoring plugin format, read without
// the parser: a usage error must give the plugins' status too.
bool asksForNagios(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"--") // what follows are file names
            return false;
        if (arguments.at(i) == u"--format=nagios" || arguments.at(i) == u"-format=nagios")
            return true;
        if ((arguments.at(i) == u"--format" || arguments.at(i) == u"-format") && i + 1 < arguments.size()
            && arguments.at(i + 1) == u"nagios")
            return true;
    }
    return false;
}

struct UsageErrors {
    int status = 2;

    EarlyExit operator()(const QString &message) const
    {
        QString line = message;
        if (line.endsWith(QLatin1Char('.')))
            line.chop(1);
        return {QStringLiteral("verify: %1; see verify --help\n").arg(line), status};
    }
};

std::variant<ReportOptions, SummaryOptions, EarlyExit> summaryOptions(Parser &p, const UsageErrors &usageError)
{
    QCommandLineParser &parser = p.parser;
    for (const QCommandLineOption *reportOnly :
         {&p.report, &p.url, &p.page, &p.odbc, &p.passwordFile, &p.passwordStdin, &p.strict}) {
        if (parser.isSet(*reportOnly))
            return usageError(QStringLiteral("--%1 belongs to the report, not to --summarize")
                                  .arg(reportOnly->names().constLast()));
    }
    SummaryOptions options;
    options.files = parser.positionalArguments();
    if (options.files.isEmpty())
        return usageError(QStringLiteral("--summarize needs at least one report file"));
    const QString format = parser.value(p.format);
    if (format == u"table")
        options.format = SummaryFormat::Table;
    else if (format == u"json")
        options.format = SummaryFormat::Json;
    else if (format == u"junit")
        options.format = SummaryFormat::Junit;
    else if (format == u"html")
        options.format = SummaryFormat::Html;
    else
        return usageError(QStringLiteral("unknown summary format '%1': table, json, junit or html").arg(format));
    options.outputFile = parser.value(p.output);
    if (parser.isSet(p.output) && options.outputFile.isEmpty())
        return usageError(QStringLiteral("--output needs a file name"));
    return options;
}

// The window's own test comes first: it would not fetch or show this address.
std::optional<EarlyExit> refuseAddress(const QString &option, const QString &address, const UsageErrors &usageError)
{
    if (checks::passesSchemeTest(address))
        return std::nullopt;
    return usageError(QStringLiteral("--%1 needs an address with http:// or https://").arg(option));
}

} // namespace

int usageErrorStatus(Format format)
{
    return format == Format::Nagios ? 3 : 2;
}

std::variant<ReportOptions, SummaryOptions, EarlyExit> parseCommandLine(const QStringList &arguments)
{
    const UsageErrors usageError{usageErrorStatus(asksForNagios(arguments) ? Format::Nagios : Format::Table)};
    Parser p;
    QCommandLineParser &parser = p.parser;
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(p.help) || parser.isSet(QStringLiteral("help-all"))) {
        // The parser names the program by its file, or not at all before an application exists.
        QString help = parser.helpText();
        help.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: verify"));
        return EarlyExit{help, 0};
    }
    if (parser.isSet(p.version))
        return EarlyExit{QStringLiteral("verify %1\n").arg(application::programVersion()), 0};
    if (parser.isSet(p.summarize)) {
        if (parser.isSet(p.report))
            return usageError(QStringLiteral("--report and --summarize do not go together"));
        return summaryOptions(p, usageError);
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
    if (!parser.isSet(p.report))
        return usageError(QStringLiteral("the checks run with --report; reports are summarized with --summarize"));

    ReportOptions options;
    options.url = parser.value(p.url);
    options.page = parser.value(p.page);
    if (auto refused = refuseAddress(QStringLiteral("url"), options.url, usageError))
        return *refused;
    if (auto refused = refuseAddress(QStringLiteral("page"), options.page, usageError))
        return *refused;

    options.passwordFile = parser.value(p.passwordFile);
    options.passwordFromStdin = parser.isSet(p.passwordStdin);
    if (parser.isSet(p.passwordFile) && options.passwordFile.isEmpty())
        return usageError(QStringLiteral("--odbc-password-file needs a file name"));
    if (parser.isSet(p.odbc)) {
        options.odbcLine = parser.value(p.odbc);
        // The line is never repeated: it may hold a password after all.
        if (!checks::passesSeparatorTest(options.odbcLine))
            return usageError(QStringLiteral("--odbc needs the line \"database;user;;hostname;port\""));
        if (!checks::splitOdbcParameters(options.odbcLine).password.isEmpty())
            return usageError(QStringLiteral("--odbc takes no password: leave its third field empty and use "
                                             "--odbc-password-file or --odbc-password-stdin"));
    } else if (parser.isSet(p.passwordFile) || options.passwordFromStdin) {
        return usageError(QStringLiteral("a database password is read only together with --odbc"));
    }
    if (parser.isSet(p.passwordFile) && options.passwordFromStdin)
        return usageError(QStringLiteral("give the password in a file or on standard input, not both"));

    const QString format = parser.value(p.format);
    if (format == u"table")
        options.format = Format::Table;
    else if (format == u"json")
        options.format = Format::Json;
    else if (format == u"junit")
        options.format = Format::Junit;
    else if (format == u"nagios")
        options.format = Format::Nagios;
    else if (format == u"prometheus")
        options.format = Format::Prometheus;
    else
        return usageError(
            QStringLiteral("unknown format '%1': table, json, junit, nagios or prometheus").arg(format));
    options.strict = parser.isSet(p.strict);
    options.outputFile = parser.value(p.output);
    if (parser.isSet(p.output) && options.outputFile.isEmpty())
        return usageError(QStringLiteral("--output needs a file name"));
    return options;
}

} // namespace report
