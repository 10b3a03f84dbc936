#include "PluginSyntax.h"

#include <QRegularExpression>
#include <QSet>

namespace fuzzsyntax {
namespace {

// 'label'=value[UOM];[warn];[crit];[min];[max]: a threshold is a range
// ([@][start:][end], start "~" for minus infinity); "U" where no value could be had.
const QString kNumber = QStringLiteral(R"(-?[0-9]+(?:\.[0-9]+)?)");
const QString kRange = QStringLiteral(R"(@?(?:(?:~|%1)?:)?(?:%1)?)").arg(kNumber);
const QRegularExpression kPerfItem(
    QStringLiteral(R"(^'((?:[^'=]|'')+)'=(?:U|%1(?:s|ms|us|%|B|KB|MB|TB|c)?)(?:;%2(?:;%2(?:;(?:%1)?(?:;(?:%1)?)?)?)?)?$)")
        .arg(kNumber, kRange));
const QRegularExpression kStatus(QStringLiteral("^KORVEL VERIFY (OK|WARNING|CRITICAL|UNKNOWN) - "));

const QRegularExpression kMetricName(QStringLiteral("^[a-zA-Z_:][a-zA-Z0-9_:]*$"));
const QRegularExpression kLabelName(QStringLiteral("^[a-zA-Z_][a-zA-Z0-9_]*$"));
const QRegularExpression kFloat(
    QStringLiteral(R"(^(?:[+-]?(?:Inf|NaN)|[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)$)"));
const QRegularExpression kType(QStringLiteral("^(counter|gauge|histogram|summary|untyped)$"));

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// The items split at the spaces outside a label's quotes.
QStringList perfTokens(const QString &perfdata)
{
    QStringList tokens;
    QString token;
    bool quoted = false;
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

// Reads name{label="value",...} value from the start of line.
QString sampleFault(const QString &line, Sample *sample)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i) != u'{' && line.at(i) != u' ')
        ++i;
    sample->name = line.left(i);
    if (!kMetricName.match(sample->name).hasMatch())
        return QStringLiteral("not a metric name: ") + sample->name;
    if (i < line.size() && line.at(i) == u'{') {
        ++i;
        while (i < line.size() && line.at(i) != u'}') {
            const qsizetype equals = line.indexOf(u'=', i);
            if (equals < 0 || !kLabelName.match(line.sliced(i, equals - i)).hasMatch())
                return QStringLiteral("not a label name in: ") + line;
            const QString name = line.sliced(i, equals - i);
            i = equals + 1;
            if (i >= line.size() || line.at(i) != u'"')
                return QStringLiteral("a label value without quotes in: ") + line;
            QString value;
            for (++i;; ++i) {
                if (i >= line.size())
                    return QStringLiteral("a label value without its end in: ") + line;
                const QChar c = line.at(i);
                if (c == u'"')
                    break;
                if (c == u'\\') {
                    const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
                    if (next == u'\\' || next == u'"')
                        value += next;
                    else if (next == u'n')
                        value += u'\n';
                    else
                        return QStringLiteral("an escape the format has not in: ") + line;
                    ++i;
                } else {
                    value += c;
                }
            }
            sample->labels.append({name, value});
            ++i;
            if (i < line.size() && line.at(i) == u',')
                ++i;
            else if (i >= line.size() || line.at(i) != u'}')
                return QStringLiteral("labels run on in: ") + line;
        }
        if (i >= line.size())
            return QStringLiteral("labels without their end in: ") + line;
        ++i;
    }
    if (i >= line.size() || line.at(i) != u' ')
        return QStringLiteral("no value in: ") + line;
    // The writer puts no timestamp: the value ends the line.
    const QString value = line.sliced(i + 1);
    if (!kFloat.match(value).hasMatch())
        return QStringLiteral("not a float: ") + value;
    sample->value = value.endsWith(QStringLiteral("Inf")) ? (value.startsWith(u'-') ? -qInf() : qInf())
        : value.endsWith(QStringLiteral("NaN"))           ? qQNaN()
                                                          : value.toDouble();
    return {};
}

} // namespace

QString pluginOutputFault(const QByteArray &output, PluginOutput *read)
{
    if (!QByteArrayView(output).isValidUtf8())
        return QStringLiteral("not UTF-8");
    if (!output.endsWith('\n'))
        return QStringLiteral("no line feed at the end");
    const QString text = QString::fromUtf8(output);
    for (const QChar c : text) {
        if (isControl(c) && c != u'\n')
            return QStringLiteral("a control character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    QStringList lines = text.split(u'\n');
    lines.removeLast(); // after the last line feed
    const QString first = lines.takeFirst();
    const QRegularExpressionMatch status = kStatus.match(first);
    if (!status.hasMatch())
        return QStringLiteral("the first line starts with no status: ") + first;
    read->status = status.captured(1);
    const qsizetype bar = first.indexOf(u'|');
    if (bar < 1 || first.count(u'|') != 1 || first.mid(bar - 1, 3) != QStringLiteral(" | "))
        return QStringLiteral("not one ' | ' in the first line: ") + first;
    for (const QString &token : perfTokens(first.sliced(bar + 2))) {
        const QRegularExpressionMatch item = kPerfItem.match(token);
        if (!item.hasMatch())
            return QStringLiteral("not a performance data item: ") + token;
        read->perfLabels.append(item.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")));
    }
    for (const QString &line : lines) {
        if (line.contains(u'|'))
            return QStringLiteral("a '|' after the first line: ") + line;
    }
    return {};
}

QString expositionFault(const QByteArray &text, QList<Sample> *samples)
{
    if (!QByteArrayView(text).isValidUtf8())
        return QStringLiteral("not UTF-8");
    if (!text.endsWith('\n'))
        return QStringLiteral("no line feed at the end");
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    lines.removeLast();
    QSet<QString> typed;
    QSet<QString> series;
    QString family;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("# HELP ")) || line.startsWith(QStringLiteral("# TYPE "))) {
            const QStringList words = line.sliced(7).split(u' ');
            if (!kMetricName.match(words.first()).hasMatch() || words.size() < 2)
                return QStringLiteral("a HELP or TYPE without a metric: ") + line;
            if (line.startsWith(QStringLiteral("# TYPE "))) {
                if (words.size() != 2 || !kType.match(words.at(1)).hasMatch())
                    return QStringLiteral("not a type: ") + line;
                if (typed.contains(words.first()))
                    return QStringLiteral("a family typed twice: ") + line;
                typed.insert(words.first());
                family = words.first();
            }
            continue;
        }
        Sample sample;
        const QString fault = sampleFault(line, &sample);
        if (!fault.isEmpty())
            return fault;
        if (sample.name != family)
            return QStringLiteral("a sample outside its family: ") + line;
        QStringList key{sample.name};
        for (const auto &[name, value] : sample.labels)
            key.append(name + QStringLiteral("\x01") + value);
        std::sort(key.begin() + 1, key.end());
        if (series.contains(key.join(u'\x02')))
            return QStringLiteral("a series twice: ") + line;
        series.insert(key.join(u'\x02'));
        samples->append(sample);
    }
    return {};
}

} // namespace fuzzsyntax
