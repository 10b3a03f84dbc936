#include "OdbcOpening.h"

#include "OdbcParameters.h"

namespace checks {

platform::Status openOdbcConnection(std::unique_ptr<platform::AdoConnection> &connection,
                                    const OdbcParameters &parameters)
{
    if (!connection) {
        auto created = platform::AdoConnection::create();
        if (!created)
            return platform::Failure{created.description()};
        connection = created.takeValue();
    }
    platform::AdoConnection &opened = *connection;

    if (auto set = opened.setProvider(QStringLiteral("MSDataShape")); !set)
        return set;
    if (auto set = opened.setConnectionString(odbcConnectionString(parameters)); !set)
        return set;
    if (!parameters.port.isEmpty()) {
        const QString withPort = opened.connectionString() + odbcPortAttribute(parameters.port);
        if (auto set = opened.setConnectionString(withPort); !set)
            return set;
    }
    if (auto set = opened.setCursorLocation(platform::AdoConnection::kCursorsOnClient); !set)
        return set;
    return opened.open({}, {}, {}, platform::AdoConnection::kOptionUnspecified);
}

} // namespace checks
