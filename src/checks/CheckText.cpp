#include "CheckText.h"

namespace checks {

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == u' ')
        ++first;
    while (end > first && text.at(end - 1) == u' ')
        --end;
    return text.mid(first, end - first);
}

bool passesSchemeTest(const QString &text)
{
    return text.contains(u"http://", Qt::CaseInsensitive) || text.contains(u"https://", Qt::CaseInsensitive);
}

} // namespace checks
