/*
 * Checks the three free functions that turn the window's semicolon-separated line into ODBC
 * settings: splitOdbcParameters yields five fields, odbcConnectionString builds the driver's
 * string from them, and odbcPortAttribute builds the port attribute. Each table row pairs an input
 * with the exact expected output, so the tests pin down trimming, shifting and dropping of fields,
 * and brace quoting.
 */
#include "checks/OdbcParameters.h"

#include <QTest>

using checks::OdbcParameters;

// Lets OdbcParameters serve as a QTest column type; QCOMPARE on it also relies on an equality
// operator for the type.
Q_DECLARE_METATYPE(OdbcParameters)

class TestOdbcParameters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<OdbcParameters>("expected");

        QTest::newRow("five fields") << "prekyba;ona;slapta;db.korvel.lt;3307"
                                     << OdbcParameters{"prekyba", "ona", "slapta", "db.korvel.lt", "3307"};
        QTest::newRow("design text names the fields")
            << "database;user;password;hostname;port"
            << OdbcParameters{"database", "user", "password", "hostname", "port"};
        // A missing fifth field comes back empty.
        QTest::newRow("four fields, no port") << "prekyba;ona;slapta;db"
                                              << OdbcParameters{"prekyba", "ona", "slapta", "db", ""};
        QTest::newRow("sixth and later fields dropped")
            << "prekyba;ona;slapta;db;3307;extra;more"
            << OdbcParameters{"prekyba", "ona", "slapta", "db", "3307"};
        // The split ignores meaning: "sla" and "pta" become password and host, "db" moves into the
        // port, and "3307", now sixth, is dropped.
        QTest::newRow("separator in a value shifts the rest")
            << "prekyba;ona;sla;pta;db;3307" << OdbcParameters{"prekyba", "ona", "sla", "pta", "db"};
        // Only spaces around each field are trimmed; the space inside the password stays.
        QTest::newRow("spaces around trimmed, inside kept")
            << "  prekyba ; ona ;  tikras slaptažodis ; db ; 3307  "
            << OdbcParameters{"prekyba", "ona", "tikras slaptažodis", "db", "3307"};
        // A leading tab survives the trim, and empty fields stay empty.
        QTest::newRow("tabs are not spaces") << "\tprekyba;ona;;db;" << OdbcParameters{"\tprekyba", "ona", "", "db", ""};
        // Two empty fields, with the rest missing, give all five empty, the same as a default
        // value.
        QTest::newRow("single separator") << ";" << OdbcParameters{};
    }

    void split()
    {
        QFETCH(QString, line);
        QFETCH(OdbcParameters, expected);
        QCOMPARE(checks::splitOdbcParameters(line), expected);
    }

    void connectionString_data()
    {
        QTest::addColumn<OdbcParameters>("parameters");
        QTest::addColumn<QString>("expected");

        // The string puts server, database, uid and password in that order, which is not the order
        // of the line's fields, and leaves the port out.
        QTest::newRow("values as typed")
            << OdbcParameters{"prekyba", "ona", "tikras slaptažodis", "db.korvel.lt", "3307"}
            << "Data Provider=MSDASQL;DRIVER={MySQL ODBC 3.51 Driver};server=db.korvel.lt;database=prekyba;"
               "uid=ona;password=tikras slaptažodis;OPTION=149515";
        QTest::newRow("empty values") << OdbcParameters{}
                                      << "Data Provider=MSDASQL;DRIVER={MySQL ODBC 3.51 Driver};server=;database=;"
                                         "uid=;password=;OPTION=149515";
        // A value that starts with '{' is wrapped in braces with each '}' inside doubled: "{x}y=z"
        // becomes "{" + "{x}}y=z" + "}", while the other values pass as they are.
        QTest::newRow("braced values quoted")
            << OdbcParameters{"prekyba", "ona", "{x}y=z", "db", ""}
            << "Data Provider=MSDASQL;DRIVER={MySQL ODBC 3.51 Driver};server=db;database=prekyba;"
               "uid=ona;password={{x}}y=z};OPTION=149515";
    }

    void connectionString()
    {
        QFETCH(OdbcParameters, parameters);
        QFETCH(QString, expected);
        QCOMPARE(checks::odbcConnectionString(parameters), expected);
    }

    void portAttribute()
    {
        // The value is copied as it is, with no check that it is a number.
        QCOMPARE(checks::odbcPortAttribute(QStringLiteral("3307")), QStringLiteral(";Port=3307"));
        QCOMPARE(checks::odbcPortAttribute(QStringLiteral("port")), QStringLiteral(";Port=port"));
    }
};

QTEST_GUILESS_MAIN(TestOdbcParameters)
#include "tst_odbcparameters.moc"
