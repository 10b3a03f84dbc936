/*
 * Parses a monitoring plugin's output by the rules alone. The raw bytes are first checked as a
 * whole: valid UTF-8, a final line feed, no control characters and exactly one '|'. Then the first
 * line is matched by kFirstLine, and its performance data is split by perfTokens and matched item
 * by item with kPerfItem. Any broken rule stops the parse, with a message in *error and no result.
 */
#include "PluginOutput.h"

#include <QRegularExpression>

namespace reporttesting {
namespace {

// 'label'=value[UOM];[warn];[crit];[min];[max], the label always quoted here;
// a threshold is a range ([@][start:][end], start "~" for minus infinity).
const QString kNumber = QStringLiteral(R"(-?[0-9]+(?:\.[0-9]+)?)");
// A threshold range is an optional '@', then an optional start ending in ':' (the start may be '~'
// or a number), then an optional end, as in @10:20, ~:5, 10 or 5:. The pattern also matches
// nothing, so an empty threshold between semicolons passes.
const QString kRange = QStringLiteral(R"(@?(?:(?:~|%1)?:)?(?:%1)?)").arg(kNumber);
const QRegularExpression kPerfItem(
    QStringLiteral(R"(^'((?:[^'=]|'')+)'=(U|%1)(s|ms|us|%|B|KB|MB|TB|c)?(?:;(%2)(?:;(%2)(?:;(%1)?(?:;(%1)?)?)?)?)?$)")
        .arg(kNumber, kRange));
const QRegularExpression kFirstLine(
    QStringLiteral(R"(^KORVEL VERIFY (OK|WARNING|CRITICAL|UNKNOWN) - ([0-9]+) of ([0-9]+) passed(?:: ([^|]+))? \| (.+)$)"));

// The items split at the spaces outside the quotes of a label.
QStringList perfTokens(const QString &perfdata)
{
    QStringList tokens;
    QString token;
    bool quoted = false;
    // "'a b'=1 'c'=2" gives two tokens; two spaces in a row give an empty token, which no item
    // matches.
    for (const QChar c : perfdata) {
        if (c == u'\'')
            quoted = !quoted; // a doubled quote turns it off and on again
        if (c == u' ' && !quoted) {
            tokens.append(token);
            token.clear();
        } else {
            token += c;
        }
    }
    tokens.append(token);
    return tokens;
}

} // namespace

std::optional<PluginOutput> readPluginOutput(const QByteArray &output, QString *error)
{
    // error must point to a string, since every failure writes through it; on success it is left
    // untouched.
    const auto fail = [error](const QString &why) {
        *error = why;
        return std::nullopt;
    };
    if (!QByteArrayView(output).isValidUtf8())
        return fail(QStringLiteral("the output is not UTF-8"));
    if (!output.endsWith('\n'))
        return fail(QStringLiteral("the output does not end with a line feed"));
    const QString text = QString::fromUtf8(output);
    for (const QChar c : text) {
        // C0 controls other than the line feed are refused, as are DEL and the C1 range.
        if ((c.unicode() < 0x20 && c != u'\n') || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return fail(QStringLiteral("a control character U+%1 in the output").arg(c.unicode(), 4, 16, QLatin1Char('0')));
    }
    if (text.count(u'|') != 1)
        return fail(QStringLiteral("%1 '|' in the output where only the performance data's may stand").arg(text.count(u'|')));

    QStringList lines = text.split(u'\n');
    lines.removeLast(); // after the last line feed
    // lines holds at least one element here, because the output ends with a line feed; an output
    // of only a line feed leaves an empty first line, which does not match.
    const QRegularExpressionMatch first = kFirstLine.match(lines.takeFirst());
    if (!first.hasMatch())
        return fail(QStringLiteral("the first line is not the plugin's: %1").arg(text.section(u'\n', 0, 0)));
    PluginOutput read;
    read.status = first.captured(1);
    read.passed = first.captured(2).toInt();
    read.ran = first.captured(3).toInt();
    read.problem = first.captured(4);
    for (const QString &token : perfTokens(first.captured(5))) {
        const QRegularExpressionMatch item = kPerfItem.match(token);
        if (!item.hasMatch())
            return fail(QStringLiteral("not a performance data item: %1").arg(token));
        if (item.captured(2) == u"U" && !item.captured(3).isEmpty())
            return fail(QStringLiteral("a unit after U: %1").arg(token));
        // Captures 1 to 7 are the label, the value or U, the unit, warn, crit, min and max; any
        // that are absent stay empty.
        read.perfdata.append({item.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")), item.captured(2),
                              item.captured(3), item.captured(4), item.captured(5), item.captured(6),
                              item.captured(7)});
    }
    read.lines = lines;
    return read;
}

} // namespace reporttesting
