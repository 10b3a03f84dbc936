#pragma once

#include "platform/LibraryVersions.h"
#include "platform/OdbcDriverManager.h"

#include <QObject>

namespace platform {

// The driver manager on unixODBC (or any ODBC 3 driver manager): one
// environment for the whole run, one connection handle per link.
class UnixOdbcDriverManager : public QObject, public OdbcDriverManager, public LibraryVersions {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VERIFY_ODBC_DRIVER_MANAGER_IID)
    Q_INTERFACES(platform::OdbcDriverManager platform::LibraryVersions)

public:
    UnixOdbcDriverManager();
    ~UnixOdbcDriverManager() override;

    Result<std::unique_ptr<OdbcLink>> driverConnect(const QString &connectionString,
                                                    std::chrono::seconds loginTimeout) const override;
    QString driverLibrary(const QString &driverName) const override;
    // The driver manager's version as ODBC words it (SQL_DM_VER).
    QList<LibraryVersion> libraryVersions() const override;

private:
    void *m_environment = nullptr; // SQLHENV; kept opaque so this header needs no ODBC header
};

} // namespace platform
