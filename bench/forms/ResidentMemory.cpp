/*
 * Reads one field of /proc/self/status and gives its number of KiB; a file that cannot be opened,
 * or a field that is missing or does not parse, gives nothing.
 */
#include "ResidentMemory.h"

#include <QFile>

namespace bench {

std::optional<long> residentKibibytes(const char *field)
{
    const QByteArray key = QByteArray(field) + ':';
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            bool ok = false;
            // For example, "VmRSS:   51200 kB" gives 51200.
            const long kibibytes = line.mid(key.size()).trimmed().split(' ').value(0).toLong(&ok);
            if (ok)
                return kibibytes;
        }
    }
    return std::nullopt;
}

} // namespace bench
