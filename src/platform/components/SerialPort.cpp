#include "SerialPort.h"

#include "platform/PluginLoader.h"
#include "platform/SerialPortFactory.h"

#include <QIODevice>

namespace platform {
namespace {

constexpr char kSerialPortPlugin[] = "verify_serialport";

} // namespace

Result<SerialPort *> SerialPort::create(QObject *parent)
{
    Result<SerialPortFactory *> factory =
        loadProgramInterface<SerialPortFactory>(kSerialPortPlugin, "a serial port driver");
    if (!factory)
        return Failure{factory.description()};
    return new SerialPort(factory.value()->createPort(nullptr), parent);
}

SerialPort::SerialPort(QIODevice *device, QObject *parent)
    : QObject(parent)
    , m_device(device)
{
    m_device->setParent(this);
}

} // namespace platform
