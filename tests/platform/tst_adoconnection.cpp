/*
 * Drives AdoConnection against the test MariaDB server through an ODBC driver string. Each test
 * makes a fresh connection with newConnection, sets provider, cursor location, timeout or
 * connection string, then calls open and checks the Status it returns, its description and isOpen.
 * The string is built from serverAttributes and loginAttributes, so either piece can be swapped
 * for a wrong one. Setters take effect before open; once open, every setter and a second open are
 * refused with one fixed message.
 */
#include "platform/AdoConnection.h"
#include "platform/PluginLoader.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using platform::AdoConnection;
using testsupport::TestDatabase;

namespace {

// The exact description every setter and a repeated open return once the connection is open; it is
// compared word for word.
const QString kNotAllowedWhenOpen = QStringLiteral("Operation is not allowed when the object is open.");

// The ODBC part of a string that reaches the test server, without the user.
QString serverAttributes()
{
    // The user is left out so a test can append loginAttributes, give wrong credentials, or pass
    // them as open's arguments.
    return QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};server=%1;Port=%2;database=%3")
        .arg(QString::fromUtf8(TestDatabase::kHost))
        .arg(TestDatabase::port())
        .arg(QString::fromUtf8(TestDatabase::kDatabase));
}

QString loginAttributes()
{
    // Starts with ";" so it appends straight onto serverAttributes.
    return QStringLiteral(";uid=%1;password=%2")
        .arg(QString::fromUtf8(TestDatabase::kUser), QString::fromUtf8(TestDatabase::kPassword));
}

std::unique_ptr<AdoConnection> newConnection()
{
    // create can fail, as when its plugin is missing; every test using this needs a connection, so
    // the failure aborts the run with its description.
    auto created = AdoConnection::create();
    if (!created)
        qFatal("%s", qPrintable(created.description()));
    return created.takeValue();
}

} // namespace

class TestAdoConnection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fails the whole run at once when TestDatabase::port() is not positive, rather than letting
    // each test fail on open.
    void initTestCase() { QVERIFY2(TestDatabase::port() > 0, "the test MariaDB server is not running"); }

    // Each row must open: data shaping over MSDASQL with plain or versioned names, the provider
    // named in the string instead of by setProvider, MSDASQL on its own, and no provider at all.
    void providersHandTheStringToOdbc_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("prefix");

        QTest::newRow("data shaping over ODBC") << "MSDataShape" << "Data Provider=MSDASQL;";
        QTest::newRow("versioned names") << "MSDataShape.1" << "Data Provider=MSDASQL.1;";
        QTest::newRow("provider in the string") << "" << "Provider=MSDataShape;Data Provider=MSDASQL;";
        QTest::newRow("ODBC provider") << "MSDASQL" << "";
        QTest::newRow("default provider") << "" << "";
    }

    void providersHandTheStringToOdbc()
    {
        QFETCH(QString, provider);
        QFETCH(QString, prefix);

        auto connection = newConnection();
        // An empty provider column means setProvider is not called, so the string's Provider= or
        // nothing decides.
        if (!provider.isEmpty())
            QVERIFY(connection->setProvider(provider));
        QVERIFY(connection->setConnectionString(prefix + serverAttributes() + loginAttributes()));
        const platform::Status opened = connection->open({}, {}, {}, AdoConnection::kOptionUnspecified);
        QVERIFY2(opened, qPrintable(opened.description()));
        QVERIFY(connection->isOpen());
    }

    // Descriptions are compared whole: an unknown provider, an unknown data provider under data
    // shaping, and data shaping with no Data Provider at all.
    void unknownProvidersFail_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("description");

        QTest::newRow("unknown provider")
            << "SQLOLEDB" << "" << "Provider cannot be found. It may not be properly installed.";
        QTest::newRow("unknown data provider")
            << "MSDataShape" << "Data Provider=SQLOLEDB;"
            << "Data provider 'SQLOLEDB' cannot be found. It may not be properly installed.";
        QTest::newRow("no data provider")
            << "MSDataShape" << ""
            << "The data shaping provider needs a data provider (Data Provider=MSDASQL).";
    }

    void unknownProvidersFail()
    {
        QFETCH(QString, provider);
        QFETCH(QString, prefix);
        QFETCH(QString, description);

        auto connection = newConnection();
        QVERIFY(connection->setProvider(provider));
        QVERIFY(connection->setConnectionString(prefix + serverAttributes() + loginAttributes()));
        const platform::Status opened = connection->open({}, {}, {}, AdoConnection::kOptionUnspecified);
        QCOMPARE(opened.description(), description);
        QVERIFY(!connection->isOpen());
    }

    void connectionStringComesBackWithItsProvider()
    {
        auto connection = newConnection();
        QVERIFY(connection->setProvider(QStringLiteral("MSDataShape")));
        QVERIFY(connection->setConnectionString(QStringLiteral("Data Provider=MSDASQL;server=db")));
        // The getter puts the provider set by setProvider in front of the stored string.
        QCOMPARE(connection->connectionString(), QStringLiteral("Provider=MSDataShape;Data Provider=MSDASQL;server=db"));

        // Feeding that string back, Provider= and all, keeps MSDataShape and does not repeat it.
        QVERIFY(connection->setConnectionString(connection->connectionString() + QStringLiteral(";Port=3307")));
        QCOMPARE(connection->provider(), QStringLiteral("MSDataShape"));
        QCOMPARE(connection->connectionString(),
                 QStringLiteral("Provider=MSDataShape;Data Provider=MSDASQL;server=db;Port=3307"));
    }

    void openConnectionRefusesEveryChange()
    {
        auto connection = newConnection();
        QVERIFY(connection->setConnectionString(serverAttributes() + loginAttributes()));
        QVERIFY(connection->open({}, {}, {}, AdoConnection::kOptionUnspecified));
        const QString heldString = connection->connectionString();

        // The held string is compared afterwards, so a refused setConnectionString must not have
        // stored its value.
        QCOMPARE(connection->setProvider(QStringLiteral("MSDataShape")).description(), kNotAllowedWhenOpen);
        QCOMPARE(connection->setConnectionString(QStringLiteral("server=other")).description(), kNotAllowedWhenOpen);
        QCOMPARE(connection->setCursorLocation(AdoConnection::kCursorsOnClient).description(), kNotAllowedWhenOpen);
        QCOMPARE(connection->open({}, {}, {}, AdoConnection::kOptionUnspecified).description(), kNotAllowedWhenOpen);
        QVERIFY(connection->isOpen());
        QCOMPARE(connection->connectionString(), heldString);
    }

    void openArgumentsTakeThePlaceOfTheStringsLogin()
    {
        auto connection = newConnection();
        // The string carries a wrong uid and password; open succeeds only if the user and password
        // arguments replace them.
        const platform::Status opened = connection->open(
            serverAttributes() + QStringLiteral(";uid=nera;password=neteisingas"),
            QString::fromUtf8(TestDatabase::kBraceUser), QString::fromUtf8(TestDatabase::kBracePassword),
            AdoConnection::kOptionUnspecified);
        QVERIFY2(opened, qPrintable(opened.description()));
    }

    void refusedArguments()
    {
        auto connection = newConnection();
        // 7 is not a cursor location: the call fails and the location stays kCursorsOnServer.
        QVERIFY(!connection->setCursorLocation(7));
        QCOMPARE(connection->cursorLocation(), AdoConnection::kCursorsOnServer);
        QVERIFY(connection->setCursorLocation(AdoConnection::kCursorsOnClient));
        QVERIFY(connection->setConnectionString(serverAttributes() + loginAttributes()));
        // An option of 16 is refused by open even with a valid string, and nothing connects.
        const int asynchronous = 16;
        QVERIFY(!connection->open({}, {}, {}, asynchronous));
        QVERIFY(!connection->isOpen());
    }

    void failuresCarryTheDriversWords_data()
    {
        QTest::addColumn<QString>("odbcString");
        QTest::addColumn<QString>("expectedPart");

        // Each row names a text the driver's own error must contain: the rejected user, the
        // missing database name, the unknown driver name.
        QTest::newRow("wrong password") << serverAttributes() + QStringLiteral(";uid=verify;password=neteisingas")
                                        << "Access denied for user 'verify'";
        QTest::newRow("unknown database")
            << QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};server=127.0.0.1;Port=%1;database=nera")
                       .arg(TestDatabase::port())
                   + loginAttributes()
            << "nera";
        QTest::newRow("unregistered driver") << QStringLiteral("DRIVER={No Such Driver};server=127.0.0.1")
                                             << "No Such Driver";
    }

    void failuresCarryTheDriversWords()
    {
        QFETCH(QString, odbcString);
        QFETCH(QString, expectedPart);

        auto connection = newConnection();
        QVERIFY(connection->setConnectionString(odbcString));
        const platform::Status opened = connection->open({}, {}, {}, AdoConnection::kOptionUnspecified);
        QVERIFY(!opened);
        QVERIFY2(opened.description().contains(expectedPart), qPrintable(opened.description()));
        // The wrong password from the first row must never be echoed in the description.
        QVERIFY(!opened.description().contains(QStringLiteral("neteisingas")));
        QVERIFY(!connection->isOpen());
    }

    void serverThatNeverAnswersFailsWithinTheTimeout()
    {
        // The kernel completes the TCP handshake for a listening socket; nobody ever answers.
        QTcpServer silent;
        // With no port given, the system picks a free one, read back through serverPort().
        QVERIFY(silent.listen(QHostAddress::LocalHost));

        auto connection = newConnection();
        // Set before the string and open, so the open below is bound by it.
        QVERIFY(connection->setConnectionTimeout(std::chrono::seconds(1)));
        QVERIFY(connection->setConnectionString(
            QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};server=127.0.0.1;Port=%1;uid=verify;password=x")
                .arg(silent.serverPort())));
        QElapsedTimer clock;
        clock.start();
        const platform::Status opened = connection->open({}, {}, {}, AdoConnection::kOptionUnspecified);
        QVERIFY(!opened);
        QVERIFY2(!opened.description().isEmpty(), "a time-out still says what happened");
        // Well within the default of 15 s: the time-out given here is the one that holds.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    void missingPluginIsNamed()
    {
        QTemporaryDir empty;
        // Points plugin loading at an empty directory so create cannot find its plugin.
        platform::setPluginDirectories({empty.path()});
        auto created = AdoConnection::create();
        // Reset before any check, so a failing QVERIFY returning early cannot leave the empty
        // directory for other tests.
        platform::setPluginDirectories({});
        QVERIFY(!created);
        QVERIFY2(created.description().contains(QStringLiteral("verify_odbc")), qPrintable(created.description()));
    }
};

// Runs under a QCoreApplication, without widgets.
QTEST_GUILESS_MAIN(TestAdoConnection)
#include "tst_adoconnection.moc"
