#pragma once

#include <QString>

namespace platform {

// A date picker's custom format as the designs write it, turned into a Qt
// date-time display format. The fields are d, dd, ddd, dddd, M, MM, MMM,
// MMMM, yy, yyyy, h, hh (12-hour), H, HH (24-hour), m, mm, s, ss and tt (AM
// or PM); text in single quotes ('' is a quote) and any other letter are
// shown as written. Qt has no 12-hour clock without AM or PM, so h and hh
// without tt show the 24-hour clock.
QString qtDateTimeFormat(const QString &designFormat);

} // namespace platform
