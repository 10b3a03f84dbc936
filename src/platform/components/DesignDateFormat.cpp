#include "DesignDateFormat.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

// Longest first, so that "dddd" is not read as "dd" twice.
constexpr std::array<std::pair<const char16_t *, const char16_t *>, 19> kFields{{
    {u"dddd", u"dddd"}, {u"ddd", u"ddd"}, {u"dd", u"dd"}, {u"d", u"d"},
    {u"MMMM", u"MMMM"}, {u"MMM", u"MMM"}, {u"MM", u"MM"}, {u"M", u"M"},
    {u"yyyy", u"yyyy"}, {u"yy", u"yy"},
    {u"HH", u"HH"}, {u"H", u"H"}, {u"hh", u"hh"}, {u"h", u"h"},
    {u"mm", u"mm"}, {u"m", u"m"}, {u"ss", u"ss"}, {u"s", u"s"},
    {u"tt", u"AP"},
}};

// Literal text goes out quoted where Qt could read a letter as a field.
void appendLiteral(QString &format, const QString &literal)
{
    QString escaped = literal;
    escaped.replace(u'\'', QStringLiteral("''"));
    if (std::any_of(literal.begin(), literal.end(), [](QChar c) { return c.isLetter(); }))
        format += u'\'' + escaped + u'\'';
    else
        format += escaped;
}

} // namespace

QString qtDateTimeFormat(const QString &designFormat)
{
    QString format;
    QString literal;
    bool quoted = false;
    qsizetype at = 0;
    while (at < designFormat.size()) {
        const QStringView rest = QStringView(designFormat).sliced(at);
        // A doubled quote is a quote itself, within quotes or not.
        if (rest.startsWith(u"''")) {
            literal += u'\'';
            at += 2;
            continue;
        }
        if (rest.front() == u'\'') {
            quoted = !quoted;
            ++at;
            continue;
        }
        const auto field = std::find_if(kFields.begin(), kFields.end(), [&](const auto &candidate) {
            return rest.startsWith(QStringView(candidate.first));
        });
        if (quoted || field == kFields.end()) {
            literal += rest.front();
            ++at;
            continue;
        }
        appendLiteral(format, std::exchange(literal, QString()));
        format += QStringView(field->second);
        at += QStringView(field->first).size();
    }
    appendLiteral(format, literal);
    return format;
}

} // namespace platform
