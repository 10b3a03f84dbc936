#include "Socket.h"

#include <QTcpSocket>

namespace platform {

Socket::Socket(QObject *parent)
    : QObject(parent)
{
}

QTcpSocket *Socket::socket()
{
    if (!m_socket)
        m_socket = new QTcpSocket(this);
    return m_socket;
}

} // namespace platform
