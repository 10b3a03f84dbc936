#pragma once

#include "Result.h"

#include <QString>
#include <QtPlugin>

#include <chrono>
#include <memory>

namespace platform {

// An open connection to a data source. Destroying it disconnects.
class OdbcLink {
public:
    virtual ~OdbcLink() = default;

    // The driver's name and version as it reports them once connected
    // ("libmaodbc.so 03.01.0015"), or empty when it does not say.
    virtual QString driverVersion() const { return {}; }
};

// The ODBC driver manager behind the data-access component's connection
// object. It lives in a plugin, so that the program starts (and says what is
// missing) on a workstation without an ODBC stack.
class OdbcDriverManager {
public:
    virtual ~OdbcDriverManager() = default;

    // Connects with an ODBC connection string, never prompting. The login
    // time-out is handed to the driver manager; drivers that do not honour
    // it need their own key in the string as well.
    virtual Result<std::unique_ptr<OdbcLink>> driverConnect(const QString &connectionString,
                                                            std::chrono::seconds loginTimeout) const = 0;

    // The library that the driver manager registers under a driver name, or
    // an empty string for a name it does not know.
    virtual QString driverLibrary(const QString &driverName) const = 0;
};

} // namespace platform

#define VERIFY_ODBC_DRIVER_MANAGER_IID "lt.korvel.verify.OdbcDriverManager/1"
Q_DECLARE_INTERFACE(platform::OdbcDriverManager, VERIFY_ODBC_DRIVER_MANAGER_IID)
