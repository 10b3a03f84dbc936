#include "HtmlSkeleton.h"

namespace fuzzhtml {
namespace {

bool isNameCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
        || c == u'!' || c == u'/';
}

void makePlain(QString &text)
{
    if (!text.isEmpty())
        text = QStringLiteral("x");
}

void makePlain(report::CheckTrouble &trouble)
{
    for (QString *text : {&trouble.id, &trouble.group, &trouble.name})
        makePlain(*text);
    for (report::FixGroup &group : trouble.fixes) {
        makePlain(group.fix);
        for (QString &host : group.hosts)
            makePlain(host);
    }
}

} // namespace

std::optional<QStringList> skeleton(const QString &page)
{
    QStringList tags;
    qsizetype i = 0;
    const auto at = [&page](qsizetype index) { return index < page.size() ? page.at(index) : QChar(); };
    while ((i = page.indexOf(u'<', i)) >= 0) {
        ++i;
        QString tag;
        while (isNameCharacter(at(i)))
            tag += page.at(i++);
        if (tag.isEmpty())
            return std::nullopt;
        for (;;) {
            while (at(i) == u' ')
                ++i;
            if (at(i) == u'>')
                break;
            if (i >= page.size())
                return std::nullopt;
            QString attribute;
            while (i < page.size() && at(i) != u'=' && at(i) != u'>' && at(i) != u' ')
                attribute += page.at(i++);
            if (at(i) == u'=') {
                if (at(++i) != u'"')
                    return std::nullopt;
                const qsizetype end = page.indexOf(u'"', i + 1);
                if (end < 0 || page.sliced(i + 1, end - i - 1).contains(u'<'))
                    return std::nullopt;
                i = end + 1;
            }
            tag += u' ' + attribute;
        }
        tags.append(tag);
    }
    return tags;
}

report::FleetSummary withPlainTexts(report::FleetSummary fleet)
{
    for (report::HostReport &host : fleet.hosts) {
        makePlain(host.host);
        makePlain(host.programVersion);
        for (report::HostCheck &check : host.checks) {
            for (QString *text : {&check.id, &check.group, &check.name, &check.message, &check.fix})
                makePlain(*text);
        }
    }
    for (report::SkippedFile &file : fleet.skipped)
        makePlain(file.reason);
    for (report::SetAsideReport &older : fleet.setAside)
        makePlain(older.host);
    for (QList<report::CheckTrouble> *troubles : {&fleet.failures, &fleet.warnings}) {
        for (report::CheckTrouble &trouble : *troubles)
            makePlain(trouble);
    }
    for (report::CheckColumn &column : fleet.columns) {
        for (QString *text : {&column.id, &column.group, &column.name})
            makePlain(*text);
    }
    return fleet;
}

QString escaped(QString text)
{
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'"', QStringLiteral("&quot;"));
}

} // namespace fuzzhtml
