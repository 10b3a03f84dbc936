#include "CommandLine.h"

#include "DatabasePassword.h"
#include "JsonWriter.h"
#include "JunitWriter.h"
#include "ProgressLines.h"
#include "ReportRun.h"
#include "TableWriter.h"
#include "shell/Application.h"

#include <QApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include <cstdio>

namespace report {
namespace {

int usageError(const QString &message)
{
    std::fputs(QStringLiteral("verify: %1\n").arg(message).toLocal8Bit().constData(), stderr);
    return 2;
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
    case Format::Table: break;
    }
    return writeTable(report);
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int runCommandLine(int argc, char *argv[])
{
    // Help, version and usage errors need no application, so no display.
    QCoreApplication::setApplicationName(QStringLiteral("verify"));
    QCoreApplication::setApplicationVersion(shell::programVersion());
    const std::variant<ReportOptions, EarlyExit> parsed = parseReportOptions(argumentsOf(argc, argv));
    if (const auto *early = std::get_if<EarlyExit>(&parsed)) {
        std::fputs(early->text.toLocal8Bit().constData(), early->status == 0 ? stdout : stderr);
        return early->status;
    }
    const ReportOptions &options = std::get<ReportOptions>(parsed);

    QString password;
    if (!options.passwordFile.isEmpty() || options.passwordFromStdin) {
        platform::Result<QString> read =
            options.passwordFromStdin ? readPasswordFromStdin() : readPasswordFile(options.passwordFile);
        if (!read)
            return usageError(read.description());
        password = read.takeValue();
    }
    // The file is opened before anything runs, so that a wrong name costs nothing.
    QSaveFile output(options.outputFile);
    if (!options.outputFile.isEmpty() && !output.open(QIODevice::WriteOnly))
        return usageError(QStringLiteral("cannot write %1: %2").arg(options.outputFile, output.errorString()));

    chooseOffscreenPlatform();
    // The engine's account of its graphics set-up and the pages' console
    // messages are noise in a report (QT_LOGGING_RULES still wins).
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\njs=false"));
    shell::prepareApplication();
    QApplication application(argc, argv);
    shell::configureApplication(application);

    ProgressLines progress;
    const Report report = runReport(options, password, [&](const CheckResult &result) { progress.checkDone(result); });
    password.fill(QLatin1Char(' ')); // not left in memory longer than needed

    const QByteArray text = written(report, options.format);
    if (options.outputFile.isEmpty()) {
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fflush(stdout);
    } else {
        output.write(text);
        if (!output.commit())
            return usageError(QStringLiteral("cannot write %1: %2").arg(options.outputFile, output.errorString()));
    }
    return report.exitStatus();
}

} // namespace report
