#pragma once

#include <QObject>

class QTcpSocket;

namespace platform {

// The network socket control (MSWinsockLib.Winsock), invisible at run time:
// a TCP socket that is not connected. The socket is made when first asked
// for, so that a window that only holds the control does not bring up the
// network stack.
class Socket : public QObject {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSWinsockLib.Winsock";

    explicit Socket(QObject *parent = nullptr);

    QTcpSocket *socket();

private:
    QTcpSocket *m_socket = nullptr;
};

} // namespace platform
