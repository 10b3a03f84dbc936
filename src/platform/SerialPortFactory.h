#pragma once

#include <QtPlugin>

class QIODevice;
class QObject;

namespace platform {

// Makes the serial port devices behind the serial port component. It lives
// in a plugin, so that the program starts where Qt SerialPort is missing.
class SerialPortFactory {
public:
    virtual ~SerialPortFactory() = default;

    // A port that is not opened, owned by parent.
    virtual QIODevice *createPort(QObject *parent) const = 0;
};

} // namespace platform

#define VERIFY_SERIAL_PORT_FACTORY_IID "lt.korvel.verify.SerialPortFactory/1"
Q_DECLARE_INTERFACE(platform::SerialPortFactory, VERIFY_SERIAL_PORT_FACTORY_IID)
