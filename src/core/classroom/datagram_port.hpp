#pragma once
// The UDP socket the homework arrives on.

#include <cstdint>
#include <functional>

#include "classroom/homework_receiver.hpp"
#include "platform/file_system.hpp"

namespace pw {

class DatagramPort {
  public:
    virtual ~DatagramPort() = default;
    // Binds the local port for this program alone; from then on every datagram
    // that arrives is handed to onDatagram as an event of the program's own
    // thread, one at a time.
    virtual IoResult listen(std::uint16_t port, std::function<void(Datagram)> onDatagram) = 0;
};

}  // namespace pw
