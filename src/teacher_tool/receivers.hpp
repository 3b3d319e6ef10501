#pragma once
// The simulators a transfer goes to. Each must get every datagram exactly once:
// a receiver that sees a datagram twice stores it twice, and its sim.txt is
// wrong. So the teacher's list is reduced to distinct receivers before
// anything is sent: the same address written two ways, two names of this
// machine, or a student also reached by a broadcast on the same port all count
// once.

#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pw::classroom {

// One ADDRESS operand as the teacher wrote it, resolved.
struct Receiver {
    std::string operand;
    sockaddr_in to{};
};

// What this machine knows about where its datagrams land.
struct LocalNetwork {
    struct Network {
        std::uint32_t address = 0;  // network byte order, as are all addresses here
        std::uint32_t mask = 0;
    };
    // This machine's own IPv4 addresses (127.0.0.0/8 always counts).
    std::vector<std::uint32_t> ownAddresses;
    // The network of each of its interfaces: a datagram to one's broadcast
    // address reaches every machine on it.
    std::vector<Network> networks;
    // The network a broadcast to 255.255.255.255 leaves on; absent when there
    // is no route for it.
    std::optional<Network> broadcastNetwork;
};

// The receivers to send to, in the teacher's order, and one note for each
// operand left out (which earlier receiver already gets the file).
struct DistinctReceivers {
    std::vector<Receiver> receivers;
    std::vector<std::string> notes;
};

DistinctReceivers distinctReceivers(const std::vector<Receiver>& listed, const LocalNetwork& here);

// This machine's addresses and the network its broadcasts leave on, asked of the kernel.
LocalNetwork localNetwork();

// An ADDRESS operand: "broadcast", a dotted IPv4 address or a host name, each
// optionally followed by ":PORT" (which then replaces `defaultPort`).
struct ResolvedOperand {
    std::optional<sockaddr_in> to;
    std::string error;
    // The operand cannot be an address at all (a wrong command line), as
    // opposed to a name that did not resolve.
    bool malformed = false;
};
ResolvedOperand resolveOperand(const std::string& operand, std::uint16_t defaultPort);

}  // namespace pw::classroom
