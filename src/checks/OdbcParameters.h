#pragma once

#include <QString>

namespace checks {

// The five fields of the database check's parameter line,
// "database;user;password;hostname;port".
struct OdbcParameters {
    QString database;
    QString user;
    QString password;
    QString hostname;
    QString port;

    bool operator==(const OdbcParameters &) const = default;
};

// The check goes on only with a line that holds a ";"; any other line it
// passes over without a word.
bool passesSeparatorTest(const QString &line);

// Cuts the line at every ";" (four more appended, so that missing fields
// come out empty), keeps the first five pieces and trims U+0020 around each.
OdbcParameters splitOdbcParameters(const QString &line);

// The connection string that the check gives its connection, before any
// port: the data shaping service over the ODBC provider and the MySQL driver.
// A value that ODBC would read differently goes in braces.
QString odbcConnectionString(const OdbcParameters &parameters);

// What the check appends to the connection string when a port is given.
QString odbcPortAttribute(const QString &port);

} // namespace checks
