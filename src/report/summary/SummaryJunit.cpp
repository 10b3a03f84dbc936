/*
 * Writes a FleetSummary as JUnit XML through QXmlStreamWriter. A testsuites root carries totals
 * summed over every host, followed by an optional suite holding each skipped file as an error,
 * then one suite per host with its properties and one testcase per check. Failed checks get a
 * failure element and skipped ones a skipped element. Warnings pass with a system-out note, and
 * passed checks are empty cases.
 */
#include "SummaryJunit.h"

#include "SummaryText.h"
#include "report/ReportText.h"

#include <QXmlStreamWriter>

namespace report {
namespace {

QString seconds(double value)
{
    // Three decimals, so 1.5 seconds is written as 1.500.
    return QString::number(value, 'f', 3);
}

QString fixLine(const HostCheck &check)
{
    // Only a fix that is present gets its own line, so reports without fixes carry no empty fix
    // line.
    return check.fix.isEmpty() ? QString() : QStringLiteral("\nfix: ") + check.fix;
}

// As the report's own JUnit names its cases, so that a host's cases read the
// same in either; every text goes through xmlText.
void writeCase(QXmlStreamWriter &xml, const HostReport &host, const HostCheck &check)
{
    xml.writeStartElement(QStringLiteral("testcase"));
    // Takes the id up to its first slash: id a/b on host h gives h.verify.a, and an id without a
    // slash is used whole.
    xml.writeAttribute(QStringLiteral("classname"),
                       xmlText(host.host) + QStringLiteral(".verify.") + xmlText(check.id).section(QLatin1Char('/'), 0, 0));
    xml.writeAttribute(QStringLiteral("name"), xmlText(check.group + QStringLiteral(": ") + check.name));
    if (check.outcome == Outcome::Failed) {
        xml.writeStartElement(QStringLiteral("failure"));
        xml.writeAttribute(QStringLiteral("message"), xmlText(check.message));
        xml.writeAttribute(QStringLiteral("type"), xmlText(check.id));
        xml.writeCharacters(xmlText(check.message + fixLine(check)));
        xml.writeEndElement();
    } else if (check.outcome == Outcome::Skipped) {
        xml.writeStartElement(QStringLiteral("skipped"));
        xml.writeAttribute(QStringLiteral("message"), xmlText(check.message));
        xml.writeEndElement();
    } else if (check.outcome == Outcome::Warning) {
        // JUnit knows no warning: the case passes, and its output says what is off and what to do.
        xml.writeTextElement(QStringLiteral("system-out"), xmlText(QStringLiteral("warning: ") + check.message + fixLine(check)));
    }
    // Closes the testcase whatever the outcome; a passed check leaves it empty, which JUnit reads
    // as a pass.
    xml.writeEndElement();
}

// Property names are fixed keys from the callers, so only the value goes through xmlText.
void writeProperty(QXmlStreamWriter &xml, const QString &name, const QString &value)
{
    xml.writeEmptyElement(QStringLiteral("property"));
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeAttribute(QStringLiteral("value"), xmlText(value));
}

void writeHost(QXmlStreamWriter &xml, const HostReport &host)
{
    xml.writeStartElement(QStringLiteral("testsuite"));
    xml.writeAttribute(QStringLiteral("name"), xmlText(host.host));
    // Counts checks only, so information rows add no tests; errors is written as 0 for every host
    // suite.
    xml.writeAttribute(QStringLiteral("tests"), QString::number(host.checks.size()));
    xml.writeAttribute(QStringLiteral("failures"), QString::number(host.count(Outcome::Failed)));
    xml.writeAttribute(QStringLiteral("errors"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("skipped"), QString::number(host.count(Outcome::Skipped)));
    xml.writeAttribute(QStringLiteral("time"), seconds(host.seconds));
    xml.writeAttribute(QStringLiteral("timestamp"), isoTime(host.started));
    xml.writeAttribute(QStringLiteral("hostname"), xmlText(host.host));
    xml.writeStartElement(QStringLiteral("properties"));
    writeProperty(xml, QStringLiteral("verify.version"), host.programVersion);
    writeProperty(xml, QStringLiteral("verify.file"), fileNameText(host.fileName));
    writeProperty(xml, QStringLiteral("verify.passed"), host.passed ? QStringLiteral("true") : QStringLiteral("false"));
    writeProperty(xml, QStringLiteral("verify.strict"), host.strict ? QStringLiteral("true") : QStringLiteral("false"));
    xml.writeEndElement();
    for (const HostCheck &check : host.checks)
        writeCase(xml, host, check);
    xml.writeEndElement();
}

// A file that held no report is an error of the run, not a host's failure.
void writeSkippedFiles(QXmlStreamWriter &xml, const QList<SkippedFile> &skipped)
{
    // Each skipped file counts as a test and an error but never a failure, keeping an unreadable
    // file apart from a failed host.
    xml.writeStartElement(QStringLiteral("testsuite"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("files left out"));
    xml.writeAttribute(QStringLiteral("tests"), QString::number(skipped.size()));
    xml.writeAttribute(QStringLiteral("failures"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("errors"), QString::number(skipped.size()));
    xml.writeAttribute(QStringLiteral("skipped"), QStringLiteral("0"));
    for (const SkippedFile &file : skipped) {
        xml.writeStartElement(QStringLiteral("testcase"));
        xml.writeAttribute(QStringLiteral("classname"), QStringLiteral("verify.summarize"));
        xml.writeAttribute(QStringLiteral("name"), xmlText(fileNameText(file.fileName)));
        xml.writeStartElement(QStringLiteral("error"));
        xml.writeAttribute(QStringLiteral("message"), xmlText(file.reason));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

QByteArray writeSummaryJunit(const FleetSummary &fleet)
{
    // Starts from the skipped files because each one is an error case, so the root agrees with the
    // suites below. For example, 2 hosts of 30 checks each plus 1 skipped file give tests 61 and
    // errors 1.
    qsizetype tests = fleet.skipped.size();
    qsizetype failures = 0;
    qsizetype skipped = 0;
    double time = 0;
    for (const HostReport &host : fleet.hosts) {
        tests += host.checks.size();
        failures += host.count(Outcome::Failed);
        skipped += host.count(Outcome::Skipped);
        // Sums each host's own run time.
        time += host.seconds;
    }
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("testsuites"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("verify --summarize"));
    xml.writeAttribute(QStringLiteral("tests"), QString::number(tests));
    xml.writeAttribute(QStringLiteral("failures"), QString::number(failures));
    xml.writeAttribute(QStringLiteral("errors"), QString::number(fleet.skipped.size()));
    xml.writeAttribute(QStringLiteral("skipped"), QString::number(skipped));
    xml.writeAttribute(QStringLiteral("time"), seconds(time));
    // The skipped-file suite is written only when a file was skipped, and ahead of the host
    // suites.
    if (!fleet.skipped.isEmpty())
        writeSkippedFiles(xml, fleet.skipped);
    for (const HostReport &host : fleet.hosts)
        writeHost(xml, host);
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

} // namespace report
