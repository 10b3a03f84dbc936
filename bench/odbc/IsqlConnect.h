#pragma once

#include <QString>

#include <optional>

namespace bench {

// unixODBC's own isql connecting with an ODBC connection string
// (SQLDriverConnect) and leaving at once: start to exit, in milliseconds, or
// nothing when it could not connect.
std::optional<double> timeIsqlConnect(const QString &connectionString);

// isql starting and leaving without connecting ("isql --version"): the part
// of the above that is the process's own start and exit.
std::optional<double> timeIsqlStart();

} // namespace bench
