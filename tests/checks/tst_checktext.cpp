#include "checks/CheckText.h"

#include <QTest>

class TestCheckText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void schemeTest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("http") << QStringLiteral("http://example.test/") << true;
        QTest::newRow("https") << QStringLiteral("https://example.test/") << true;
        QTest::newRow("capitals") << QStringLiteral("HTTPS://EXAMPLE.TEST") << true;
        QTest::newRow("mixed case") << QStringLiteral("hTtP://x") << true;
        QTest::newRow("words before the address") << QStringLiteral("see http://x") << true;
        QTest::newRow("scheme anywhere") << QStringLiteral("file:///etc/passwd#http://x") << true;
        QTest::newRow("ftp only") << QStringLiteral("ftp://example.test/") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("no slashes") << QStringLiteral("http:example.test") << false;
        QTest::newRow("one slash") << QStringLiteral("https:/example.test") << false;
        QTest::newRow("host alone") << QStringLiteral("www.korvel.lt") << false;
    }

    void schemeTest()
    {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(checks::passesSchemeTest(text), passes);
    }

    void trimSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("both ends") << QStringLiteral("  http://x  ") << QStringLiteral("http://x");
        QTest::newRow("inner spaces stay") << QStringLiteral(" a b ") << QStringLiteral("a b");
        QTest::newRow("tabs stay") << QStringLiteral("\thttp://x\t") << QStringLiteral("\thttp://x\t");
        QTest::newRow("spaces outside tabs go") << QStringLiteral(" \tx\t ") << QStringLiteral("\tx\t");
        QTest::newRow("no-break space stays") << QStringLiteral("\u00A0x") << QStringLiteral("\u00A0x");
        QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void trimSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(checks::trimSpaces(text), trimmed);
    }
};

QTEST_GUILESS_MAIN(TestCheckText)
#include "tst_checktext.moc"
