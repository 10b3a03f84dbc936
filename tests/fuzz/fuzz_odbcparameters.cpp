// The database check's parameter line and the connection string made of it:
// whatever is typed, the string holds the check's own keys and nothing else,
// and the driver reads back each field exactly as the split gave it.
#include "FuzzExpect.h"

#include "checks/OdbcParameters.h"
#include "platform/ConnectionAttributes.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

using platform::ConnectionAttribute;

bool isTrimmedField(const QString &field)
{
    return !field.contains(u';') && !field.startsWith(u' ') && !field.endsWith(u' ');
}

void checkLine(const QString &line)
{
    const checks::OdbcParameters parameters = checks::splitOdbcParameters(line);
    const QString fields[] = {parameters.database, parameters.user, parameters.password, parameters.hostname,
                              parameters.port};
    for (const QString &field : fields)
        FUZZ_EXPECT(isTrimmedField(field));
    // A line without ";" is all database.
    if (!line.contains(u';'))
        FUZZ_EXPECT(parameters.user.isEmpty() && parameters.port.isEmpty());

    // As the check builds it: the port is appended when one is given.
    QString connectionString = checks::odbcConnectionString(parameters);
    if (!parameters.port.isEmpty())
        connectionString += checks::odbcPortAttribute(parameters.port);

    const QList<ConnectionAttribute> attributes = platform::splitConnectionString(connectionString);
    QStringList keys{"Data Provider", "DRIVER", "server", "database", "uid", "password", "OPTION"};
    QStringList values{"MSDASQL", "MySQL ODBC 3.51 Driver", parameters.hostname, parameters.database,
                       parameters.user, parameters.password, "149515"};
    if (!parameters.port.isEmpty()) {
        keys.append(QStringLiteral("Port"));
        values.append(parameters.port);
    }
    QStringList gotKeys;
    QStringList gotValues;
    for (const ConnectionAttribute &attribute : attributes) {
        gotKeys.append(attribute.key);
        gotValues.append(attribute.value);
    }
    FUZZ_EXPECT(gotKeys == keys);
    FUZZ_EXPECT(gotValues == values);
    FUZZ_EXPECT(platform::joinConnectionString(attributes) == connectionString);
}

// Any value at all, also one with ";" (as the connection object's user id
// and password are), is read back as it was and adds no attribute.
void checkValue(const QString &value)
{
    const QString written = QStringLiteral("pwd=") + platform::connectionStringValue(value) + QStringLiteral(";uid=x");
    const QList<ConnectionAttribute> attributes = platform::splitConnectionString(written);
    FUZZ_EXPECT(attributes.size() == 2);
    FUZZ_EXPECT(attributes.at(0).key == u"pwd" && attributes.at(0).value == value);
    FUZZ_EXPECT(attributes.at(1).key == u"uid" && attributes.at(1).value == u"x");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    checkLine(text);
    checkValue(text);
    return 0;
}
