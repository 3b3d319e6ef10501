#include "switch/switch_interfaces.hpp"

#include "store/key_schema.hpp"
#include "switch/switch_modes.hpp"
#include "switch/vlan_database.hpp"
#include "text/slice.hpp"

namespace pw::switch_interfaces {

using switch_modes::afterSecondBlank;

namespace {

// The PortId of the port last entered (SWAf3): the switch and currentPort.
std::string currentPortId(const SwtoContext& c) {
    return c.device + c.globals.currentPort;
}

}  // namespace

std::string portOf(const std::string& line) {
    const std::string name = text::left(text::after(line, " "), 4);
    return text::mid(name, 0, 1) + text::mid(name, 3, 1);
}

std::string vlanNumberOf(const std::string& line) {
    return text::mid(text::after(line, "vlan"), 1);
}

std::string createVlan(SwtoContext& c, const std::string& line) {
    const std::string name = text::after(line, " ");
    // An empty name or one with a "|" in it would break the database list apart.
    if (name.empty() || text::contains(name, "|"))
        return line;
    vlan_database::createVlan(c.store, name);
    return switchPrompt(line);
}

std::string deleteVlan(SwtoContext& c, const std::string& line) {
    const std::string name = afterSecondBlank(line);
    if (!name.empty())
        vlan_database::deleteVlan(c.store, name);
    return switchPrompt(line);
}

std::string interfaceVlan(SwtoContext& c, const std::string& line) {
    const std::string vlan = vlanNumberOf(line);
    // VLAN 1 is the default VLAN, kept as the empty text.
    c.store.write(c.device, keys::kManagementVlan, vlan == "1" ? std::string() : vlan);
    return text::before(line, "(") + "(config-if)#";
}

std::string enterInterface(SwtoContext& c, const std::string& line) {
    c.globals.currentPort = portOf(line);
    return text::before(line, "(") + "(config-if)#";
}

std::string nextInterface(SwtoContext& c, const std::string& line) {
    c.globals.currentPort = portOf(line);
    return switchPrompt(line);
}

std::string defaultGateway(SwtoContext& c, const std::string& line) {
    c.store.write(c.device, keys::gateway(c.device), afterSecondBlank(line));
    return switchPrompt(line);
}

std::string accessVlan(SwtoContext& c, const std::string& line) {
    const std::string vlan = vlanNumberOf(line);
    if (!vlan.empty())
        vlan_database::assignPort(c.store, c.device, currentPortId(c), vlan);
    return switchPrompt(line);
}

std::string noAccessVlan(SwtoContext& c, const std::string& line) {
    vlan_database::delvljk(c.store, currentPortId(c));
    return switchPrompt(line);
}

std::string trunkMode(SwtoContext& c, const std::string& line) {
    // The member lists keep the port: only its access key goes.
    const std::string port = currentPortId(c);
    ConfigStore::Batch batch(c.store);
    c.store.write(c.device, keys::trunk(port), "yes");
    c.store.deleteKey(c.device, keys::accessVlan(port));
    return switchPrompt(line);
}

std::string noTrunkMode(SwtoContext& c, const std::string& line) {
    c.store.deleteKey(c.device, keys::trunk(currentPortId(c)));
    return switchPrompt(line);
}

std::string noShutdown(SwtoContext& c, const std::string& line) {
    c.store.write(c.device, keys::portEnabled(c.globals.currentPort), "yes");
    return switchPrompt(line);
}

std::string shutdown(SwtoContext& c, const std::string& line) {
    c.store.write(c.device, keys::portEnabled(c.globals.currentPort), "no");
    return switchPrompt(line);
}

std::string managementAddress(SwtoContext& c, const std::string& line) {
    c.store.write(c.device, keys::address(c.device), afterSecondBlank(line));
    return switchPrompt(line);
}

}  // namespace pw::switch_interfaces
