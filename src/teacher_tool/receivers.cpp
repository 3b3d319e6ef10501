/*
 * Turns the teacher's ADDRESS operands into sockaddr_in values and cuts the list down so each
 * receiver gets a datagram once. resolveOperand splits off an optional port, refuses what cannot
 * be an address and passes the rest to resolveIPv4. localNetwork asks the kernel for this
 * machine's addresses, its interface networks and the network a broadcast leaves on.
 * distinctReceivers maps each receiver to a Destination through that LocalNetwork, then drops
 * duplicates and any receiver a broadcast already reaches. Addresses and masks stay in network
 * byte order throughout; only the loopback test converts.
 */
#include "receivers.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "classroom/classroom_names.hpp"
#include "udp_sender.hpp"

namespace pw::classroom {

namespace {

// Who a datagram to an address reaches: this machine (a simulator listens on
// every local address), every machine of a network, or one other machine.
enum class Kind { ThisMachine, Broadcast, Other };

// The comparable form of a receiver: sameReceiver looks at kind, address and port, never at
// reaches.
struct Destination {
    Kind kind = Kind::Other;
    // Another machine's address, or the broadcast address of the network a
    // broadcast reaches, so that "broadcast" and that network's own broadcast
    // address compare equal.
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    std::optional<LocalNetwork::Network> reaches;  // for a broadcast, when known

    bool sameReceiver(const Destination& other) const {
        return kind == other.kind && address == other.address && port == other.port;
    }
};

constexpr std::uint32_t kAllOnes = 0xffffffffu;

bool isLoopback(std::uint32_t address) {
    return (ntohl(address) >> 24) == 127;
}

bool inNetwork(std::uint32_t address, const LocalNetwork::Network& network) {
    // Both sides are masked, so host bits left in network.address do not affect the result.
    return (address & network.mask) == (network.address & network.mask);
}

// The address that reaches every machine of `network`; none for a single-host network.
std::optional<std::uint32_t> broadcastAddress(const LocalNetwork::Network& network) {
    if (network.mask == kAllOnes)
        return std::nullopt;
    return (network.address & network.mask) | ~network.mask;
}

Destination destinationOf(const sockaddr_in& to, const LocalNetwork& here) {
    const std::uint32_t address = to.sin_addr.s_addr;
    // Starts as another machine at its own address, and the cases below override that. Broadcast
    // forms are recognised before the own-address test, so the order of the tests matters.
    Destination d{Kind::Other, address, to.sin_port, std::nullopt};
    if (address == kAllOnes) {
        d.kind = Kind::Broadcast;
        d.reaches = here.broadcastNetwork;
        if (here.broadcastNetwork) {
            if (const auto own = broadcastAddress(*here.broadcastNetwork))
                d.address = *own;
        }
        return d;
    }
    for (const LocalNetwork::Network& network : here.networks) {
        // A single-host network has no broadcast address, and that nullopt never compares equal,
        // so such a network is skipped here.
        if (broadcastAddress(network) == address) {
            d.kind = Kind::Broadcast;
            d.reaches = network;
            return d;
        }
    }
    if (isLoopback(address) || std::find(here.ownAddresses.begin(), here.ownAddresses.end(),
                                         address) != here.ownAddresses.end()) {
        d.kind = Kind::ThisMachine;
        d.address = 0;
    }
    return d;
}

// A broadcast is looped back to this machine and lands on every machine of its network.
bool broadcastReaches(const Destination& broadcast, const Destination& d) {
    if (d.port != broadcast.port)
        return false;
    if (d.kind == Kind::ThisMachine)
        return true;
    // A Broadcast destination is never reached by another broadcast; when the broadcast's network
    // is unknown, it reaches only this machine.
    return d.kind == Kind::Other && broadcast.reaches && inNetwork(d.address, *broadcast.reaches);
}

bool isPortText(const std::string& text) {
    // The limit of five digits keeps stoul in range before the numeric test, which then refuses 0
    // and 65536 to 99999.
    return !text.empty() && text.size() <= 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           std::stoul(text) >= 1 && std::stoul(text) <= 65535;
}

bool looksNumeric(const std::string& host) {
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

}  // namespace

DistinctReceivers distinctReceivers(const std::vector<Receiver>& listed, const LocalNetwork& here) {
    DistinctReceivers out;
    std::vector<Receiver> kept;
    std::vector<Destination> where;
    // First pass: the first operand for each Destination is kept, and each later one gets a note
    // naming it. kept and where grow together, so their indices line up.
    for (const Receiver& r : listed) {
        const Destination d = destinationOf(r.to, here);
        const auto same = std::find_if(where.begin(), where.end(),
                                       [&](const Destination& w) { return w.sameReceiver(d); });
        if (same != where.end()) {
            const Receiver& first = kept[static_cast<std::size_t>(same - where.begin())];
            out.notes.push_back(r.operand + ": the same receiver as " + first.operand +
                                "; it gets the file once");
            continue;
        }
        kept.push_back(r);
        where.push_back(d);
    }
    // A broadcast anywhere in the list covers the receivers it reaches on its
    // port, including a student listed before it.
    std::vector<bool> covered(kept.size(), false);
    // Second pass: each broadcast, in list order, covers the receivers it reaches that no earlier
    // broadcast has claimed, so a receiver reached by two broadcasts gets one note, naming the
    // first. A broadcast never covers another broadcast, so broadcasts to different networks are
    // all kept.
    for (std::size_t b = 0; b < kept.size(); ++b) {
        if (where[b].kind != Kind::Broadcast || covered[b])
            continue;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (!covered[i] && broadcastReaches(where[b], where[i])) {
                out.notes.push_back(kept[i].operand + ": also reached by " + kept[b].operand +
                                    "; it gets the file once");
                covered[i] = true;
            }
        }
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!covered[i])
            out.receivers.push_back(kept[i]);
    }
    return out;
}

LocalNetwork localNetwork() {
    LocalNetwork here;
    ifaddrs* list = nullptr;
    // On failure the result is empty: no own addresses, no networks and no broadcast network.
    if (::getifaddrs(&list) != 0)
        return here;
    // The kernel's route for a broadcast names the address it leaves from.
    std::optional<std::uint32_t> broadcastSource;
    // connect on a UDP socket sends nothing. It only makes the kernel choose a route and a source
    // address, which getsockname then reads. SO_BROADCAST comes first because the kernel refuses a
    // connect to a broadcast address without it. If any step fails, broadcastNetwork stays absent.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(9);
        to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
        sockaddr_in from{};
        socklen_t length = sizeof from;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&from), &length) == 0)
            broadcastSource = from.sin_addr.s_addr;
        ::close(fd);
    }
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        // Only IPv4 entries count, and an entry may carry no address at all.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET)
            continue;
        const std::uint32_t address =
            reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr;
        // An address is recorded even when its netmask is missing, so it still counts as this
        // machine.
        here.ownAddresses.push_back(address);
        if (!i->ifa_netmask)
            continue;
        const LocalNetwork::Network network{
            address, reinterpret_cast<const sockaddr_in*>(i->ifa_netmask)->sin_addr.s_addr};
        here.networks.push_back(network);
        // The interface whose address is the broadcast source gives the broadcast network; if
        // several entries share that address, the last one wins.
        if (broadcastSource && *broadcastSource == address)
            here.broadcastNetwork = network;
    }
    ::freeifaddrs(list);
    return here;
}

ResolvedOperand resolveOperand(const std::string& operand, std::uint16_t defaultPort) {
    ResolvedOperand result;
    std::string host = operand;
    std::uint16_t port = defaultPort;
    // rfind takes the last colon as the port separator, so any colon left in the host means more
    // than one was written.
    if (const auto colon = operand.rfind(':'); colon != std::string::npos) {
        host = operand.substr(0, colon);
        if (host.find(':') != std::string::npos) {
            result.malformed = true;
            result.error = "write at most one ':PORT' after the address";
            return result;
        }
        const std::string portText = operand.substr(colon + 1);
        if (!isPortText(portText)) {
            result.malformed = true;
            result.error = "the port after ':' must be a number from 1 to 65535";
            return result;
        }
        // isPortText has already limited the value to 1 to 65535, so the cast keeps every bit.
        port = static_cast<std::uint16_t>(std::stoul(portText));
    }
    if (host.empty()) {
        result.malformed = true;
        result.error = "no address before the ':PORT'";
        return result;
    }
    in_addr dotted{};
    // 'broadcast' and anything inet_pton accepts skip the checks below; everything else is judged
    // as a host name.
    if (host != "broadcast" && ::inet_pton(AF_INET, host.c_str(), &dotted) != 1) {
        // Refused here rather than sent to a name server that cannot know them either.
        if (looksNumeric(host)) {
            result.malformed = true;
            result.error = "not a dotted IPv4 address (four numbers from 0 to 255)";
            return result;
        }
        if (!isServerName(host)) {
            result.malformed = true;
            result.error =
                "not an address: write a dotted IPv4 address, a host name or 'broadcast'";
            return result;
        }
    }
    // A name that does not resolve leaves to empty, with the reason in error and malformed still
    // false, which tells it apart from a wrong command line.
    result.to = resolveIPv4(host, port, &result.error);
    return result;
}

}  // namespace pw::classroom
