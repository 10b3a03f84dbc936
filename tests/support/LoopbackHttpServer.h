#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>

#include <memory>

class QTcpServer;

namespace testsupport {

class TestCertificate;

// An HTTP or HTTPS server on 127.0.0.1 that answers from a table of canned
// responses. It runs on a thread of its own, so that a blocking fetch on the
// test's thread can reach it.
class LoopbackHttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray contentType = "text/plain; charset=utf-8";
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool mute = false; // accept the connection and never answer
    };

    // Plain HTTP when no certificate is given.
    explicit LoopbackHttpServer(const TestCertificate *certificate = nullptr);
    ~LoopbackHttpServer();

    LoopbackHttpServer(const LoopbackHttpServer &) = delete;
    LoopbackHttpServer &operator=(const LoopbackHttpServer &) = delete;

    void setResponse(const QByteArray &path, Response response);
    static Response document(QByteArray body, QByteArray contentType = "text/plain; charset=utf-8");
    static Response redirectTo(const QByteArray &location, int status = 302);

    quint16 port() const { return m_port; }
    // http://127.0.0.1:port/path, or https://localhost:port/path for HTTPS,
    // whose certificate names localhost.
    QString url(const QByteArray &path) const;

    int requestCount(const QByteArray &path) const;

    // Answers a request; called on the server's thread.
    Response respond(const QByteArray &path);

private:
    const bool m_secure;
    quint16 m_port = 0;
    QThread m_thread;
    QObject *m_context = nullptr;   // lives on m_thread; runs work there
    QTcpServer *m_server = nullptr; // lives on m_thread
    mutable QMutex m_mutex;
    QHash<QByteArray, Response> m_responses;
    QHash<QByteArray, int> m_requestCounts;
};

} // namespace testsupport
