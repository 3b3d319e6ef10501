/*
 * Carries out the switch's VLAN and interface commands: each handler parses its values out of the
 * whole console line, writes or deletes keys in the switch's section or the shared VLAN database,
 * and returns the next prompt. The interface commands set the interpreter state's current port,
 * which the access, trunk and shutdown handlers later read to build the port's keys.
 */
#include "switch/switch_interfaces.hpp"

#include "store/key_schema.hpp"
#include "switch/vlan_database.hpp"
#include "text/slice.hpp"

namespace pw::switch_interfaces {

namespace {

// The PortId of the port last entered (SWAf3): the switch and currentPort.
std::string currentPortId(const CommandContext& c) {
    // With device "SWA" and current port "f3" this gives "SWAf3"; before any interface is entered
    // it is the bare device id.
    return c.device + c.interpreterState.currentPort;
}

// The administrative state of the port last entered: "yes" enabled, "no" shut down.
std::string setEnabled(CommandContext& c, const std::string& line, bool enabled) {
    c.store.write(c.device, keys::portEnabled(c.interpreterState.currentPort),
                  enabled ? "yes" : "no");
    return defaultReply(line);
}

}  // namespace

// Only the line's first blank counts, so a hostname with a blank in it puts other text at those
// positions.
std::string portOf(const std::string& line) {
    const std::string name = text::left(text::after(line, " "), 4);
    return text::mid(name, 0, 1) + text::mid(name, 3, 1);
}

std::string vlanNumberOf(const std::string& line) {
    // For "switchport access vlan 2" the text after "vlan" is " 2" and skipping one character
    // leaves "2"; nothing after "vlan" gives an empty text.
    return text::mid(text::after(line, "vlan"), 1);
}

std::string createVlan(CommandContext& c, const std::string& line) {
    const std::string name = text::after(line, " ");
    // An empty name or one with a "|" in it would break the database list apart.
    if (name.empty() || text::contains(name, "|"))
        return line;
    vlan_database::createVlan(c.store, name);
    return defaultReply(line);
}

std::string deleteVlan(CommandContext& c, const std::string& line) {
    // "no vlan 10" gives "10"; an empty name deletes nothing, yet the line still gets its reply.
    const std::string name = afterSecondBlank(line);
    if (!name.empty())
        vlan_database::deleteVlan(c.store, name);
    return defaultReply(line);
}

std::string interfaceVlan(CommandContext& c, const std::string& line) {
    const std::string vlan = vlanNumberOf(line);
    // VLAN 1 is the default VLAN, kept as the empty text.
    c.store.write(c.device, keys::kManagementVlan, vlan == "1" ? std::string() : vlan);
    // The reply keeps the text before the first "(" and enters interface configuration mode.
    return text::before(line, "(") + "(config-if)#";
}

std::string enterInterface(CommandContext& c, const std::string& line) {
    c.interpreterState.currentPort = portOf(line);
    return text::before(line, "(") + "(config-if)#";
}

// Already in interface mode: only the current port changes, and the mode is not re-entered.
std::string nextInterface(CommandContext& c, const std::string& line) {
    c.interpreterState.currentPort = portOf(line);
    return defaultReply(line);
}

std::string defaultGateway(CommandContext& c, const std::string& line) {
    c.store.write(c.device, keys::gateway(c.device), afterSecondBlank(line));
    return defaultReply(line);
}

std::string accessVlan(CommandContext& c, const std::string& line) {
    const std::string vlan = vlanNumberOf(line);
    // Without a VLAN number nothing is assigned.
    if (!vlan.empty())
        vlan_database::assignPort(c.store, c.device, currentPortId(c), vlan);
    return defaultReply(line);
}

std::string noAccessVlan(CommandContext& c, const std::string& line) {
    vlan_database::delvljk(c.store, currentPortId(c));
    return defaultReply(line);
}

std::string trunkMode(CommandContext& c, const std::string& line) {
    // The member lists keep the port: only its access key goes.
    const std::string port = currentPortId(c);
    ConfigStore::Batch batch(c.store);
    c.store.write(c.device, keys::trunk(port), "yes");
    c.store.deleteKey(c.device, keys::accessVlan(port));
    return defaultReply(line);
}

std::string noTrunkMode(CommandContext& c, const std::string& line) {
    c.store.deleteKey(c.device, keys::trunk(currentPortId(c)));
    return defaultReply(line);
}

std::string noShutdown(CommandContext& c, const std::string& line) {
    return setEnabled(c, line, true);
}

std::string shutdown(CommandContext& c, const std::string& line) {
    return setEnabled(c, line, false);
}

std::string managementAddress(CommandContext& c, const std::string& line) {
    c.store.write(c.device, keys::address(c.device), afterSecondBlank(line));
    return defaultReply(line);
}

}  // namespace pw::switch_interfaces
