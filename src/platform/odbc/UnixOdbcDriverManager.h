#pragma once

#include "platform/OdbcDriverManager.h"

#include <QObject>

namespace platform {

// The driver manager on unixODBC (or any ODBC 3 driver manager): one
// environment for the whole run, one connection handle per link.
class UnixOdbcDriverManager : public QObject, public OdbcDriverManager {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VERIFY_ODBC_DRIVER_MANAGER_IID)
    Q_INTERFACES(platform::OdbcDriverManager)

public:
    UnixOdbcDriverManager();
    ~UnixOdbcDriverManager() override;

    Result<std::unique_ptr<OdbcLink>> driverConnect(const QString &connectionString,
                                                    std::chrono::seconds loginTimeout) const override;
    QString driverLibrary(const QString &driverName) const override;

private:
    void *m_environment = nullptr; // SQLHENV; kept opaque so this header needs no ODBC header
};

} // namespace platform
