#include "Socket.h"

#include "platform/PluginLoader.h"
#include "platform/SocketFactory.h"

namespace platform {
namespace {

constexpr char kSocketPlugin[] = "verify_socket";

} // namespace

Socket::Socket(QObject *parent)
    : QObject(parent)
{
}

QTcpSocket *Socket::socket()
{
    if (!m_socket) {
        const Result<SocketFactory *> factory = loadProgramInterface<SocketFactory>(kSocketPlugin, "a socket driver");
        if (!factory) {
            m_socketFailure = factory.description();
            return nullptr;
        }
        m_socketFailure.clear();
        m_socket = factory.value()->createSocket(this);
    }
    return m_socket;
}

} // namespace platform
