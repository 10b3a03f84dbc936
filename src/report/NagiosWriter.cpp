#include "NagiosWriter.h"

#include "Report.h"
#include "ReportText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace report {
namespace {

// The first line is what a monitoring system lists and sends in its alerts:
// the failure named there is cut to a glance.
constexpr qsizetype kHeadlineLength = 100;
// Nagios keeps the first 8 KiB of a plugin's output; a long message from a
// server is cut so that one row cannot push the others out.
constexpr qsizetype kLineLength = 400;

const QChar kEllipsis(0x2026);

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

// A text as the monitoring system can carry it inside one line: a line break
// would end the line and a '|' would start the performance data, so both are
// replaced; other control characters are shown as escapes.
QString plainText(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            line += QStringLiteral(" / ");
        } else if (c == u'|') {
            line += QChar(0x00A6); // the broken bar keeps the look of a pipe in a command
        } else {
            line += c;
        }
    }
    return visibleText(line);
}

// At most length characters, the cut marked, never between the halves of a
// surrogate pair.
QString shortened(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    qsizetype cut = length - 1;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    QString kept = text.left(cut);
    while (kept.endsWith(u' '))
        kept.chop(1);
    return kept + kEllipsis;
}

// "Get URL http://host/: could not connect", in one line.
QString describe(const CheckResult &result)
{
    QString what = result.name.isEmpty() ? result.group : result.group + u' ' + result.name;
    if (!result.message.isEmpty())
        what += QStringLiteral(": ") + result.message;
    return plainText(what);
}

bool ranToAVerdict(const CheckResult &result)
{
    return result.outcome == Outcome::Passed || result.outcome == Outcome::Warning
        || result.outcome == Outcome::Failed;
}

// A warning counts as a failure under --strict, as it does for the other formats.
bool isCritical(const Report &report)
{
    return report.count(Outcome::Failed) > 0 || (report.strict && report.count(Outcome::Warning) > 0);
}

QString statusWord(int status)
{
    switch (status) {
    case 0: return QStringLiteral("OK");
    case 1: return QStringLiteral("WARNING");
    case 2: return QStringLiteral("CRITICAL");
    }
    return QStringLiteral("UNKNOWN");
}

// The row named in the first line: the first failure, else the first warning.
const CheckResult *firstProblem(const Report &report)
{
    for (const Outcome outcome : {Outcome::Failed, Outcome::Warning}) {
        const auto found = std::find_if(report.results.begin(), report.results.end(),
                                         [outcome](const CheckResult &result) { return result.outcome == outcome; });
        if (found != report.results.end())
            return &*found;
    }
    return nullptr;
}

// A performance data label: quoted, a quote inside doubled, and no '=',
// which the systems take as the end of the label.
QString perfLabel(const QString &id)
{
    QString label = plainText(id);
    label.replace(u'=', u'_');
    label.replace(QStringLiteral("'"), QStringLiteral("''"));
    if (label.isEmpty())
        label = QStringLiteral("unnamed");
    return u'\'' + label + u'\'';
}

// QString::number writes the C locale's decimal point whatever the user's
// locale, as the plugin rules ask.
QString perfItem(const QString &label, const QString &value, const QString &thresholds = QStringLiteral(";;"))
{
    return perfLabel(label) + u'=' + value + thresholds + QStringLiteral(";0");
}

QString secondsValue(double seconds)
{
    return QString::number(std::max(0.0, seconds), 'f', 3) + u's';
}

// The counts first, as the graphs of most systems tell labels apart by their
// first characters; then each check's seconds, "U" where it did not run.
QStringList performanceData(const Report &report)
{
    const QString warnings = report.strict ? QStringLiteral(";;0") : QStringLiteral(";0;");
    QStringList items{
        perfItem(QStringLiteral("passed"), QString::number(report.count(Outcome::Passed))),
        perfItem(QStringLiteral("warning"), QString::number(report.count(Outcome::Warning)), warnings),
        perfItem(QStringLiteral("failed"), QString::number(report.count(Outcome::Failed)), QStringLiteral(";;0")),
        perfItem(QStringLiteral("skipped"), QString::number(report.count(Outcome::Skipped))),
    };
    if (std::isfinite(report.seconds))
        items.append(perfItem(QStringLiteral("seconds"), secondsValue(report.seconds)));
    for (const CheckResult &result : report.results) {
        if (result.outcome == Outcome::Skipped || !std::isfinite(result.seconds))
            items.append(perfItem(result.id, QStringLiteral("U")));
        else if (ranToAVerdict(result))
            items.append(perfItem(result.id, secondsValue(result.seconds)));
    }
    return items;
}

// "CRITICAL: Get URL http://host/: could not connect — fix: start the server"
QString problemLine(const CheckResult &result)
{
    QString line = (result.outcome == Outcome::Failed ? QStringLiteral("CRITICAL: ") : QStringLiteral("WARNING: "))
        + describe(result);
    if (!result.fix.isEmpty())
        line += QStringLiteral(" \u2014 fix: ") + plainText(result.fix);
    return shortened(line, kLineLength);
}

} // namespace

QByteArray writeNagios(const Report &report)
{
    const int ran = int(std::count_if(report.results.begin(), report.results.end(), ranToAVerdict));
    QString headline = QStringLiteral("KORVEL VERIFY %1 - %2 of %3 passed")
                           .arg(statusWord(nagiosExitStatus(report)))
                           .arg(report.count(Outcome::Passed))
                           .arg(ran);
    if (const CheckResult *problem = firstProblem(report))
        headline += QStringLiteral(": ") + shortened(describe(*problem), kHeadlineLength);

    QString text = headline + QStringLiteral(" | ") + performanceData(report).join(u' ') + u'\n';
    for (const CheckResult &result : report.results) {
        if (result.outcome == Outcome::Failed || result.outcome == Outcome::Warning)
            text += problemLine(result) + u'\n';
    }
    return text.toUtf8();
}

int nagiosExitStatus(const Report &report)
{
    if (isCritical(report))
        return 2;
    return report.count(Outcome::Warning) > 0 ? 1 : 0;
}

QByteArray nagiosUnknownLine(const QString &message)
{
    return QStringLiteral("KORVEL VERIFY UNKNOWN - %1\n").arg(plainText(message.simplified())).toUtf8();
}

} // namespace report
