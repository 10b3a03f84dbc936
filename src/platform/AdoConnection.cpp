#include "AdoConnection.h"

#include "ConnectionAttributes.h"
#include "PluginLoader.h"

#include <QFileInfo>

#include <algorithm>

namespace platform {
namespace {

constexpr char kDriverManagerPlugin[] = "verify_odbc";

// The component's own wording for these failures.
const QString kNotAllowedWhenOpen = QStringLiteral("Operation is not allowed when the object is open.");
const QString kWrongArguments =
    QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another.");
// ODBC hands the driver a NUL-terminated string: whatever follows a NUL
// (the port, the time-out, the password) would silently be dropped.
const QString kNulCannotBeCarried = QStringLiteral(
    "The connection string holds a NUL character, which ODBC cannot carry to the driver; the connection was not opened.");
const QString kProviderNotFound = QStringLiteral("Provider cannot be found. It may not be properly installed.");

const QString kProviderKey = QStringLiteral("Provider");
const QString kDataProviderKey = QStringLiteral("Data Provider");
const QString kOdbcProvider = QStringLiteral("MSDASQL");
const QString kDataShapeProvider = QStringLiteral("MSDataShape");

// MariaDB Connector/ODBC before 3.1.18 ignores the standard login time-out
// and, with a server that accepts and never answers, waits for good. Its own
// key bounds the connection and the handshake.
const QString kMariaDbLibraryMark = QStringLiteral("maodbc");
const QString kMariaDbTimeoutKey = QStringLiteral("CONN_TIMEOUT");

bool sameKey(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "MSDASQL.1" names the same provider as "MSDASQL".
bool namesProvider(const QString &value, const QString &provider)
{
    const QString name = value.trimmed();
    return sameKey(name, provider) || (name.startsWith(provider + QLatin1Char('.'), Qt::CaseInsensitive));
}

qsizetype indexOfKey(const QList<ConnectionAttribute> &attributes, const QString &key)
{
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        if (sameKey(attributes.at(i).key, key))
            return i;
    }
    return -1;
}

void removeKeys(QList<ConnectionAttribute> &attributes, const QStringList &keys)
{
    attributes.removeIf([&](const ConnectionAttribute &attribute) {
        return std::any_of(keys.begin(), keys.end(), [&](const QString &key) { return sameKey(attribute.key, key); });
    });
}

ConnectionAttribute makeAttribute(const QString &key, const QString &value)
{
    return {key, value, key + QLatin1Char('=') + connectionStringValue(value)};
}

} // namespace

Result<std::unique_ptr<AdoConnection>> AdoConnection::create()
{
    Result<OdbcDriverManager *> driverManager =
        loadProgramInterface<OdbcDriverManager>(kDriverManagerPlugin, "an ODBC driver manager");
    if (!driverManager)
        return Failure{driverManager.description()};
    return std::make_unique<AdoConnection>(*driverManager.value());
}

AdoConnection::AdoConnection(const OdbcDriverManager &driverManager)
    : m_driverManager(driverManager)
{
}

AdoConnection::~AdoConnection() = default;

Status AdoConnection::refuseWhenOpen() const
{
    if (isOpen())
        return Failure{kNotAllowedWhenOpen};
    return {};
}

Status AdoConnection::setProvider(const QString &provider)
{
    if (Status refused = refuseWhenOpen(); !refused)
        return refused;
    m_provider = provider;
    return {};
}

Status AdoConnection::setConnectionString(const QString &connectionString)
{
    if (Status refused = refuseWhenOpen(); !refused)
        return refused;
    QList<ConnectionAttribute> attributes = splitConnectionString(connectionString);
    const qsizetype providerIndex = indexOfKey(attributes, kProviderKey);
    if (providerIndex < 0) {
        m_connectionString = connectionString;
        return {};
    }
    m_provider = attributes.takeAt(providerIndex).value.trimmed();
    m_connectionString = joinConnectionString(attributes);
    return {};
}

QString AdoConnection::connectionString() const
{
    if (m_provider.isEmpty())
        return m_connectionString;
    const QString provider = kProviderKey + QLatin1Char('=') + m_provider;
    if (m_connectionString.isEmpty())
        return provider;
    return provider + QLatin1Char(';') + m_connectionString;
}

Status AdoConnection::setCursorLocation(int location)
{
    if (Status refused = refuseWhenOpen(); !refused)
        return refused;
    if (location != kCursorsOnServer && location != kCursorsOnClient)
        return Failure{kWrongArguments};
    m_cursorLocation = location;
    return {};
}

Status AdoConnection::setConnectionTimeout(std::chrono::seconds timeout)
{
    if (Status refused = refuseWhenOpen(); !refused)
        return refused;
    if (timeout.count() < 0)
        return Failure{kWrongArguments};
    m_connectionTimeout = timeout;
    return {};
}

Result<QString> AdoConnection::odbcConnectionString(const QString &userId, const QString &password) const
{
    QList<ConnectionAttribute> attributes = splitConnectionString(m_connectionString);

    // The ODBC provider is the component's default.
    const QString provider = m_provider.isEmpty() ? kOdbcProvider : m_provider;
    if (namesProvider(provider, kDataShapeProvider)) {
        const qsizetype dataProviderIndex = indexOfKey(attributes, kDataProviderKey);
        if (dataProviderIndex < 0)
            return Failure{QStringLiteral("The data shaping provider needs a data provider (Data Provider=MSDASQL).")};
        const QString dataProvider = attributes.takeAt(dataProviderIndex).value;
        if (!namesProvider(dataProvider, kOdbcProvider)) {
            return Failure{QStringLiteral("Data provider '%1' cannot be found. It may not be properly installed.")
                               .arg(dataProvider.trimmed())};
        }
    } else if (!namesProvider(provider, kOdbcProvider)) {
        return Failure{kProviderNotFound};
    }

    // Open's user id and password take the place of those in the string.
    if (!userId.isEmpty()) {
        removeKeys(attributes, {QStringLiteral("UID"), QStringLiteral("USER")});
        attributes.append(makeAttribute(QStringLiteral("UID"), userId));
    }
    if (!password.isEmpty()) {
        removeKeys(attributes, {QStringLiteral("PWD"), QStringLiteral("PASSWORD")});
        attributes.append(makeAttribute(QStringLiteral("PWD"), password));
    }

    const qsizetype driverIndex = indexOfKey(attributes, QStringLiteral("DRIVER"));
    if (m_connectionTimeout.count() > 0 && driverIndex >= 0 && indexOfKey(attributes, kMariaDbTimeoutKey) < 0) {
        // The driver is named as registered, or given as its library's path.
        const QString driver = attributes.at(driverIndex).value.trimmed();
        const QString registered = m_driverManager.driverLibrary(driver);
        const QString library = registered.isEmpty() ? driver : registered;
        if (QFileInfo(library).fileName().contains(kMariaDbLibraryMark, Qt::CaseInsensitive))
            attributes.append(makeAttribute(kMariaDbTimeoutKey, QString::number(m_connectionTimeout.count())));
    }
    return joinConnectionString(attributes);
}

Status AdoConnection::open(const QString &connectionString, const QString &userId, const QString &password,
                           int options)
{
    if (Status refused = refuseWhenOpen(); !refused)
        return refused;
    if (options != kOptionUnspecified)
        return Failure{kWrongArguments};
    if (!connectionString.isEmpty()) {
        if (Status set = setConnectionString(connectionString); !set)
            return set;
    }

    Result<QString> odbcString = odbcConnectionString(userId, password);
    if (!odbcString)
        return Failure{odbcString.description()};
    if (odbcString.value().contains(QChar(u'\0')))
        return Failure{kNulCannotBeCarried};
    Result<std::unique_ptr<OdbcLink>> link = m_driverManager.driverConnect(odbcString.value(), m_connectionTimeout);
    if (!link)
        return Failure{link.description()};
    m_link = link.takeValue();
    return {};
}

} // namespace platform
