#pragma once

#include <QObject>
#include <QString>

class QTcpSocket;

namespace platform {

// The network socket control (MSWinsockLib.Winsock), invisible at run time:
// a TCP socket that is not connected. The socket is made when first asked
// for, by the plugin verify_socket (Qt Network), so that a window that only
// holds the control does not bring up the network stack.
class Socket : public QObject {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSWinsockLib.Winsock";

    explicit Socket(QObject *parent = nullptr);

    // The socket; nothing where the plugin cannot be loaded, and then
    // socketFailure() says why.
    QTcpSocket *socket();
    QString socketFailure() const { return m_socketFailure; }

private:
    QTcpSocket *m_socket = nullptr;
    QString m_socketFailure;
};

} // namespace platform
