#pragma once

#include <QString>

namespace testsupport {

// The MariaDB server that the test command starts on loopback before the
// database tests (tests/support/mariadb-server.sh), and what it holds.
struct TestDatabase {
    static constexpr const char *kHost = "127.0.0.1";
    static constexpr const char *kDatabase = "verify_test";
    static constexpr const char *kUser = "verify";
    static constexpr const char *kPassword = "tikras slaptažodis";
    // A user whose password ODBC reads as a value in braces unless it is quoted.
    static constexpr const char *kBraceUser = "brace";
    static constexpr const char *kBracePassword = "{x}y=z";

    // The server's port, or 0 (and a warning) when the server was not started.
    static int port();

    // "database;user;password;hostname;port" for the check's input field.
    static QString parameterLine(const QString &user, const QString &password);
};

} // namespace testsupport
