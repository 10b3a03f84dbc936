#include "OdbcCheck.h"

#include "checks/OdbcOpening.h"
#include "checks/OdbcParameters.h"

#include <QElapsedTimer>

namespace report {

CheckResult runOdbcCheck(const QString &line, const QString &password)
{
    CheckResult result{QStringLiteral("odbc"), QStringLiteral("Check ODBC"), {}, Outcome::Skipped, {}, {}, 0};
    if (line.isEmpty()) {
        result.name = QStringLiteral("no database");
        result.message = QStringLiteral("Skipped: no --odbc line was given.");
        return result;
    }
    checks::OdbcParameters parameters = checks::splitOdbcParameters(line);
    parameters.password = password;
    // What the report names: where it connected, never how.
    result.name = QStringLiteral("%1@%2%3")
                      .arg(parameters.database, parameters.hostname,
                           parameters.port.isEmpty() ? QString() : QLatin1Char(':') + parameters.port);

    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<platform::AdoConnection> connection;
    const platform::Status opened = checks::openOdbcConnection(connection, parameters);
    result.seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!opened) {
        result.outcome = Outcome::Failed;
        result.message = opened.description();
        return result;
    }
    result.outcome = Outcome::Passed;
    result.message = QStringLiteral("Connected");
    result.details = {{QStringLiteral("user"), parameters.user}, {QStringLiteral("driver"), connection->driverVersion()}};
    return result;
}

} // namespace report
