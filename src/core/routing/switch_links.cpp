/*
 * Walks a device's numbered port keys and pairs each cabled port with its far end, then reads the
 * VLAN and trunk values on both ends of such a link.
 */
#include "routing/switch_links.hpp"

#include "routing/address.hpp"
#include "store/key_schema.hpp"

namespace pw {

std::vector<SwitchLink> cabledPorts(const ConfigStore& store, std::string_view device) {
    std::vector<SwitchLink> links;
    for (int n = 1; n <= keys::kSwitchPortCount; ++n) {
        std::string port = keys::switchPort(device, n);
        std::string far = ltodelf(store.read(device, keys::cable(port)));
        if (!far.empty())
            links.push_back({std::move(port), std::move(far)});
    }
    return links;
}

PortVlan vlanOf(const ConfigStore& store, std::string_view section, std::string_view port) {
    return {store.read(section, keys::accessVlan(port)), store.read(section, keys::trunk(port))};
}

LinkVlans linkVlans(const ConfigStore& store, const SwitchLink& link) {
    // The first three characters of the near PortId name the switch's own section.
    return {vlanOf(store, link.port.substr(0, 3), link.port),
            vlanOf(store, link.farDevice(), link.far)};
}

}  // namespace pw
