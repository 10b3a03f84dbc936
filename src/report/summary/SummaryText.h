#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace report {

// A file name's bytes as text that any output can carry: valid UTF-8 stays
// as it is; a byte that is not UTF-8, and a control character, shows as
// "\xFF", so that a name is never changed into another one that exists.
QString fileNameText(const QByteArray &fileName);

// "2026-12-13T06:38:54Z", as the reports write it.
QString isoTime(const QDateTime &time);

// "2026-12-13 06:38:54", for people.
QString shortTime(const QDateTime &time);

} // namespace report
