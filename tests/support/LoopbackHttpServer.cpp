/*
 * Serves canned HTTP or HTTPS responses from a server that lives on its own thread. The
 * constructor makes that server there and waits until it listens and its port is known. Each
 * accepted socket goes through serve(), which buffers the request up to its blank line and asks
 * respond() for the answer. respond() reads the response table and bumps the request counts under
 * the mutex that the test thread's setResponse() and requestCount() also take. The destructor
 * deletes the server on its thread before stopping the thread.
 */
#include "LoopbackHttpServer.h"

#include "TestCertificate.h"

#include <QMutexLocker>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {
namespace {

// Codes without a phrase of their own still give a well-formed status line, e.g. 500 gives
// "HTTP/1.1 500 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

QByteArray serialise(const LoopbackHttpServer::Response &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // Content-Length always comes from the body, so a redirectTo() response with no body goes out
    // with Content-Length: 0 and the default content type.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    return head + response.body;
}

// Reads one request per connection and answers it from the owner's table.
void serve(QTcpSocket *socket, LoopbackHttpServer *owner)
{
    struct Request {
        QByteArray received;
        bool answered = false;
    };
    // Shared so that the buffer and the answered flag outlive each call of the lambda and belong
    // to this one connection.
    auto request = std::make_shared<Request>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, owner, request] {
        request->received.append(socket->readAll());
        // Only headers are awaited; a request body is never read, and bytes that arrive after the
        // answer are dropped.
        if (request->answered || !request->received.contains("\r\n\r\n"))
            return;
        request->answered = true; // one request per connection
        const QByteArray &received = request->received;
        // "GET /page HTTP/1.1" gives "/page"; a query string stays in the path, so "/page?x=1"
        // does not match "/page".
        const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
        const QByteArray path = requestLine.size() > 1 ? requestLine.at(1) : QByteArray("/");
        const LoopbackHttpServer::Response response = owner->respond(path);
        // Nothing is written and the socket stays open, so the client waits until it gives up.
        if (response.mute)
            return;
        socket->write(serialise(response));
        // Closing only once everything is written keeps the close from cutting off the response.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
            if (socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        });
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

class TlsServer : public QTcpServer {
public:
    TlsServer(const TestCertificate &certificate, LoopbackHttpServer *owner)
        : m_certificate(certificate)
        , m_owner(owner)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Parented to the server, so deleting the server in the destructor also deletes any
        // sockets still open.
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate.certificate());
        socket->setPrivateKey(m_certificate.privateKey());
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        serve(socket, m_owner);
        // The handlers are connected before the handshake starts, so no decrypted request data
        // arrives unhandled.
        socket->startServerEncryption();
    }

private:
    // Held by reference: the certificate must outlive the server.
    const TestCertificate &m_certificate;
    LoopbackHttpServer *m_owner;
};

} // namespace

LoopbackHttpServer::LoopbackHttpServer(const TestCertificate *certificate)
    : m_secure(certificate != nullptr)
{
    m_thread.setObjectName(QStringLiteral("loopback-http"));
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
    // Blocking, so m_server and m_port are set before the constructor returns; if listen fails,
    // the port stays 0.
    QMetaObject::invokeMethod(
        m_context,
        [this, certificate] {
            if (certificate) {
                m_server = new TlsServer(*certificate, this);
            } else {
                m_server = new QTcpServer;
                QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                    // Drains every pending connection, since one signal may stand for several.
                    while (QTcpSocket *socket = m_server->nextPendingConnection())
                        serve(socket, this);
                });
            }
            m_server->listen(QHostAddress::LocalHost);
            m_port = m_server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The server lives on m_thread, so it is deleted there and before the thread stops.
    QMetaObject::invokeMethod(m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
    m_context->deleteLater(); // on the server's thread, as it ends
    m_thread.quit();
    m_thread.wait();
}

void LoopbackHttpServer::setResponse(const QByteArray &path, Response response)
{
    const QMutexLocker lock(&m_mutex);
    m_responses.insert(path, std::move(response));
}

LoopbackHttpServer::Response LoopbackHttpServer::document(QByteArray body, QByteArray contentType)
{
    Response response;
    response.body = std::move(body);
    response.contentType = std::move(contentType);
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::redirectTo(const QByteArray &location, int status)
{
    Response response;
    response.status = status;
    response.headers.append({"Location", location});
    return response;
}

QString LoopbackHttpServer::url(const QByteArray &path) const
{
    return (m_secure ? QStringLiteral("https://localhost:%1") : QStringLiteral("http://127.0.0.1:%1")).arg(m_port)
        + QString::fromLatin1(path);
}

int LoopbackHttpServer::requestCount(const QByteArray &path) const
{
    const QMutexLocker lock(&m_mutex);
    return m_requestCounts.value(path);
}

LoopbackHttpServer::Response LoopbackHttpServer::respond(const QByteArray &path)
{
    const QMutexLocker lock(&m_mutex);
    // Unknown and mute paths are counted too.
    ++m_requestCounts[path];
    if (const auto found = m_responses.constFind(path); found != m_responses.constEnd())
        return *found;
    // An unknown path gets a 404 with a short text body and the default content type.
    Response missing;
    missing.status = 404;
    missing.body = "not found";
    return missing;
}

} // namespace testsupport
