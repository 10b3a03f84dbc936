#pragma once

#include "platform/Result.h"

#include <QObject>

class QIODevice;

namespace platform {

// The serial port control (MSCommLib.MSComm), invisible at run time: a
// serial port that is not opened. Qt SerialPort sits in a plugin, loaded
// with the first port, so that the program starts where it is missing.
class SerialPort : public QObject {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSCommLib.MSComm";

    // Fails, naming what is missing, where the plugin cannot be loaded.
    static Result<SerialPort *> create(QObject *parent = nullptr);

    // The port device, closed.
    QIODevice *device() const { return m_device; }

private:
    SerialPort(QIODevice *device, QObject *parent);

    QIODevice *m_device = nullptr;
};

} // namespace platform
