#include "PrometheusWriter.h"

#include "Report.h"
#include "ReportText.h"

#include <QSet>

#include <cmath>

namespace report {
namespace {

// A label value in quotes: the format escapes the backslash, the double quote
// and the line feed; everything else goes as it is, in UTF-8.
QByteArray labelValue(const QString &text)
{
    QByteArray escaped;
    for (const char c : validText(text).toUtf8()) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '"')
            escaped += "\\\"";
        else if (c == '\n')
            escaped += "\\n";
        else
            escaped += c;
    }
    return escaped;
}

// HELP text escapes the backslash and the line feed only.
QByteArray helpText(const char *text)
{
    QByteArray escaped(text);
    return escaped.replace('\\', "\\\\").replace('\n', "\\n");
}

// In the C locale whatever the user's, and as few digits as read back to the
// same double; the format's own words for what is not a finite number.
QByteArray number(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    return QByteArray::number(value, 'f', QLocale::FloatingPointShortest);
}

struct Label {
    const char *name;
    QString value;
};

class Exposition {
public:
    // A family's HELP and TYPE once, then all its samples together; a family
    // without samples is left out.
    void family(const char *name, const char *help, const QList<QByteArray> &samples)
    {
        if (samples.isEmpty())
            return;
        m_text += "# HELP " + QByteArray(name) + ' ' + helpText(help) + '\n';
        m_text += "# TYPE " + QByteArray(name) + " gauge\n";
        for (const QByteArray &sample : samples)
            m_text += name + sample;
    }

    QByteArray text() const { return m_text; }

private:
    QByteArray m_text;
};

// The part of a sample after the family's name: labels, value, line feed (no timestamp).
QByteArray sample(const QList<Label> &labels, double value)
{
    QByteArray line;
    if (!labels.isEmpty()) {
        line += '{';
        for (qsizetype i = 0; i < labels.size(); ++i) {
            if (i > 0)
                line += ',';
            line += labels.at(i).name + QByteArray("=\"") + labelValue(labels.at(i).value) + '"';
        }
        line += '}';
    }
    return line + ' ' + number(value) + '\n';
}

bool ran(Outcome outcome)
{
    return outcome == Outcome::Passed || outcome == Outcome::Warning || outcome == Outcome::Failed;
}

// The checks that have a state: no info rows, and each id once (the first
// row of an id), since the collector refuses a file with a series twice.
QList<const CheckResult *> checksWithState(const Report &report)
{
    QList<const CheckResult *> checks;
    QSet<QString> ids;
    for (const CheckResult &result : report.results) {
        if (result.outcome != Outcome::Info && !ids.contains(result.id)) {
            ids.insert(result.id);
            checks.append(&result);
        }
    }
    return checks;
}

QString environmentMessage(const Report &report, const QString &id)
{
    for (const CheckResult &result : report.results) {
        if (result.id == id && result.outcome == Outcome::Info)
            return result.message;
    }
    return {};
}

// The Qt row reads "6.4.2 (built with 6.4.2), platform offscreen": the
// version is its first word. Without the row, the Qt this program runs on.
QString qtVersion(const Report &report)
{
    const QString message = environmentMessage(report, QStringLiteral("environment/qt"));
    if (message.isEmpty())
        return QString::fromLatin1(qVersion());
    return message.section(QLatin1Char(' '), 0, 0);
}

// The engine's rows hold a bare version each; Chromium's says more than Qt
// WebEngine's, which is Qt's own. Without the engine's plugin neither row
// is there (a single "environment/browser" row says it is absent).
QString engineVersion(const Report &report)
{
    const QString chromium = environmentMessage(report, QStringLiteral("environment/browser/chromium"));
    return chromium.isEmpty() ? environmentMessage(report, QStringLiteral("environment/browser/qtwebengine"))
                              : chromium;
}

// When the run ended, in Unix seconds: the file is written then.
double endedAt(const Report &report)
{
    const QDateTime started = report.started.isValid() ? report.started : QDateTime::currentDateTimeUtc();
    const double seconds = std::isfinite(report.seconds) ? report.seconds : 0;
    return double(started.toMSecsSinceEpoch()) / 1000.0 + seconds;
}

} // namespace

QByteArray writePrometheus(const Report &report)
{
    const QList<const CheckResult *> checks = checksWithState(report);
    QList<QByteArray> success;
    QList<QByteArray> outcomes;
    QList<QByteArray> durations;
    for (const CheckResult *check : checks) {
        if (ran(check->outcome)) {
            success.append(sample({{"check", check->id}, {"group", check->group}},
                                  check->outcome == Outcome::Passed ? 1 : 0));
            durations.append(sample({{"check", check->id}}, check->seconds));
        }
        for (const Outcome state : {Outcome::Passed, Outcome::Warning, Outcome::Failed, Outcome::Skipped})
            outcomes.append(sample({{"check", check->id}, {"outcome", outcomeName(state)}},
                                   check->outcome == state ? 1 : 0));
    }

    Exposition exposition;
    exposition.family("korvel_verify_build_info",
                      "The verify program, the Qt it runs on and its browser engine's Chromium version; always 1.",
                      {sample({{"version", report.programVersion},
                               {"qt", qtVersion(report)},
                               {"engine", engineVersion(report)}},
                              1)});
    exposition.family("korvel_verify_ready",
                      "1 when the workstation report passed (no check failed; under --strict none warned), else 0.",
                      {sample({}, report.passed() ? 1 : 0)});
    exposition.family("korvel_verify_last_run_timestamp_seconds",
                      "When the last workstation report ended, in Unix seconds.", {sample({}, endedAt(report))});
    exposition.family("korvel_verify_check_success",
                      "1 when the check passed, 0 when it failed or warned; checks that did not run are left out.",
                      success);
    exposition.family("korvel_verify_check_outcome",
                      "What became of the check: 1 on its outcome (passed, warning, failed, skipped), 0 on the others.",
                      outcomes);
    exposition.family("korvel_verify_check_duration_seconds", "How long the check took, in seconds.", durations);
    return exposition.text();
}

} // namespace report
