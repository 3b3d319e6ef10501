/*
 * Wraps one UDP socket for sending datagrams, and resolves an address operand to a sockaddr_in.
 * The socket is opened in the constructor and closed in the destructor, and ok reports whether
 * opening worked.
 */
#include "udp_sender.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pw::classroom {

UdpSender::UdpSender() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    if (fd_ >= 0) {
        const int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    }
}

UdpSender::~UdpSender() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool UdpSender::send(const sockaddr_in& to, std::string_view bytes, std::string* error) {
    for (;;) {
        const ssize_t n = ::sendto(fd_, bytes.data(), bytes.size(), 0,
                                   reinterpret_cast<const sockaddr*>(&to), sizeof to);
        if (n >= 0)
            return true;
        // A send interrupted by a signal is retried; any other error ends the send with strerror's
        // text.
        if (errno == EINTR)
            continue;
        if (error)
            *error = std::strerror(errno);
        return false;
    }
}

std::optional<sockaddr_in> resolveIPv4(const std::string& address, std::uint16_t port,
                                       std::string* error) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    if (address == "broadcast") {
        to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
        return to;
    }
    // A dotted address needs no lookup, so only names reach getaddrinfo.
    if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) == 1)
        return to;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(address.c_str(), nullptr, &hints, &found);
    if (status != 0 || !found) {
        if (error)
            *error = ::gai_strerror(status);
        return std::nullopt;
    }
    // Only the first address getaddrinfo returns is used, and the list is freed once the address
    // has been copied out.
    to.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return to;
}

}  // namespace pw::classroom
