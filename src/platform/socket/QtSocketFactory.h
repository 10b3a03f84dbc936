#pragma once

#include "platform/SocketFactory.h"

#include <QObject>

namespace platform {

// The TCP sockets of Qt Network.
class QtSocketFactory : public QObject, public SocketFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VERIFY_SOCKET_FACTORY_IID)
    Q_INTERFACES(platform::SocketFactory)

public:
    QTcpSocket *createSocket(QObject *parent) const override;
};

} // namespace platform
