#include "platform/InternetTransfer.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestCertificate.h"

#include <QElapsedTimer>
#include <QTest>

using platform::InternetTransfer;
using testsupport::LoopbackHttpServer;
using testsupport::TestCertificate;

class TestInternetTransfer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_certificate.isValid(), qPrintable(m_certificate.errorText()));
        m_http.setResponse("/hello", LoopbackHttpServer::document("Labas, pasauli"));
        m_http.setResponse("/redirect", LoopbackHttpServer::redirectTo("/hello"));
        m_http.setResponse("/loop", LoopbackHttpServer::redirectTo("/loop"));
        m_http.setResponse("/to-file", LoopbackHttpServer::redirectTo("file:///etc/passwd"));
        m_http.setResponse("/to-ftp", LoopbackHttpServer::redirectTo("ftp://127.0.0.1/x"));
        m_http.setResponse("/to-https", LoopbackHttpServer::redirectTo(m_https.url("/secure").toLatin1()));
        m_http.setResponse("/not-found-page", [] {
            auto response = LoopbackHttpServer::document("no such page");
            response.status = 404;
            return response;
        }());
        m_https.setResponse("/secure", LoopbackHttpServer::document("saugus puslapis"));
    }

    void fetchesPlainAndSecurePages_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("http") << m_http.url("/hello") << QStringLiteral("Labas, pasauli");
        QTest::newRow("https with its authority trusted") << m_https.url("/secure") << QStringLiteral("saugus puslapis");
        QTest::newRow("redirect followed") << m_http.url("/redirect") << QStringLiteral("Labas, pasauli");
        QTest::newRow("redirect from http to https") << m_http.url("/to-https") << QStringLiteral("saugus puslapis");
        QTest::newRow("error page is still the server's document") << m_http.url("/not-found-page")
                                                                   << QStringLiteral("no such page");
    }

    void fetchesPlainAndSecurePages()
    {
        QFETCH(QString, address);
        QFETCH(QString, text);
        InternetTransfer &inet = transfer();
        inet.setCertificateAuthorityFile(m_certificate.certificateFile());
        const auto document = inet.openUrl(address);
        QVERIFY2(document.ok(), qPrintable(document.description()));
        QCOMPARE(document.value(), text);
    }

    void refusesWhatItMustNotFetch_data()
    {
        // libcurl's summary of the refusal and the scheme it names; the words
        // after it differ between its versions ("not supported or disabled in
        // libcurl", "disabled").
        const QString refused = QStringLiteral("Unsupported protocol: Protocol \"%1\"");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("trustTestAuthority");
        QTest::addColumn<QString>("reason");
        QTest::newRow("local file behind an http fragment")
            << QStringLiteral("file:///etc/passwd#http://x") << true << refused.arg(u"file");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/") << true << refused.arg(u"ftp");
        QTest::newRow("redirect to a local file") << m_http.url("/to-file") << true
                                                  << refused.arg(u"file");
        QTest::newRow("redirect to ftp") << m_http.url("/to-ftp") << true << refused.arg(u"ftp");
        QTest::newRow("endless redirects") << m_http.url("/loop") << true << QStringLiteral("redirects");
        QTest::newRow("untrusted certificate") << m_https.url("/secure") << false << QStringLiteral("self-signed");
        QTest::newRow("host name not in the certificate")
            << QStringLiteral("https://127.0.0.1:%1/secure").arg(m_https.port()) << true
            << QStringLiteral("subject name");
        QTest::newRow("words before the address") << QStringLiteral("see http://127.0.0.1/") << true
                                                  << QStringLiteral("URL");
        QTest::newRow("nothing listening") << QStringLiteral("http://127.0.0.1:1/") << true
                                           << QStringLiteral("connect");
    }

    void refusesWhatItMustNotFetch()
    {
        QFETCH(QString, address);
        QFETCH(bool, trustTestAuthority);
        QFETCH(QString, reason);
        InternetTransfer &inet = transfer();
        if (trustTestAuthority)
            inet.setCertificateAuthorityFile(m_certificate.certificateFile());
        const auto document = inet.openUrl(address);
        QVERIFY2(!document.ok(), qPrintable(document.ok() ? document.value().left(80) : QString()));
        QVERIFY2(document.description().contains(reason), qPrintable(document.description()));
        QVERIFY(!document.description().contains(u"root:")); // never the file's content
    }

    void endlessRedirectsStopAtTheBound()
    {
        const int before = m_http.requestCount("/loop");
        InternetTransfer &inet = transfer();
        QVERIFY(!inet.openUrl(m_http.url("/loop")).ok());
        QCOMPARE(m_http.requestCount("/loop") - before, int(platform::kMaximumRedirects) + 1);
    }

    void readsTheDeclaredCharset_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("utf-8") << QByteArray("\xC4\x84\xC5\xBEuolas") << QByteArray("text/html; charset=UTF-8");
        QTest::newRow("no charset: utf-8") << QByteArray("\xC4\x84\xC5\xBEuolas") << QByteArray("text/html");
        QTest::newRow("windows-1257") << QByteArray("\xC0\xFEuolas") << QByteArray("text/html; charset=windows-1257");
        QTest::newRow("iso-8859-13") << QByteArray("\xC0\xFEuolas") << QByteArray("text/plain; charset=ISO-8859-13");
    }

    void readsTheDeclaredCharset()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        const QByteArray path = "/charset-" + QByteArray(QTest::currentDataTag()).replace(' ', '-');
        m_http.setResponse(path, LoopbackHttpServer::document(body, contentType));
        const auto document = transfer().openUrl(m_http.url(path));
        QVERIFY2(document.ok(), qPrintable(document.description()));
        QCOMPARE(document.value(), QStringLiteral("Ąžuolas"));
    }

    void aMuteServerTimesOut()
    {
        m_http.setResponse("/mute", [] {
            LoopbackHttpServer::Response response;
            response.mute = true;
            return response;
        }());
        InternetTransfer &inet = transfer();
        inet.setRequestTimeout(std::chrono::milliseconds(800));
        QElapsedTimer timer;
        timer.start();
        const auto document = inet.openUrl(m_http.url("/mute"));
        QVERIFY(!document.ok());
        QVERIFY2(document.description().contains(u"imeout", Qt::CaseInsensitive), qPrintable(document.description()));
        QVERIFY(timer.elapsed() < 30000); // bounded, not stuck
    }

    void aDocumentOverTheSizeBoundFails()
    {
        m_http.setResponse("/big", LoopbackHttpServer::document(QByteArray(300 * 1024, 'x')));
        InternetTransfer &inet = transfer();
        inet.setMaximumResponseSize(256 * 1024);
        const auto document = inet.openUrl(m_http.url("/big"));
        QVERIFY(!document.ok());
        QVERIFY2(document.description().contains(u"larger than"), qPrintable(document.description()));

        inet.setMaximumResponseSize(300 * 1024);
        QVERIFY(inet.openUrl(m_http.url("/big")).ok());
    }

    void defaultsAreBounded()
    {
        const InternetTransfer &inet = transfer();
        QCOMPARE(inet.connectTimeout(), std::chrono::milliseconds(30000));
        QCOMPARE(inet.requestTimeout(), std::chrono::milliseconds(60000));
        QCOMPARE(inet.maximumResponseSize(), qint64(64) * 1024 * 1024);
    }

private:
    // A fresh transfer component with its defaults, loaded as the program loads it.
    InternetTransfer &transfer()
    {
        auto created = InternetTransfer::create(&m_owner);
        if (!created)
            qFatal("%s", qPrintable(created.description()));
        return *created.value();
    }

    QObject m_owner;
    TestCertificate m_certificate;
    LoopbackHttpServer m_http;
    LoopbackHttpServer m_https{&m_certificate};
};

QTEST_GUILESS_MAIN(TestInternetTransfer)
#include "tst_internettransfer.moc"
