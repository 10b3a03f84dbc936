#include "OdbcParameters.h"

#include "CheckText.h"
#include "platform/ConnectionAttributes.h"

#include <QStringList>

namespace checks {

bool passesSeparatorTest(const QString &line)
{
    return line.contains(QLatin1Char(';'));
}

OdbcParameters splitOdbcParameters(const QString &line)
{
    const QString padded = line + QStringLiteral(";;;;");
    const QStringList pieces = padded.split(QLatin1Char(';'));
    return {trimSpaces(pieces.at(0)), trimSpaces(pieces.at(1)), trimSpaces(pieces.at(2)),
            trimSpaces(pieces.at(3)), trimSpaces(pieces.at(4))};
}

QString odbcConnectionString(const OdbcParameters &parameters)
{
    using platform::connectionStringValue;
    // OPTION=149515 is the sum of the driver's option bits 1, 2, 8, 2048, 16384 and 131072.
    return QStringLiteral("Data Provider=MSDASQL;DRIVER={MySQL ODBC 3.51 Driver};server=")
        + connectionStringValue(parameters.hostname) + QStringLiteral(";database=")
        + connectionStringValue(parameters.database) + QStringLiteral(";uid=")
        + connectionStringValue(parameters.user) + QStringLiteral(";password=")
        + connectionStringValue(parameters.password) + QStringLiteral(";OPTION=149515");
}

QString odbcPortAttribute(const QString &port)
{
    return QStringLiteral(";Port=") + platform::connectionStringValue(port);
}

} // namespace checks
