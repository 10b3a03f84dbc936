#include "ConnectionAttributes.h"

namespace platform {
namespace {

constexpr QChar kSeparator = QLatin1Char(';');
constexpr QChar kOpenBrace = QLatin1Char('{');
constexpr QChar kCloseBrace = QLatin1Char('}');

// Reads a value in braces that starts at `position` (the "{"); returns the
// value and leaves `position` after the closing "}". An unclosed brace runs
// to the end of the text.
QString readBracedValue(const QString &text, qsizetype &position)
{
    QString value;
    ++position;
    while (position < text.size()) {
        const QChar c = text.at(position++);
        if (c != kCloseBrace) {
            value.append(c);
        } else if (position < text.size() && text.at(position) == kCloseBrace) {
            value.append(kCloseBrace);
            ++position;
        } else {
            break;
        }
    }
    return value;
}

} // namespace

QList<ConnectionAttribute> splitConnectionString(const QString &connectionString)
{
    QList<ConnectionAttribute> attributes;
    qsizetype position = 0;
    while (position < connectionString.size()) {
        const qsizetype start = position;
        ConnectionAttribute attribute;
        while (position < connectionString.size() && connectionString.at(position) != QLatin1Char('=')
               && connectionString.at(position) != kSeparator)
            ++position;
        attribute.key = connectionString.sliced(start, position - start).trimmed();

        if (position < connectionString.size() && connectionString.at(position) == QLatin1Char('=')) {
            ++position;
            while (position < connectionString.size() && connectionString.at(position).isSpace())
                ++position;
            if (position < connectionString.size() && connectionString.at(position) == kOpenBrace) {
                attribute.value = readBracedValue(connectionString, position);
                while (position < connectionString.size() && connectionString.at(position) != kSeparator)
                    ++position;
            } else {
                const qsizetype valueStart = position;
                while (position < connectionString.size() && connectionString.at(position) != kSeparator)
                    ++position;
                attribute.value = connectionString.sliced(valueStart, position - valueStart);
            }
        }
        attribute.text = connectionString.sliced(start, position - start);
        if (position < connectionString.size())
            ++position; // the separator
        if (!attribute.text.trimmed().isEmpty())
            attributes.append(attribute);
    }
    return attributes;
}

QString joinConnectionString(const QList<ConnectionAttribute> &attributes)
{
    QStringList texts;
    texts.reserve(attributes.size());
    for (const ConnectionAttribute &attribute : attributes)
        texts.append(attribute.text);
    return texts.join(kSeparator);
}

QString connectionStringValue(const QString &value)
{
    // A brace anywhere: drivers skip white space before a "{", so a value
    // such as "\t{x" would otherwise open a braced value of its own. A ";"
    // would end the value and start an attribute of its own, and white space
    // at the start would be skipped.
    const bool plain = !value.contains(kOpenBrace) && !value.contains(kCloseBrace) && !value.contains(kSeparator)
        && (value.isEmpty() || !value.front().isSpace());
    if (plain)
        return value;
    QString doubled = value;
    doubled.replace(kCloseBrace, QStringLiteral("}}"));
    return kOpenBrace + doubled + kCloseBrace;
}

} // namespace platform
