#pragma once

#include "OdbcDriverManager.h"
#include "Result.h"

#include <QString>

#include <chrono>
#include <memory>

namespace platform {

// The data-access component's connection object (ADODB.Connection), as far
// as a connectivity check needs it: a provider, a connection string, a cursor
// location and Open. The providers it knows are the ODBC provider (MSDASQL)
// and the data shaping service (MSDataShape) over it; both hand the rest of
// the string to the ODBC driver manager.
//
// Open blocks until the connection is made or has failed; the connection
// time-out bounds the wait, also with drivers that ignore the standard
// login time-out. An open connection refuses every change.
class AdoConnection {
public:
    static constexpr int kCursorsOnServer = 2;
    static constexpr int kCursorsOnClient = 3;
    static constexpr int kOptionUnspecified = -1;
    static constexpr std::chrono::seconds kDefaultConnectionTimeout{15};

    // Loads the ODBC driver manager plugin the first time; fails, naming
    // what is missing, where it cannot be loaded.
    static Result<std::unique_ptr<AdoConnection>> create();

    explicit AdoConnection(const OdbcDriverManager &driverManager);
    ~AdoConnection();
    AdoConnection(const AdoConnection &) = delete;
    AdoConnection &operator=(const AdoConnection &) = delete;

    Status setProvider(const QString &provider);
    QString provider() const { return m_provider; }

    // A "Provider=" attribute in the string sets the provider. Reading the
    // string back gives it with its provider in front.
    Status setConnectionString(const QString &connectionString);
    QString connectionString() const;

    Status setCursorLocation(int location);
    int cursorLocation() const { return m_cursorLocation; }

    // Zero waits as long as the driver does.
    Status setConnectionTimeout(std::chrono::seconds timeout);
    std::chrono::seconds connectionTimeout() const { return m_connectionTimeout; }

    // A non-empty connection string replaces the object's; a non-empty user
    // id or password is added to it. Only synchronous opening is offered.
    Status open(const QString &connectionString, const QString &userId, const QString &password, int options);
    bool isOpen() const { return m_link != nullptr; }
    // The driver's name and version while the connection is open, as it reports them.
    QString driverVersion() const { return m_link ? m_link->driverVersion() : QString(); }

private:
    Status refuseWhenOpen() const;
    Result<QString> odbcConnectionString(const QString &userId, const QString &password) const;

    const OdbcDriverManager &m_driverManager;
    QString m_provider;
    QString m_connectionString; // without its provider
    int m_cursorLocation = kCursorsOnServer;
    std::chrono::seconds m_connectionTimeout = kDefaultConnectionTimeout;
    std::unique_ptr<OdbcLink> m_link;
};

} // namespace platform
