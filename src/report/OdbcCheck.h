#pragma once

#include "CheckResult.h"

namespace report {

// "Check ODBC" without its window: the line is split as the window splits
// it, the password (which never comes from the command line) goes into its
// field, and the window's own steps open a connection with the window's
// time-out. The result is "Connected" or the driver's own words; the
// connection string is never part of it. A run without a line skips it.
//
// On success the details name the driver as it reports itself.
CheckResult runOdbcCheck(const QString &line, const QString &password);

// The driver's words with the password masked where the driver echoes what
// it was given: the value of a password= or pwd= attribute of a connection
// string, and the password in quotes. Nothing else is touched, so that the
// rest of the text (an address, a version) tells nothing of the password.
QString maskEchoedPassword(const QString &text, const QString &password);

} // namespace report
