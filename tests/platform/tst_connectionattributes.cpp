/*
 * Tests the connection string helpers in three ways. Split breaks a string into key and value
 * attributes, join puts them back exactly as written, and connectionStringValue quotes a value so
 * that splitting returns it as typed. The split table covers braced values, doubled closing
 * braces, separators and equals signs inside values, empty attributes, spaces around keys, white
 * space before a brace and an unclosed brace. The last test reads each quoted value back with
 * another attribute after it, to show the quoting neither spills into nor swallows that attribute.
 */
#include "platform/ConnectionAttributes.h"

#include <QTest>

using platform::ConnectionAttribute;

class TestConnectionAttributes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void split_data()
    {
        QTest::addColumn<QString>("connectionString");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values");

        QTest::newRow("plain") << "server=db;uid=ona" << QStringList{"server", "uid"} << QStringList{"db", "ona"};
        QTest::newRow("braced driver name")
            << "DRIVER={MySQL ODBC 3.51 Driver};OPTION=3" << QStringList{"DRIVER", "OPTION"}
            << QStringList{"MySQL ODBC 3.51 Driver", "3"};
        QTest::newRow("separator inside braces")
            << "pwd={a;b};uid=x" << QStringList{"pwd", "uid"} << QStringList{"a;b", "x"};
        // Inside braces "}}" stands for one "}", and a single "}" ends the value. So "{{x}}y=z}"
        // reads as "{x}y=z": the "{" after the opening brace is taken literally.
        QTest::newRow("doubled closing brace")
            << "pwd={{x}}y=z};uid=x" << QStringList{"pwd", "uid"} << QStringList{"{x}y=z", "x"};
        // Only the first "=" splits the key from the value.
        QTest::newRow("equals sign in a value")
            << "pwd=a=b" << QStringList{"pwd"} << QStringList{"a=b"};
        // Empty pieces between separators make no attribute.
        QTest::newRow("empty attributes dropped")
            << ";;server=db;;" << QStringList{"server"} << QStringList{"db"};
        // Spaces before and after a key are dropped; the space inside "Data Provider" is kept.
        QTest::newRow("spaces around the key")
            << " Data Provider =MSDASQL" << QStringList{"Data Provider"} << QStringList{"MSDASQL"};
        QTest::newRow("empty values") << "server=;uid=" << QStringList{"server", "uid"} << QStringList{"", ""};
        // White space before an opening brace is skipped, so the value is still read as braced.
        QTest::newRow("white space before the brace")
            << "pwd=\t{a;b};uid=x" << QStringList{"pwd", "uid"} << QStringList{"a;b", "x"};
        // A brace with no closing brace takes everything to the end of the string, separators
        // included.
        QTest::newRow("unclosed brace runs to the end")
            << "pwd={a;b" << QStringList{"pwd"} << QStringList{"a;b"};
    }

    void split()
    {
        QFETCH(QString, connectionString);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, values);

        const QList<ConnectionAttribute> attributes = platform::splitConnectionString(connectionString);
        QStringList gotKeys;
        QStringList gotValues;
        for (const ConnectionAttribute &attribute : attributes) {
            gotKeys.append(attribute.key);
            gotValues.append(attribute.value);
        }
        QCOMPARE(gotKeys, keys);
        QCOMPARE(gotValues, values);
    }

    void joiningKeepsEachAttributeAsWritten()
    {
        const QString text = QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver};pwd={{x}}y=z}; uid = ona ;OPTION=3");
        // Join must reproduce the text exactly, braces, doubled braces and the spaces around uid
        // and ona included. Split must therefore keep enough of each attribute's spelling for join
        // to write it back unchanged.
        QCOMPARE(platform::joinConnectionString(platform::splitConnectionString(text)), text);
    }

    void valueIsReadBackAsTyped_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");

        QTest::newRow("plain") << "slaptas" << "slaptas";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("inner spaces and letters") << "tikras slaptažodis" << "tikras slaptažodis";
        // Braces are added when the value holds a brace or a separator, or starts with white
        // space; each "}" inside is doubled, as "a}b" becomes "{a}}b}".
        QTest::newRow("opening brace inside") << "a{b" << "{a{b}";
        QTest::newRow("white space before a brace") << "\t{x;uid=root" << "{\t{x;uid=root}";
        QTest::newRow("begins with a brace") << "{x}y=z" << "{{x}}y=z}";
        QTest::newRow("closing brace inside") << "a}b" << "{a}}b}";
        // Written plainly, "{x};uid=root" would be read as a braced value ending at "}", and
        // ";uid=root" would become an attribute of its own. The braced form keeps it inside the
        // value.
        QTest::newRow("bends the attributes after it") << "{x};uid=root" << "{{x}};uid=root}";
        QTest::newRow("separator inside") << "a;uid=root" << "{a;uid=root}";
        QTest::newRow("white space first") << "\tx" << "{\tx}";
        // Split keeps trailing white space as part of the value, so it needs no braces, unlike
        // white space at the start.
        QTest::newRow("white space last stays plain") << "x\t" << "x\t";
    }

    void valueIsReadBackAsTyped()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);

        QCOMPARE(platform::connectionStringValue(value), written);
        const QList<ConnectionAttribute> attributes =
            platform::splitConnectionString(QStringLiteral("pwd=") + written + QStringLiteral(";uid=ona"));
        // Exactly two attributes show that the quoted value did not run into or swallow the uid
        // attribute after it.
        QCOMPARE(attributes.size(), 2);
        QCOMPARE(attributes.at(0).value, value);
        QCOMPARE(attributes.at(1).value, QStringLiteral("ona"));
    }
};

QTEST_GUILESS_MAIN(TestConnectionAttributes)
#include "tst_connectionattributes.moc"
