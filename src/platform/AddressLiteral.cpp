#include "AddressLiteral.h"

#include <QByteArray>

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace platform {
namespace {

AddressLiteral ofIpv4(quint32 address)
{
    return AddressLiteral{address >> 24 == 127, address >> 16 == 0xa9fe};
}

} // namespace

std::optional<AddressLiteral> readAddressLiteral(QStringView host)
{
    const QByteArray text = host.trimmed().toLatin1();
    // inet_aton stops at the first space and takes what follows as a comment.
    if (text.isEmpty() || std::any_of(text.begin(), text.end(), [](char c) { return uchar(c) <= ' '; }))
        return std::nullopt;
    if (text.contains(':')) {
        QByteArray address = text;
        if (const qsizetype zone = address.indexOf('%'); zone >= 0)
            address.truncate(zone);
        in6_addr ipv6{};
        if (inet_pton(AF_INET6, address.constData(), &ipv6) != 1)
            return std::nullopt;
        const unsigned char *bytes = ipv6.s6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&ipv6))
            return ofIpv4(quint32(bytes[12]) << 24 | quint32(bytes[13]) << 16 | quint32(bytes[14]) << 8 | bytes[15]);
        return AddressLiteral{bool(IN6_IS_ADDR_LOOPBACK(&ipv6)), bool(IN6_IS_ADDR_LINKLOCAL(&ipv6))};
    }
    in_addr ipv4{};
    if (inet_aton(text.constData(), &ipv4) == 0)
        return std::nullopt;
    return ofIpv4(ntohl(ipv4.s_addr));
}

} // namespace platform
