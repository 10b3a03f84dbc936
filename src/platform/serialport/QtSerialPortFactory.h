#pragma once

#include "platform/SerialPortFactory.h"

#include <QObject>

namespace platform {

// Serial ports on Qt SerialPort.
class QtSerialPortFactory : public QObject, public SerialPortFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VERIFY_SERIAL_PORT_FACTORY_IID)
    Q_INTERFACES(platform::SerialPortFactory)

public:
    QIODevice *createPort(QObject *parent) const override;
};

} // namespace platform
