#include "ReportText.h"

#include "CheckResult.h"

#include "platform/TextDecoding.h"

#include <utility>

namespace report {
namespace {

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString validText(QString text)
{
    return platform::replaceLoneSurrogates(std::move(text));
}

QString xmlText(const QString &text)
{
    const QString valid = validText(text);
    QString kept;
    kept.reserve(valid.size());
    for (qsizetype i = 0; i < valid.size(); ++i) {
        const QChar c = valid.at(i);
        if (c.isHighSurrogate()) { // with its partner: validText left no lone one
            kept += c;
            kept += valid.at(++i);
        } else if (isXmlCharacter(c.unicode())) {
            kept += c;
        }
    }
    return kept;
}

QString visibleText(const QString &text)
{
    const QString valid = validText(text);
    QString shown;
    shown.reserve(valid.size());
    for (const QChar c : valid) {
        if (!isControl(c.unicode()))
            shown += c;
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (c == u'\r')
            shown += QStringLiteral("\\r");
        else if (c == u'\n')
            shown += QStringLiteral("\\n");
        else
            shown += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    }
    return shown;
}

void makeTextValid(CheckResult &result)
{
    for (QString *text : {&result.id, &result.group, &result.name, &result.message, &result.fix})
        *text = validText(std::move(*text));
    for (auto &[key, value] : result.details) {
        key = validText(std::move(key));
        if (value.typeId() == QMetaType::QString)
            value = validText(value.toString());
    }
}

QString oneLineText(const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QStringLiteral(" / "));
    return visibleText(line);
}

} // namespace report
