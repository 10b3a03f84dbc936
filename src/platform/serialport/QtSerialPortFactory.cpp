#include "QtSerialPortFactory.h"

#include <QSerialPort>

namespace platform {

QIODevice *QtSerialPortFactory::createPort(QObject *parent) const
{
    return new QSerialPort(parent);
}

} // namespace platform
