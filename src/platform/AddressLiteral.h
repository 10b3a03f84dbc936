#pragma once

#include <QStringView>

#include <optional>

namespace platform {

// What an address literal names, where a host is one rather than a name.
struct AddressLiteral {
    bool loopback = false;  // 127.0.0.0/8 and ::1, also written as an IPv4-mapped IPv6 address
    bool linkLocal = false; // 169.254.0.0/16 and fe80::/10, likewise
};

// The host read as an IP address the way Qt's QHostAddress reads one: IPv4
// in any form inet_aton takes ("127.1", "0x7f.0.0.1", octal parts), IPv6 with
// an optional zone after '%', spaces around either ignored; nothing for a
// host name. Written on the C library, so that the program does not load Qt
// Network (and Kerberos, GSSAPI and libproxy under it) at start.
std::optional<AddressLiteral> readAddressLiteral(QStringView host);

} // namespace platform
