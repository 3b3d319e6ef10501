#pragma once
// One UDP socket that sends datagrams to IPv4 addresses; broadcast allowed.
// All datagrams of a run leave from the same local port, so receivers see one
// sender for a whole transfer.

#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pw::classroom {

class UdpSender {
  public:
    UdpSender();
    ~UdpSender();
    UdpSender(const UdpSender&) = delete;
    UdpSender& operator=(const UdpSender&) = delete;

    bool ok() const { return fd_ >= 0; }
    // false with the reason in *error.
    bool send(const sockaddr_in& to, std::string_view bytes, std::string* error);

  private:
    int fd_ = -1;
};

// A dotted address, a host name, or "broadcast" (255.255.255.255), with a port;
// nullopt with the reason in *error.
std::optional<sockaddr_in> resolveIPv4(const std::string& address, std::uint16_t port,
                                       std::string* error);

}  // namespace pw::classroom
