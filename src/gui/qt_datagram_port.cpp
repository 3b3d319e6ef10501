#include "qt_datagram_port.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "classroom/homework_protocol.hpp"

namespace pw::gui {

namespace {

std::string bindFailure(int err) {
    switch (err) {
        case EADDRINUSE:
            return "端口已被占用";
        case EACCES:
            return "没有使用这个端口的权限";
        default:
            return std::strerror(err);
    }
}

}  // namespace

QtDatagramPort::QtDatagramPort(std::uint32_t address, quint16 portOverride, QObject* parent)
    : QObject(parent), address_(address), portOverride_(portOverride) {
    clock_.start();
}

QtDatagramPort::~QtDatagramPort() {
    delete notifier_;
    if (socket_ >= 0)
        ::close(socket_);
}

IoResult QtDatagramPort::listen(std::uint16_t port, std::function<void(Datagram)> onDatagram) {
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0)
        return IoResult::failure(std::strerror(errno));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(address_);
    local.sin_port = htons(portOverride_ ? portOverride_ : port);
    // No SO_REUSEADDR: a second copy of the program must fail to bind, not
    // share the datagrams.
    if (::bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        const std::string reason = bindFailure(errno);
        ::close(socket_);
        socket_ = -1;
        return IoResult::failure(reason);
    }
    onDatagram_ = std::move(onDatagram);
    notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, &QtDatagramPort::readPending);
    return IoResult::success();
}

quint16 QtDatagramPort::boundPort() const {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (socket_ < 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return 0;
    return ntohs(local.sin_port);
}

void QtDatagramPort::readPending() {
    // A bounded number per turn of the event loop: under a flood the window
    // still gets its input and paint events between two batches.
    char buffer[kLargestDatagram];
    for (int read = 0; read < kDatagramsPerTurn; ++read) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        // A longer datagram is cut to the largest one, as the protocol reads it.
        const ssize_t got = ::recvfrom(socket_, buffer, sizeof buffer, 0,
                                       reinterpret_cast<sockaddr*>(&from), &length);
        if (got < 0)
            return;  // nothing more waiting (EAGAIN), or an error the next read meets again
        char sender[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, sender, sizeof sender);
        // The machine, not its port: a transfer belongs to a machine.
        onDatagram_(
            Datagram{std::string(buffer, static_cast<std::size_t>(got)), sender, clock_.elapsed()});
    }
}

}  // namespace pw::gui
