#include "UnixOdbcDriverManager.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <limits>
#include <vector>

// Text goes to and from the driver manager as UTF-16.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "SQLWCHAR must be a UTF-16 code unit");

namespace platform {
namespace {

std::vector<SQLWCHAR> toSqlText(const QString &text)
{
    std::vector<SQLWCHAR> buffer(text.utf16(), text.utf16() + text.size());
    buffer.push_back(0);
    return buffer;
}

QString fromSqlText(const SQLWCHAR *text, qsizetype length)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(text), length);
}

// Every diagnostic record of a handle, in the driver's words, one a line.
QString diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    QStringList messages;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER nativeError = 0;
        std::vector<SQLWCHAR> message(1024);
        SQLSMALLINT length = 0;
        SQLRETURN rc = SQLGetDiagRecW(handleType, handle, record, state, &nativeError, message.data(),
                                      SQLSMALLINT(message.size()), &length);
        if (rc == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(message.size())) {
            // The buffer's length is a SQLSMALLINT too; a longer message is cut.
            message.resize(size_t(qMin<int>(length + 1, std::numeric_limits<SQLSMALLINT>::max())));
            rc = SQLGetDiagRecW(handleType, handle, record, state, &nativeError, message.data(),
                                SQLSMALLINT(message.size()), &length);
        }
        if (!SQL_SUCCEEDED(rc))
            break;
        messages.append(fromSqlText(message.data(), qMin<qsizetype>(length, qsizetype(message.size()) - 1)));
    }
    return messages.join(QLatin1Char('\n'));
}

// A text that the driver manager or the driver gives about a connection handle.
QString information(SQLHDBC connection, SQLUSMALLINT item)
{
    SQLWCHAR text[256] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfoW(connection, item, text, SQLSMALLINT(sizeof text), &length)))
        return {};
    return fromSqlText(text, qMin<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), 255));
}

class UnixOdbcLink : public OdbcLink {
public:
    explicit UnixOdbcLink(SQLHDBC connection) : m_connection(connection) {}
    ~UnixOdbcLink() override
    {
        SQLDisconnect(m_connection);
        SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    }
    UnixOdbcLink(const UnixOdbcLink &) = delete;
    UnixOdbcLink &operator=(const UnixOdbcLink &) = delete;

    QString driverVersion() const override
    {
        const QString name = information(m_connection, SQL_DRIVER_NAME);
        const QString version = information(m_connection, SQL_DRIVER_VER);
        return QString(name + QLatin1Char(' ') + version).trimmed();
    }

private:
    SQLHDBC m_connection;
};

} // namespace

UnixOdbcDriverManager::UnixOdbcDriverManager()
{
    SQLHENV environment = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment)))
        return;
    if (!SQL_SUCCEEDED(SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION,
                                     reinterpret_cast<SQLPOINTER>(std::uintptr_t(SQL_OV_ODBC3)), 0))) {
        SQLFreeHandle(SQL_HANDLE_ENV, environment);
        return;
    }
    m_environment = environment;
}

UnixOdbcDriverManager::~UnixOdbcDriverManager()
{
    if (m_environment)
        SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
}

Result<std::unique_ptr<OdbcLink>> UnixOdbcDriverManager::driverConnect(const QString &connectionString,
                                                                       std::chrono::seconds loginTimeout) const
{
    if (!m_environment)
        return Failure{QStringLiteral("The ODBC driver manager could not be initialised.")};

    SQLHDBC connection = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &connection)))
        return Failure{diagnostics(SQL_HANDLE_ENV, m_environment)};
    SQLSetConnectAttr(connection, SQL_ATTR_LOGIN_TIMEOUT,
                      reinterpret_cast<SQLPOINTER>(std::uintptr_t(loginTimeout.count())), 0);

    std::vector<SQLWCHAR> text = toSqlText(connectionString);
    const SQLRETURN rc = SQLDriverConnectW(connection, nullptr, text.data(), SQL_NTS, nullptr, 0, nullptr,
                                           SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        QString description = diagnostics(SQL_HANDLE_DBC, connection);
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
        if (description.isEmpty())
            description = QStringLiteral("The ODBC driver could not connect.");
        return Failure{description};
    }
    return std::unique_ptr<OdbcLink>(std::make_unique<UnixOdbcLink>(connection));
}

QString UnixOdbcDriverManager::driverLibrary(const QString &driverName) const
{
    if (!m_environment)
        return {};
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        SQLWCHAR name[256] = {};
        SQLWCHAR attributes[2048] = {};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT attributesLength = 0;
        const SQLRETURN rc = SQLDriversW(m_environment, direction, name, SQLSMALLINT(std::size(name)), &nameLength,
                                         attributes, SQLSMALLINT(std::size(attributes)), &attributesLength);
        if (!SQL_SUCCEEDED(rc))
            return {};
        direction = SQL_FETCH_NEXT;
        if (fromSqlText(name, qMin<qsizetype>(nameLength, 255)).compare(driverName, Qt::CaseInsensitive) != 0)
            continue;
        // The attributes are "key=value" texts, each ended by a NUL, the list
        // by a second NUL; a list cut short at the buffer's end is read as far as it goes.
        const SQLWCHAR *end = attributes + std::size(attributes) - 1;
        attributes[std::size(attributes) - 1] = 0;
        for (const SQLWCHAR *pair = attributes; pair < end && *pair;) {
            qsizetype length = 0;
            while (pair + length < end && pair[length])
                ++length;
            const QString attribute = fromSqlText(pair, length);
            if (attribute.startsWith(QLatin1String("Driver="), Qt::CaseInsensitive))
                return attribute.mid(7);
            pair += length + 1;
        }
        return {};
    }
}

QList<LibraryVersion> UnixOdbcDriverManager::libraryVersions() const
{
    QString version;
    SQLHDBC connection = SQL_NULL_HDBC;
    // The driver manager answers this one before any connection is made.
    if (m_environment && SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &connection))) {
        version = information(connection, SQL_DM_VER);
        SQLFreeHandle(SQL_HANDLE_DBC, connection);
    }
    if (version.isEmpty())
        return {{QStringLiteral("ODBC driver manager"), QStringLiteral("unknown")}};
    // "03.52.0002.0003": the ODBC version it offers, then its own release.
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return {{QStringLiteral("ODBC driver manager"), version}};
    const auto number = [](const QString &part) { return QString::number(part.toInt()); };
    return {{QStringLiteral("ODBC driver manager"),
             QStringLiteral("%1.%2 (ODBC %3.%4; %5)")
                 .arg(number(parts.at(2)), number(parts.at(3)), number(parts.at(0)), parts.at(1), version)}};
}

} // namespace platform
