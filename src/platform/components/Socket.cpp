#include "Socket.h"

#include <QTcpSocket>

namespace platform {

Socket::Socket(QObject *parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
{
}

} // namespace platform
