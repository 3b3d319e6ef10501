#include "router/interface_config.hpp"

#include <array>

#include "routing/address.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw::router_interfaces {

namespace {

// The order in which a new address is compared with the stored ones: each
// port with its subinterface .1 and its .2 / secondary slot.
constexpr std::array<std::string_view, 12> kSlotsByPort = {
    "f0", "f0a", "f0b", "f1", "f1a", "f1b", "s0", "s0a", "s0b", "s1", "s1a", "s1b",
};

// f0 -> f0/0, s1 -> s0/1, f1a -> f0/1a.
std::string interfaceName(std::string_view slot) {
    return std::string(1, text::at(slot, 0)) + "0/" + text::mid(slot, 1);
}

// The PortId of the current port: ROA + f0.
std::string currentPortId(const IntoContext& c) {
    return c.device + c.interpreterState.currentPort;
}

// The line up to and including its first "g", the end of "config" in a
// normal prompt; the mode's ending is appended to it.
std::string throughFirstG(const std::string& line) {
    const auto g = text::find(line, "g");
    return g == text::npos ? std::string() : text::left(line, g + 1);
}

// "ip address A M": the address value after the line's second blank.
std::string addressAfterSecondBlank(const std::string& line) {
    return text::after(text::after(line, " "), " ");
}

}  // namespace

bool ipip(IntoContext& c, const std::string& address, std::string_view target) {
    const char first = text::at(address, 0);
    if (!text::contains(address, " ") || first < '1' || first > '9') {
        c.console.addLine("ip address input error!");
        return false;
    }
    const std::string network = netid(address);
    for (const auto slot : kSlotsByPort) {
        if (slot == target)
            continue;
        // An empty slot reads "1", whose network is empty.
        const std::string stored =
            c.store.read(c.device, keys::address(c.device + std::string(slot)), "1");
        if (netid(stored) == network) {
            c.console.addLine("% " + address + " overlaps with " + interfaceName(slot));
            c.console.addLine("");
            return false;
        }
    }
    return true;
}

std::string enterSubinterface1(IntoContext&, const std::string& line) {
    // A subinterface belongs to the port of the last interface command,
    // whatever number was typed.
    return throughFirstG(line) + "-subif.1)#";
}

std::string enterSubinterface2(IntoContext&, const std::string& line) {
    return throughFirstG(line) + "-subif.2)#";
}

std::string enterInterface(IntoContext& c, const std::string& line) {
    // The short names f0/0, f0/1, s0/0, s0/1 give f0, f1, s0, s1.
    const std::string name = text::left(text::after(line, " "), 4);
    std::string port(1, text::at(name, 0));
    if (name.size() >= 4)
        port += name[3];
    c.interpreterState.currentPort = port;
    return throughFirstG(line) + "-if)#";
}

std::string shutdownPort(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::shutdown(c.interpreterState.currentPort), "down");
    return defaultReply(line);
}

std::string noShutdown(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::shutdown(c.interpreterState.currentPort), "up");
    return defaultReply(line);
}

std::string clockRate(IntoContext& c, const std::string& line) {
    // The rate itself plays no part in the simulation.
    c.store.write(c.device, keys::clockRate(c.interpreterState.currentPort), "yes");
    return defaultReply(line);
}

std::string subinterface1Address(IntoContext& c, const std::string& line) {
    // A port carries a primary address or a subinterface .1 address, never
    // both: the other one goes first, even when the new address is refused.
    ConfigStore::Batch batch(c.store);
    const std::string address = addressAfterSecondBlank(line);
    c.store.deleteKey(c.device, keys::address(currentPortId(c)));
    if (ipip(c, address, c.interpreterState.currentPort + "a"))
        c.store.write(c.device, keys::subinterface1Address(currentPortId(c)), address);
    return defaultReply(line);
}

std::string secondAddress(IntoContext& c, const std::string& line) {
    // "... secondary" loses its blank and everything from the keyword on.
    std::string address = addressAfterSecondBlank(line);
    const auto second = text::find(address, "second");
    if (second != text::npos)
        address = second == 0 ? std::string() : text::left(address, second - 1);
    if (ipip(c, address, c.interpreterState.currentPort + "b"))
        c.store.write(c.device, keys::subinterface2Address(currentPortId(c)), address);
    return defaultReply(line);
}

std::string isl1(IntoContext& c, const std::string& line) {
    // The tag is the line's last character only.
    c.store.write(c.device, keys::isl(currentPortId(c), 1), text::right(line, 1));
    return defaultReply(line);
}

std::string isl2(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::isl(currentPortId(c), 2), text::right(line, 1));
    return defaultReply(line);
}

std::string noSubinterface1Address(IntoContext& c, const std::string& line) {
    c.store.deleteKey(c.device, keys::subinterface1Address(currentPortId(c)));
    return defaultReply(line);
}

std::string noSecondAddress(IntoContext& c, const std::string& line) {
    c.store.deleteKey(c.device, keys::subinterface2Address(currentPortId(c)));
    return defaultReply(line);
}

std::string noInterfaceAddress(IntoContext& c, const std::string& line) {
    c.store.deleteKey(c.device, keys::address(currentPortId(c)));
    return defaultReply(line);
}

std::string interfaceAddress(IntoContext& c, const std::string& line) {
    ConfigStore::Batch batch(c.store);
    const std::string address = addressAfterSecondBlank(line);
    c.store.deleteKey(c.device, keys::subinterface1Address(currentPortId(c)));
    if (ipip(c, address, c.interpreterState.currentPort))
        c.store.write(c.device, keys::address(currentPortId(c)), address);
    return defaultReply(line);
}

}  // namespace pw::router_interfaces
