#pragma once

#include <QByteArray>
#include <QString>

namespace bench {

struct LibcurlDocument {
    QByteArray body;
    QString error; // empty when the fetch went through
};

// The least a libcurl program does to fetch a document: an easy handle with
// the address and a sink that appends to a QByteArray.
LibcurlDocument fetchWithLibcurl(const QString &address);

} // namespace bench
