#include "CommandLine.h"

#include "DatabasePassword.h"
#include "JsonWriter.h"
#include "JunitWriter.h"
#include "NagiosWriter.h"
#include "PrometheusWriter.h"
#include "ProgressLines.h"
#include "ReportOutput.h"
#include "ReportRun.h"
#include "TableWriter.h"
#include "summary/SummaryCommand.h"
#include "platform/WebBrowser.h"
#include "application/Application.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>

namespace report {
namespace {

// A failure before the report: one line on standard error, and for a
// monitoring plugin also its UNKNOWN line on standard output, which is all
// that the monitoring system reads.
int endWithError(const QString &message, Format format = Format::Table)
{
    std::fputs(QStringLiteral("verify: %1\n").arg(message).toLocal8Bit().constData(), stderr);
    if (format == Format::Nagios)
        std::fputs(nagiosUnknownLine(message).constData(), stdout);
    return usageErrorStatus(format);
}

// Nothing is shown in report mode, so it needs no display: the off-screen
// platform, unless the user chose one. A display that is set but does not
// answer (an ssh login's forwarding gone) would otherwise stop the run.
void chooseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QByteArray written(const Report &report, Format format)
{
    switch (format) {
    case Format::Json: return writeJson(report);
    case Format::Junit: return writeJunit(report);
    case Format::Nagios: return writeNagios(report);
    case Format::Prometheus: return writePrometheus(report);
    case Format::Table: break;
    }
    return writeTable(report);
}

// The arguments as text, and the bytes of those that the text cannot give
// back (not valid in the locale's encoding): a file name is opened by its
// bytes as given, never by a name with U+FFFD in their place.
struct Arguments {
    QStringList text;
    QHash<QString, QByteArray> bytes;

    QByteArray fileName(const QString &value) const { return bytes.value(value, QFile::encodeName(value)); }
};

Arguments argumentsOf(int argc, char *argv[])
{
    Arguments arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray given(argv[i]);
        const QString text = QFile::decodeName(given);
        arguments.text.append(text);
        if (QFile::encodeName(text) != given)
            arguments.bytes.insert(text, given);
    }
    return arguments;
}

// Standard input was closed when the program started. Its descriptor is
// then taken by /dev/null, so that no file the program opens later is read
// as standard input.
bool standardInputClosed()
{
    if (::fcntl(STDIN_FILENO, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing > STDIN_FILENO)
        ::close(nothing);
    return true;
}

// The report on standard output; a failure (a full disk behind "> file") is the run's.
platform::Status writeToStandardOutput(const QByteArray &text)
{
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size())
        || std::fflush(stdout) != 0)
        return platform::Failure{QStringLiteral("cannot write the report to standard output: %1")
                                     .arg(QString::fromLocal8Bit(std::strerror(errno)))};
    return {};
}

} // namespace

int runCommandLine(int argc, char *argv[])
{
    // Help, version and usage errors need no application, so no display.
    QCoreApplication::setApplicationName(QStringLiteral("verify"));
    QCoreApplication::setApplicationVersion(application::programVersion());
    const bool inputClosed = standardInputClosed();
    const Arguments arguments = argumentsOf(argc, argv);
    const std::variant<ReportOptions, SummaryOptions, EarlyExit> parsed = parseCommandLine(arguments.text);
    if (const auto *early = std::get_if<EarlyExit>(&parsed)) {
        std::fputs(early->text.toLocal8Bit().constData(), early->status == 0 ? stdout : stderr);
        if (early->status == usageErrorStatus(Format::Nagios))
            std::fputs(nagiosUnknownLine(early->text.trimmed().remove(QRegularExpression(QStringLiteral("^verify: ")))).constData(), stdout);
        return early->status;
    }
    if (const auto *summary = std::get_if<SummaryOptions>(&parsed)) {
        QList<QByteArray> fileNames;
        for (const QString &file : summary->files)
            fileNames.append(arguments.fileName(file));
        return runSummaryCommand(*summary, fileNames,
                                 summary->outputFile.isEmpty() ? QByteArray()
                                                               : arguments.fileName(summary->outputFile));
    }
    const ReportOptions &options = std::get<ReportOptions>(parsed);

    // The output is opened before anything runs, so that a wrong name costs
    // nothing, not even the typing of the password.
    ReportOutput output;
    if (!options.outputFile.isEmpty()) {
        if (const platform::Status opened = output.open(arguments.fileName(options.outputFile)); !opened)
            return endWithError(opened.description(), options.format);
    }

    QString password;
    if (!options.passwordFile.isEmpty() || options.passwordFromStdin) {
        if (options.passwordFromStdin && inputClosed)
            return endWithError(QStringLiteral("standard input is closed: no database password was given"),
                                options.format);
        platform::Result<QString> read = options.passwordFromStdin
            ? readPasswordFromStdin()
            : readPasswordFile(arguments.fileName(options.passwordFile));
        if (!read)
            return endWithError(read.description(), options.format);
        password = read.takeValue();
    }

    chooseOffscreenPlatform();
    // What the browser engine says on standard error is noise in a report.
    platform::WebBrowser::quietEngine();
    application::prepareApplication();
    QApplication app(argc, argv);
    application::configureApplication(app);

    ProgressLines progress;
    Report report = runReport(
        options, password, [&](const CheckResult &result) { progress.checkDone(result); },
        [&](const QString &group, const QString &name) { progress.checkStarted(group, name); });
    report.strict = options.strict;
    password.fill(QLatin1Char(' ')); // not left in memory longer than needed

    const QByteArray text = written(report, options.format);
    const platform::Status delivered =
        options.outputFile.isEmpty() ? writeToStandardOutput(text) : output.write(text);
    if (!delivered)
        return endWithError(delivered.description(), options.format);
    return options.format == Format::Nagios ? nagiosExitStatus(report) : report.exitStatus();
}

} // namespace report
