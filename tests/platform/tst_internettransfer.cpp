/*
 * Tests the internet transfer component against two loopback servers, one plain and one serving
 * with a test certificate, both set up once in initTestCase. Each test takes a fresh component
 * from transfer(), made through InternetTransfer::create as the program makes it, with m_owner as
 * its parent. The first two slots must run before any fetch loads libcurl. One swaps in a plugin
 * whose libcurl dependency cannot be found, and the other checks that the library is mapped only
 * by the first fetch. Later slots cover successful fetches, each failure kind with its exact
 * description, the kept status, body, Date and timings, the choice of proxy from environment
 * variables, the redirect bound, charset decoding and the default bounds.
 */
#include "platform/InternetTransfer.h"
#include "platform/PluginLoader.h"
#include "platform/ProxyEnvironment.h"
#include "support/LibraryLackingPlugin.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestCertificate.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using platform::FetchError;
using platform::InternetTransfer;
using testsupport::LoopbackHttpServer;
using testsupport::TestCertificate;

// Lets FetchError serve as a column type in the data tables.
Q_DECLARE_METATYPE(platform::FetchError)

namespace {

// The variables libcurl takes a proxy from.
constexpr const char *kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                           "ALL_PROXY",  "no_proxy",   "NO_PROXY"};

// A port on 127.0.0.1 where nothing listens: taken, then given back.
quint16 refusedPort()
{
    QTcpServer server;
    // Without a free port none of the refused-connection rows can be built, so the whole run
    // stops.
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("no free port on 127.0.0.1");
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// Sets one proxy variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name)
    {
        // An empty value leaves the variable unset, which the rows use for a direct connection.
        // The destructor unsets it in every case, which loses nothing because initTestCase cleared
        // all proxy variables.
        if (!value.isEmpty())
            qputenv(name, value);
    }
    ~ScopedVariable() { qunsetenv(m_name); }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
};

bool libcurlLoaded()
{
    // The process's memory map lists every mapped file, so libcurl counts as loaded once any
    // mapped path contains "/libcurl.so".
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("/libcurl.so");
}

} // namespace

class TestInternetTransfer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The loopback servers are reached directly, whatever proxy the
        // machine running the tests is set up with.
        for (const char *name : kProxyVariables)
            qunsetenv(name);
        // The certificate must be valid before the https server can serve with it and before
        // transfers are told to trust it.
        QVERIFY2(m_certificate.isValid(), qPrintable(m_certificate.errorText()));
        m_http.setResponse("/hello", LoopbackHttpServer::document("Labas, pasauli"));
        m_http.setResponse("/redirect", LoopbackHttpServer::redirectTo("/hello"));
        // "/loop" redirects to itself, so following it can only stop at the redirect bound.
        m_http.setResponse("/loop", LoopbackHttpServer::redirectTo("/loop"));
        m_http.setResponse("/to-file", LoopbackHttpServer::redirectTo("file:///etc/passwd"));
        m_http.setResponse("/to-ftp", LoopbackHttpServer::redirectTo("ftp://127.0.0.1/x"));
        // m_https already exists when initTestCase runs, so its address can be used to build the
        // redirect from http to https.
        m_http.setResponse("/to-https", LoopbackHttpServer::redirectTo(m_https.url("/secure").toLatin1()));
        // A 300 KiB body, above the 256 KiB bound set in aFailedTransferSaysWhy.
        m_http.setResponse("/big", LoopbackHttpServer::document(QByteArray(300 * 1024, 'x')));
        m_http.setResponse("/mute", [] {
            LoopbackHttpServer::Response response;
            // Used by the "mute server" row, which expects TimedOut after the 0.8 s request
            // timeout.
            response.mute = true;
            return response;
        }());
        m_http.setResponse("/not-found-page", [] {
            auto response = LoopbackHttpServer::document("no such page");
            response.status = 404;
            return response;
        }());
        m_http.setResponse("/dated", [] {
            auto response = LoopbackHttpServer::document("dated");
            response.headers.append({QByteArray("Date"), QByteArray("Sun, 13 Dec 2026 10:00:00 GMT")});
            return response;
        }());
        m_http.setResponse("/dated-redirect", [] {
            auto response = LoopbackHttpServer::redirectTo("/hello");
            // This Date belongs to the redirect only; the "a redirect's Date does not stay" row
            // checks that it is not kept for the page reached.
            response.headers.append({QByteArray("Date"), QByteArray("Sun, 13 Dec 2026 09:59:59 GMT")});
            return response;
        }());
        // What a proxy is asked for: the whole address.
        m_http.setResponse("http://proxied.invalid/page", LoopbackHttpServer::document("through the proxy"));
        m_https.setResponse("/secure", LoopbackHttpServer::document("saugus puslapis"));
    }

    // Runs before any transfer of the test has loaded the client.
    void aClientThatCannotBeLoadedFailsTheTransferNotTheComponent()
    {
        // The copy starts from the installed plugin, so it still identifies itself correctly; only
        // its library dependency is changed.
        const platform::Result<QString> installed = platform::findProgramPlugin(QStringLiteral("verify_curl"));
        QVERIFY2(installed.ok(), qPrintable(installed.description()));
        QTemporaryDir plugins;
        const QString lacking = plugins.filePath(QStringLiteral("verify_curl.so"));
        QVERIFY(QFile::copy(installed.value(), lacking));
        // The copy is made to depend on libcurx.so.4 in place of libcurl.so.4, a library the
        // dynamic loader cannot find, as the expected error text below shows. An empty return
        // means the change worked.
        const QString error = testsupport::makePluginLackLibrary(lacking, "libcurl.so.4", "libcurx.so.4");
        QVERIFY2(error.isEmpty(), qPrintable(error));
        platform::setPluginDirectories({plugins.path()});
        // The guard restores lookup even when a QVERIFY below returns early.
        const auto restore = qScopeGuard([] { platform::setPluginDirectories({}); });

        auto created = InternetTransfer::create(&m_owner);
        QVERIFY2(created.ok(), qPrintable(created.description())); // the plugin is there and says what it is
        const platform::FetchAttempt fetched = created.value()->fetch(m_http.url("/hello"));
        // The loading failure shows at the first fetch as ClientUnavailable, with the dynamic
        // loader's message naming the missing library.
        QCOMPARE(fetched.error, FetchError::ClientUnavailable);
        QVERIFY2(fetched.description.contains(u"verify_curl.so"), qPrintable(fetched.description));
        QVERIFY2(fetched.description.contains(u"libcurx.so.4: cannot open shared object file"),
                 qPrintable(fetched.description));
        // openUrl reports the same text as fetch for the same failure.
        QCOMPARE(created.value()->openUrl(m_http.url("/hello")).description(), fetched.description);
    }

    void theClientIsLoadedByTheFirstTransfer()
    {
        // No earlier slot may have loaded libcurl, and creating the component alone must still
        // leave it unmapped.
        QVERIFY(!libcurlLoaded());
        InternetTransfer &inet = transfer();
        QVERIFY(!libcurlLoaded());
        const auto document = inet.openUrl(m_http.url("/hello"));
        QVERIFY2(document.ok(), qPrintable(document.description()));
        QCOMPARE(document.value(), QStringLiteral("Labas, pasauli"));
        QVERIFY(libcurlLoaded());
    }

    void fetchesPlainAndSecurePages_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("http") << m_http.url("/hello") << QStringLiteral("Labas, pasauli");
        // This row succeeds only because the test's certificate authority file is set before the
        // fetch.
        QTest::newRow("https with its authority trusted") << m_https.url("/secure") << QStringLiteral("saugus puslapis");
        QTest::newRow("redirect followed") << m_http.url("/redirect") << QStringLiteral("Labas, pasauli");
        QTest::newRow("redirect from http to https") << m_http.url("/to-https") << QStringLiteral("saugus puslapis");
        // A 404 page is returned as the document and not as a failure.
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

    void aFailedTransferSaysWhy_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("trustTestAuthority");
        QTest::addColumn<QByteArray>("proxy");
        QTest::addColumn<FetchError>("error");
        QTest::addColumn<QString>("description");
        // One refused port serves both the direct row and the proxy row.
        const quint16 refused = refusedPort();
        const QString onlyHttp = QStringLiteral("only http and https addresses are fetched");
        const QByteArray direct;

        QTest::newRow("nothing listening") << QStringLiteral("http://127.0.0.1:%1/").arg(refused) << true << direct
                                           << FetchError::ConnectionRefused
                                           << QStringLiteral("could not connect to 127.0.0.1 port %1: connection refused")
                                                  .arg(refused);
        QTest::newRow("unknown name") << QStringLiteral("http://nosuch.invalid/") << true << direct
                                      << FetchError::NameNotResolved
                                      << QStringLiteral("the name nosuch.invalid could not be resolved");
        QTest::newRow("over the size bound") << m_http.url("/big") << true << direct << FetchError::TooLarge
                                             << QStringLiteral("the document is larger than 256 KiB");
        QTest::newRow("mute server") << m_http.url("/mute") << true << direct << FetchError::TimedOut
                                     << QStringLiteral("no answer within 0.8 s");
        // Only http and https are fetched. The file row shows that the scheme comes from the
        // address itself, not from text in its fragment.
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/") << true << direct << FetchError::UnsupportedScheme
                             << onlyHttp;
        QTest::newRow("local file behind an http fragment") << QStringLiteral("file:///etc/passwd#http://x") << true
                                                            << direct << FetchError::UnsupportedScheme << onlyHttp;
        // Redirects to other schemes are refused the same way, and the body check below shows
        // nothing from them is returned.
        QTest::newRow("redirect to ftp") << m_http.url("/to-ftp") << true << direct << FetchError::UnsupportedScheme
                                         << onlyHttp;
        QTest::newRow("redirect to a local file") << m_http.url("/to-file") << true << direct
                                                  << FetchError::UnsupportedScheme << onlyHttp;
        QTest::newRow("endless redirects") << m_http.url("/loop") << true << direct << FetchError::TooManyRedirects
                                           << QStringLiteral("the address redirects more than 10 times");
        // Without the test authority trusted, the self-signed certificate is rejected.
        QTest::newRow("untrusted certificate") << m_https.url("/secure") << false << direct
                                               << FetchError::CertificateUntrusted
                                               << QStringLiteral("the certificate of localhost is not trusted: "
                                                                 "self-signed certificate");
        // Reaching the https server by address instead of by its name fails the host name check.
        QTest::newRow("host name not in the certificate")
            << QStringLiteral("https://127.0.0.1:%1/secure").arg(m_https.port()) << true << direct
            << FetchError::CertificateMismatch << QStringLiteral("the certificate of 127.0.0.1 is made out to another name");
        QTest::newRow("proxy not listening")
            << m_http.url("/hello") << true << QStringLiteral("127.0.0.1:%1").arg(refused).toLatin1()
            << FetchError::ProxyFailed
            << QStringLiteral("the proxy 127.0.0.1:%1 could not be reached: connection refused").arg(refused);
        // The plain loopback server plays the proxy. Asked for a way to proxied.invalid port 443,
        // it answers 404, which must be reported as a refused tunnel with that status.
        QTest::newRow("proxy refuses the tunnel")
            << QStringLiteral("https://proxied.invalid/") << true << QStringLiteral("127.0.0.1:%1").arg(m_http.port()).toLatin1()
            << FetchError::ProxyFailed
            << QStringLiteral("the proxy 127.0.0.1:%1 refused the way to proxied.invalid port 443 (HTTP 404)")
                   .arg(m_http.port());
        // Words before the address make it an invalid URL, so nothing is fetched.
        QTest::newRow("words before the address") << QStringLiteral("see http://127.0.0.1/") << true << direct
                                                  << FetchError::Other
                                                  << QStringLiteral("the address is not a valid URL");
    }

    void aFailedTransferSaysWhy()
    {
        QFETCH(QString, address);
        QFETCH(bool, trustTestAuthority);
        QFETCH(QByteArray, proxy);
        QFETCH(FetchError, error);
        QFETCH(QString, description);
        // Both variables come from the row and are unset again when the slot ends, even after a
        // failed check.
        const ScopedVariable httpProxy("http_proxy", proxy);
        const ScopedVariable httpsProxy("https_proxy", proxy);
        InternetTransfer &inet = transfer();
        if (trustTestAuthority)
            inet.setCertificateAuthorityFile(m_certificate.certificateFile());
        // The bounds are set on each fresh component, well below the defaults checked in
        // defaultsAreBounded, so each failure row ends quickly.
        inet.setMaximumResponseSize(256 * 1024);
        inet.setRequestTimeout(std::chrono::milliseconds(800));
        QElapsedTimer timer;
        timer.start();
        const platform::FetchAttempt attempt = inet.fetch(address);
        QCOMPARE(attempt.description, description);
        QCOMPARE(attempt.error, error);
        QVERIFY(attempt.document.body.isEmpty()); // never a part, nor a local file's content
        QVERIFY(timer.elapsed() < 30000);         // bounded, not stuck
        // openUrl must fail too, with the very same description as fetch.
        const auto openUrl = inet.openUrl(address);
        QVERIFY(!openUrl.ok());
        QCOMPARE(openUrl.description(), description);
    }

    void whatCameBackIsKept_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<long>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("date");
        QTest::newRow("an error page is no failure") << m_http.url("/not-found-page") << 404L
                                                     << QByteArray("no such page") << QByteArray();
        QTest::newRow("the Date sent") << m_http.url("/dated") << 200L << QByteArray("dated")
                                       << QByteArray("Sun, 13 Dec 2026 10:00:00 GMT");
        // The Date of the redirect is not carried over to the final document, which sends none of
        // its own.
        QTest::newRow("a redirect's Date does not stay") << m_http.url("/dated-redirect") << 200L
                                                         << QByteArray("Labas, pasauli") << QByteArray();
    }

    void whatCameBackIsKept()
    {
        QFETCH(QString, address);
        QFETCH(long, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, date);
        const platform::FetchAttempt attempt = transfer().fetch(address);
        QVERIFY2(attempt.ok(), qPrintable(attempt.description));
        QCOMPARE(attempt.description, QString());
        QCOMPARE(attempt.document.status, status);
        QCOMPARE(attempt.document.body, body);
        QCOMPARE(attempt.document.date, date);
        // The proxy variables cleared in initTestCase leave the connection direct, so no proxy is
        // recorded.
        QCOMPARE(attempt.document.proxy, QByteArray());
        const platform::FetchTimings &timings = attempt.document.timings;
        // A real connection takes time, and the phases are ordered: name lookup, then connect,
        // then total.
        QVERIFY(timings.connect > 0);
        QVERIFY(timings.nameLookup <= timings.connect);
        QVERIFY(timings.connect <= timings.total);
    }

    void aFailureKeepsItsTimings()
    {
        const platform::FetchAttempt attempt = transfer().fetch(QStringLiteral("http://127.0.0.1:%1/").arg(refusedPort()));
        QCOMPARE(attempt.error, FetchError::ConnectionRefused);
        QVERIFY(attempt.document.timings.total > 0);
        // A refused connection still has a total time, but its connect time stays 0 because no
        // connection was made.
        QCOMPARE(attempt.document.timings.connect, 0.0);
    }

    void goesThroughTheProxyOfTheEnvironment_data()
    {
        // The loopback http server itself acts as the proxy and answers the full address
        // registered in initTestCase.
        const QByteArray proxy = "http://127.0.0.1:" + QByteArray::number(m_http.port());
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("as set") << proxy << proxy;
        QTest::newRow("no scheme: http") << proxy.mid(7) << proxy;
        // User name and password are removed from the proxy that is shown.
        QTest::newRow("the password is not shown") << "http://user:secret@" + proxy.mid(7) << proxy;
    }

    void goesThroughTheProxyOfTheEnvironment()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, shown);
        const ScopedVariable proxy("http_proxy", variable);
        const platform::FetchAttempt attempt = transfer().fetch(QStringLiteral("http://proxied.invalid/page"));
        QVERIFY2(attempt.ok(), qPrintable(attempt.description));
        QCOMPARE(attempt.document.body, QByteArray("through the proxy"));
        QCOMPARE(attempt.document.proxy, shown);
    }

    void takesTheProxyAsLibcurlDoes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("proxy");
        const QString http = QStringLiteral("http://www.example.lt/");
        const QString https = QStringLiteral("https://www.example.lt/");
        const QByteArray p = "http://proxy.lt:3128";
        const auto env = [](std::initializer_list<const char *> entries) {
            QStringList list;
            for (const char *entry : entries)
                list << QString::fromLatin1(entry);
            return list;
        };
        QTest::newRow("none") << http << QStringList() << QByteArray();
        QTest::newRow("http_proxy for http") << http << env({"http_proxy=http://proxy.lt:3128"}) << p;
        // For http only the lower-case http_proxy is read, while for https both cases are read and
        // the lower-case one wins.
        QTest::newRow("HTTP_PROXY is not read") << http << env({"HTTP_PROXY=http://proxy.lt:3128"}) << QByteArray();
        QTest::newRow("http_proxy is not for https") << https << env({"http_proxy=http://proxy.lt:3128"}) << QByteArray();
        QTest::newRow("HTTPS_PROXY for https") << https << env({"HTTPS_PROXY=http://proxy.lt:3128"}) << p;
        QTest::newRow("https_proxy before HTTPS_PROXY")
            << https << env({"https_proxy=http://proxy.lt:3128", "HTTPS_PROXY=http://other.lt:1"}) << p;
        QTest::newRow("all_proxy when nothing for the scheme") << http << env({"all_proxy=http://proxy.lt:3128"}) << p;
        QTest::newRow("ALL_PROXY") << https << env({"ALL_PROXY=http://proxy.lt:3128"}) << p;
        QTest::newRow("the scheme's own before all_proxy")
            << http << env({"http_proxy=http://proxy.lt:3128", "all_proxy=http://other.lt:1"}) << p;
        QTest::newRow("no scheme is an http proxy") << http << env({"http_proxy=proxy.lt:3128"}) << p;
        QTest::newRow("socks kept") << http << env({"all_proxy=socks5h://proxy.lt:1080"})
                                    << QByteArray("socks5h://proxy.lt:1080");
        QTest::newRow("no_proxy the name") << http << env({"http_proxy=proxy.lt:3128", "no_proxy=www.example.lt"})
                                           << QByteArray();
        QTest::newRow("no_proxy a domain") << http << env({"http_proxy=proxy.lt:3128", "no_proxy=example.lt"})
                                           << QByteArray();
        QTest::newRow("no_proxy a domain with its dot")
            << http << env({"http_proxy=proxy.lt:3128", "no_proxy=.example.lt"}) << QByteArray();
        // no_proxy matches the whole name or a domain ending at a dot, so "ample.lt" does not
        // match and the proxy is used.
        QTest::newRow("no_proxy the end of a word is no domain")
            << http << env({"http_proxy=proxy.lt:3128", "no_proxy=ample.lt"}) << p;
        QTest::newRow("no_proxy in a list with blanks")
            << http << env({"http_proxy=proxy.lt:3128", "no_proxy=localhost, EXAMPLE.LT"}) << QByteArray();
        QTest::newRow("no_proxy star") << http << env({"http_proxy=proxy.lt:3128", "no_proxy=*"}) << QByteArray();
        // "*" turns the proxy off only when it is the whole list.
        QTest::newRow("no_proxy star in a list matches nothing")
            << http << env({"http_proxy=proxy.lt:3128", "no_proxy=*,localhost"}) << p;
        QTest::newRow("NO_PROXY") << https << env({"https_proxy=proxy.lt:3128", "NO_PROXY=example.lt"}) << QByteArray();
        QTest::newRow("no_proxy before NO_PROXY")
            << http << env({"http_proxy=proxy.lt:3128", "no_proxy=other.lt", "NO_PROXY=example.lt"}) << p;
        QTest::newRow("the port plays no part")
            << QStringLiteral("http://www.example.lt:8080/") << env({"http_proxy=proxy.lt:3128", "no_proxy=example.lt"})
            << QByteArray();
        QTest::newRow("a trailing dot on the host") << QStringLiteral("http://www.example.lt./")
                                                    << env({"http_proxy=proxy.lt:3128", "no_proxy=example.lt"})
                                                    << QByteArray();
        QTest::newRow("an address") << QStringLiteral("http://127.0.0.1:8080/")
                                    << env({"http_proxy=proxy.lt:3128", "no_proxy=127.0.0.1"}) << QByteArray();
        // Addresses are compared whole, never as domain endings.
        QTest::newRow("an address is no name") << QStringLiteral("http://127.0.0.1/")
                                               << env({"http_proxy=proxy.lt:3128", "no_proxy=0.0.1"}) << p;
        // A network in prefix form matches every address inside it.
        QTest::newRow("a network") << QStringLiteral("http://10.20.30.40/")
                                   << env({"http_proxy=proxy.lt:3128", "no_proxy=10.0.0.0/8"}) << QByteArray();
        QTest::newRow("outside the network") << QStringLiteral("http://11.20.30.40/")
                                             << env({"http_proxy=proxy.lt:3128", "no_proxy=10.0.0.0/8"}) << p;
        QTest::newRow("an IPv6 address") << QStringLiteral("http://[::1]:8080/")
                                         << env({"http_proxy=proxy.lt:3128", "no_proxy=::1"}) << QByteArray();
        // Only http and https addresses get a proxy.
        QTest::newRow("never for ftp") << QStringLiteral("ftp://www.example.lt/") << env({"all_proxy=proxy.lt:3128"})
                                       << QByteArray();
    }

    void takesTheProxyAsLibcurlDoes()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, proxy);
        QHash<QByteArray, QByteArray> variables;
        for (const QString &entry : environment)
            variables.insert(entry.section(u'=', 0, 0).toLatin1(), entry.section(u'=', 1).toLatin1());
        // The lookup reads the table and not the real environment, so libcurlProxyFor is tested
        // without changing the process's variables.
        const auto lookup = [&variables](const char *name) { return variables.value(name); };
        QCOMPARE(platform::libcurlProxyFor(QUrl(address), lookup), proxy);
    }

    void endlessRedirectsStopAtTheBound()
    {
        const int before = m_http.requestCount("/loop");
        InternetTransfer &inet = transfer();
        QVERIFY(!inet.openUrl(m_http.url("/loop")).ok());
        // The address is asked for once, plus once per redirect followed, so the bound gives
        // kMaximumRedirects + 1 requests. The earlier count is subtracted because other slots
        // fetched "/loop" too.
        QCOMPARE(m_http.requestCount("/loop") - before, int(platform::kMaximumRedirects) + 1);
    }

    void readsTheDeclaredCharset_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        // Each body ends in the same word, written in the encoding its row names; the check below
        // compares only the decoded end.
        QTest::newRow("utf-8") << QByteArray("\xC4\x84\xC5\xBEuolas") << QByteArray("text/html; charset=UTF-8");
        // A body with no declared charset is read as UTF-8.
        QTest::newRow("no charset: utf-8") << QByteArray("\xC4\x84\xC5\xBEuolas") << QByteArray("text/html");
        QTest::newRow("windows-1257") << QByteArray("\xC0\xFEuolas") << QByteArray("text/html; charset=windows-1257");
        QTest::newRow("iso-8859-13") << QByteArray("\xC0\xFEuolas") << QByteArray("text/plain; charset=ISO-8859-13");
        // A charset given in a meta tag is used when the header names none.
        QTest::newRow("windows-1257 in <meta>") << QByteArray("<meta charset=windows-1257>\xC0\xFEuolas")
                                                << QByteArray("text/html");
    }

    void readsTheDeclaredCharset()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        // Each row is served under a path made from its tag, such as "/charset-no-charset:-utf-8",
        // so rows never overwrite each other's response.
        const QByteArray path = "/charset-" + QByteArray(QTest::currentDataTag()).replace(' ', '-');
        m_http.setResponse(path, LoopbackHttpServer::document(body, contentType));
        const auto document = transfer().openUrl(m_http.url(path));
        QVERIFY2(document.ok(), qPrintable(document.description()));
        // The check uses endsWith because the meta row puts its tag before the word.
        QVERIFY2(document.value().endsWith(QStringLiteral("Ąžuolas")), qPrintable(document.value()));
    }

    void defaultsAreBounded()
    {
        const InternetTransfer &inet = transfer();
        // The defaults are a 30 s connect timeout, a 60 s request timeout and a 64 MiB response
        // bound.
        QCOMPARE(inet.connectTimeout(), std::chrono::milliseconds(30000));
        QCOMPARE(inet.requestTimeout(), std::chrono::milliseconds(60000));
        QCOMPARE(inet.maximumResponseSize(), qint64(64) * 1024 * 1024);
    }

private:
    // A fresh transfer component with its defaults, loaded as the program loads it.
    InternetTransfer &transfer()
    {
        auto created = InternetTransfer::create(&m_owner);
        // Without a component no test can go on, so the whole run stops with the reason.
        if (!created)
            qFatal("%s", qPrintable(created.description()));
        // The component is given m_owner as parent, and the caller gets only a reference and never
        // deletes it.
        return *created.value();
    }

    QObject m_owner;
    TestCertificate m_certificate;
    LoopbackHttpServer m_http;
    // m_certificate is declared above, so it is built before this server takes its address.
    LoopbackHttpServer m_https{&m_certificate};
};

// The GUI-less main is enough here, because these tests make no widgets.
QTEST_GUILESS_MAIN(TestInternetTransfer)
#include "tst_internettransfer.moc"
