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

// Literal text goes out quoted where Qt could read it as a field.
void appendLiteral(QString &format, const QString &literal)
{
    if (literal.isEmpty())
        return;
    bool plain = true;
    for (QChar c : literal)
        plain = plain && !c.isLetter() && c != u'\'';
    if (plain) {
        format += literal;
        return;
    }
    QString quoted = literal;
    quoted.replace(u'\'', QStringLiteral("''"));
    format += u'\'' + quoted + u'\'';
}

} // namespace

QString qtDateTimeFormat(const QString &designFormat)
{
    QString format;
    QString literal;
    qsizetype at = 0;
    while (at < designFormat.size()) {
        if (designFormat.at(at) == u'\'') {
            // Quoted text; a doubled quote is a quote itself, within quotes or not.
            if (designFormat.mid(at, 2) == QStringLiteral("''")) {
                literal += u'\'';
                at += 2;
                continue;
            }
            qsizetype end = at + 1;
            while (end < designFormat.size()) {
                if (designFormat.mid(end, 2) == QStringLiteral("''")) {
                    literal += u'\'';
                    end += 2;
                } else if (designFormat.at(end) == u'\'') {
                    break;
                } else {
                    literal += designFormat.at(end++);
                }
            }
            at = end + 1;
            continue;
        }
        const auto field = std::find_if(kFields.begin(), kFields.end(), [&](const auto &candidate) {
            return QStringView(designFormat).sliced(at).startsWith(QStringView(candidate.first));
        });
        if (field == kFields.end()) {
            literal += designFormat.at(at++);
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
