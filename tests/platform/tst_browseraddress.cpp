#include "platform/BrowserAddress.h"
#include "platform/BrowserSandbox.h"

#include <QTest>

class TestBrowserAddress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyHttpHttpsAndTheEmptyPage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address"); // empty: refused

        QTest::newRow("http") << "http://127.0.0.1:8080/a?b=c" << "http://127.0.0.1:8080/a?b=c";
        QTest::newRow("https") << "https://www.korvel.lt" << "https://www.korvel.lt";
        QTest::newRow("scheme in capitals") << "HTTPS://www.korvel.lt/" << "https://www.korvel.lt/";
        QTest::newRow("the empty page") << "about:blank" << "about:blank";
        QTest::newRow("spaces around") << "  http://x/a  " << "http://x/a";
        QTest::newRow("tab and line end around") << "\thttp://x/a\r\n" << "http://x/a";
        QTest::newRow("space inside stays") << "http://x/a b" << "http://x/a%20b";

        QTest::newRow("spaces around another scheme") << "  javascript:alert('http://x/')  " << "";
        QTest::newRow("words before the address") << "see http://x/" << "";
        QTest::newRow("javascript") << "javascript:location.href='http://x/'" << "";
        QTest::newRow("local file") << "file:///etc/hostname#http://x" << "";
        QTest::newRow("data") << "data:text/html,<title>http://x</title>" << "";
        QTest::newRow("page source") << "view-source:http://x/" << "";
        QTest::newRow("ftp") << "ftp://x/http://y" << "";
        QTest::newRow("another about page") << "about:settings#http://x" << "";
        QTest::newRow("the empty page with more") << "about:blank#http://x" << "";
        QTest::newRow("no host") << "http:///path" << "";
        QTest::newRow("empty") << "" << "";
    }

    void onlyHttpHttpsAndTheEmptyPage()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        const std::optional<QUrl> url = platform::browserAddress(text);
        if (address.isEmpty()) {
            QVERIFY2(!url, qPrintable(url ? url->toString() : QString()));
        } else {
            QVERIFY(url);
            QCOMPARE(url->toString(QUrl::FullyEncoded), address);
        }
    }

    void theEngineStartsAsRootOnlyWithoutItsSandbox_data()
    {
        QTest::addColumn<bool>("root");
        QTest::addColumn<QByteArray>("disableSandbox");
        QTest::addColumn<QByteArray>("chromiumFlags");
        QTest::addColumn<bool>("refused");

        QTest::newRow("normal user") << false << QByteArray() << QByteArray() << false;
        QTest::newRow("root, sandbox on") << true << QByteArray() << QByteArray() << true;
        QTest::newRow("root, switched off") << true << QByteArray("1") << QByteArray() << false;
        QTest::newRow("root, switch set to 0") << true << QByteArray("0") << QByteArray() << true;
        QTest::newRow("root, engine flag") << true << QByteArray() << QByteArray("--disable-gpu --no-sandbox") << false;
        QTest::newRow("root, other flags") << true << QByteArray() << QByteArray("--disable-gpu") << true;
    }

    void theEngineStartsAsRootOnlyWithoutItsSandbox()
    {
        QFETCH(bool, root);
        QFETCH(QByteArray, disableSandbox);
        QFETCH(QByteArray, chromiumFlags);
        QFETCH(bool, refused);
        const std::optional<QString> refusal = platform::sandboxRefusal(root, disableSandbox, chromiumFlags);
        QCOMPARE(refusal.has_value(), refused);
        if (refusal)
            QVERIFY(refusal->contains(u"QTWEBENGINE_DISABLE_SANDBOX=1"));
    }
};

QTEST_GUILESS_MAIN(TestBrowserAddress)
#include "tst_browseraddress.moc"
