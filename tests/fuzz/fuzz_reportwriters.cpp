// The report's writers fed any row text: whatever a server, a page or a
// driver says, the JSON is valid UTF-8 that a JSON reader takes and gives
// the text back (lone surrogates as U+FFFD), the JUnit XML is well formed,
// the table holds no control character but its line ends, the monitoring
// plugin's output keeps the plugin rules and its exit status the outcome,
// and the Prometheus text keeps the exposition format and gives the texts
// back in its labels.
#include "FuzzExpect.h"
#include "PluginSyntax.h"

#include "report/JsonWriter.h"
#include "report/JunitWriter.h"
#include "report/NagiosWriter.h"
#include "report/PrometheusWriter.h"
#include "report/Report.h"
#include "report/ReportText.h"
#include "report/TableWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// Seconds as a timer gives them and as none should: the writers must not
// let an odd figure break their syntax.
constexpr double kSeconds[] = {0.25, 0, 1e-7, 59.9995, 86400 * 365.0, -1, 1e300, 5e-324,
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 0.1 + 0.2};

void expectNoFault(const QString &fault)
{
    if (!fault.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(fault));
    FUZZ_EXPECT(fault.isEmpty());
}

// 2 where a row failed, or warned under --strict; 1 where one warned; else 0.
int expectedNagiosStatus(const report::Report &report)
{
    const auto any = [&report](report::Outcome outcome) { return report.count(outcome) > 0; };
    if (any(report::Outcome::Failed) || (report.strict && any(report::Outcome::Warning)))
        return 2;
    return any(report::Outcome::Warning) ? 1 : 0;
}

void expectPluginOutput(const report::Report &report)
{
    fuzzsyntax::PluginOutput read;
    expectNoFault(fuzzsyntax::pluginOutputFault(report::writeNagios(report), &read));
    const int status = report::nagiosExitStatus(report);
    FUZZ_EXPECT(status == expectedNagiosStatus(report));
    FUZZ_EXPECT(read.status == QStringList({"OK", "WARNING", "CRITICAL"}).at(status));
    FUZZ_EXPECT(read.perfLabels.mid(0, 4) == QStringList({"passed", "warning", "failed", "skipped"}));
}

QString labelOf(const fuzzsyntax::Sample &sample, const QString &name)
{
    for (const auto &[label, value] : sample.labels) {
        if (label == name)
            return value;
    }
    return QStringLiteral("(no label %1)").arg(name);
}

// The row's id and group come back from every label that carries them, and
// the check has exactly one outcome.
void expectExposition(const report::Report &report, const QString &text)
{
    QList<fuzzsyntax::Sample> samples;
    expectNoFault(fuzzsyntax::expositionFault(report::writePrometheus(report), &samples));
    const QString valid = report::validText(text);
    double outcomes = 0;
    bool hasState = false;
    for (const report::CheckResult &result : report.results)
        hasState = hasState || (result.id == text && result.outcome != report::Outcome::Info);
    for (const fuzzsyntax::Sample &sample : samples) {
        if (sample.name.startsWith(QStringLiteral("korvel_verify_check_"))) {
            FUZZ_EXPECT(labelOf(sample, QStringLiteral("check")) == valid);
        }
        if (sample.name == QStringLiteral("korvel_verify_check_success")) {
            FUZZ_EXPECT(labelOf(sample, QStringLiteral("group")) == valid);
        } else if (sample.name == QStringLiteral("korvel_verify_check_outcome")) {
            outcomes += sample.value;
        } else if (sample.name == QStringLiteral("korvel_verify_build_info")) {
            // The Qt row's first word, else the Qt the program runs on; the engine's whole row.
            FUZZ_EXPECT(labelOf(sample, QStringLiteral("qt"))
                        == (text.isEmpty() ? QString::fromLatin1(qVersion()) : valid.section(u' ', 0, 0)));
            FUZZ_EXPECT(labelOf(sample, QStringLiteral("engine")) == valid);
            FUZZ_EXPECT(labelOf(sample, QStringLiteral("version")) == report.programVersion);
        }
    }
    FUZZ_EXPECT(outcomes == (hasState ? 1 : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The input as UTF-16 code units, so that lone surrogates come too. The
    // first byte chooses the row's outcome (and a second row's); the second
    // byte --strict (bit 0), the second row of the same id (bit 1) and the
    // seconds (bits 2 to 5).
    if (size < 2)
        return 0;
    QString text(qsizetype((size - 2) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 2, size_t(text.size()) * 2);
    const auto outcome = report::Outcome(data[0] % 5);
    const double seconds = kSeconds[(data[1] >> 2) % std::size(kSeconds)];

    report::Report report;
    report.programVersion = QStringLiteral("1.3.0");
    report.host = text;
    report.strict = (data[1] & 1) != 0;
    report.seconds = seconds;
    report::CheckResult result{text, text, text, outcome, text, {{QStringLiteral("title"), text}, {text, text}}, seconds, text};
    report.results.append(result);
    if ((data[1] & 2) != 0) {
        result.outcome = report::Outcome(data[0] / 5 % 5);
        report.results.append(result);
    }
    // The rows the Prometheus build information takes its versions from.
    for (const char *id : {"environment/qt", "environment/browser/chromium"})
        report.results.append({QString::fromLatin1(id), QStringLiteral("Environment"), QString(), report::Outcome::Info, text, {}, 0, QString()});

    const QByteArray json = report::writeJson(report);
    FUZZ_EXPECT(QByteArrayView(json).isValidUtf8());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    FUZZ_EXPECT(document.isObject());
    const QJsonObject check = document.object().value(QStringLiteral("checks")).toArray().at(0).toObject();
    // Qt's reader drops U+FEFF inside a string (it takes it for a byte order mark); the writer wrote it.
    const auto withoutBom = [](QString value) { return value.remove(QChar(0xFEFF)); };
    FUZZ_EXPECT(withoutBom(check.value(QStringLiteral("message")).toString()) == withoutBom(report::validText(text)));

    const QByteArray junit = report::writeJunit(report);
    FUZZ_EXPECT(QByteArrayView(junit).isValidUtf8());
    QXmlStreamReader xml(junit);
    while (!xml.atEnd())
        xml.readNext();
    FUZZ_EXPECT(!xml.hasError());

    const QString table = QString::fromUtf8(report::writeTable(report));
    for (const QChar c : table)
        FUZZ_EXPECT(c == u'\n' || !(c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)));

    expectPluginOutput(report);
    expectExposition(report, text);
    return 0;
}
