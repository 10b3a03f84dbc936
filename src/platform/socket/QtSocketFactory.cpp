#include "QtSocketFactory.h"

#include <QTcpSocket>

namespace platform {

QTcpSocket *QtSocketFactory::createSocket(QObject *parent) const
{
    return new QTcpSocket(parent);
}

} // namespace platform
