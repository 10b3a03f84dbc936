#include "ResidentMemory.h"

#include <QFile>

namespace bench {

std::optional<long> residentKibibytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            bool ok = false;
            const long kibibytes = line.mid(6).trimmed().split(' ').value(0).toLong(&ok);
            if (ok)
                return kibibytes;
        }
    }
    return std::nullopt;
}

} // namespace bench
