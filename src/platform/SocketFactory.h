#pragma once

#include <QtPlugin>

class QObject;
class QTcpSocket;

namespace platform {

// Makes the TCP sockets behind the network socket component. It lives in a
// plugin, so that the program does not load Qt Network (and Kerberos, GSSAPI
// and libproxy under it) at start.
class SocketFactory {
public:
    virtual ~SocketFactory() = default;

    // A socket that is not connected, owned by parent.
    virtual QTcpSocket *createSocket(QObject *parent) const = 0;
};

} // namespace platform

#define VERIFY_SOCKET_FACTORY_IID "lt.korvel.verify.SocketFactory/1"
Q_DECLARE_INTERFACE(platform::SocketFactory, VERIFY_SOCKET_FACTORY_IID)
