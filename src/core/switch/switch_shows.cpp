/*
 * Builds the switch's show listings as text lines: the running configuration copies the srun
 * template and overwrites fixed line indexes with values from the switch's section, and the VLAN
 * list reads the shared vlan section. Each listing goes to the console as one block.
 */
#include "switch/switch_shows.hpp"

#include "console/secret_hash.hpp"
#include "store/key_schema.hpp"
#include "switch/vlan_database.hpp"
#include "templates/switch_running_config_template.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

using namespace keys;

// The line below "interface FastEthernet0/n".
constexpr std::size_t portLine(std::size_t n) {
    return 20 + 2 * (n - 1);
}

void addBlock(TextBox& console, const std::vector<std::string>& lines) {
    // An empty listing adds nothing, not even a blank line.
    if (lines.empty())
        return;
    std::string block;
    for (const auto& line : lines) block += line + "\n";
    block.pop_back();  // the block's last line break comes with addLine
    console.addLine(block);
}

}  // namespace

std::vector<std::string> switchRunningConfigLines(const ConfigStore& store,
                                                  const std::string& device) {
    const auto& srun = templates::srun();
    std::vector<std::string> lines(srun.begin(), srun.end());
    auto read = [&](std::string_view key) { return store.read(device, key); };

    // These indexes follow the srun template's layout; reordering the template means moving them.
    lines[9] = "hostname   " + read(kHostname);
    lines[11] = secretLine(read(kSecret));
    lines[12] = "enable password  " + read(kPassword);
    lines[36] = "ip address " + read(address(device));
    lines[40] = "ip default gateway " + read(gateway(device));
    lines[47] = "password " + read(linePassword(kConsoleLine));
    lines[50] = "password " + read(linePassword(kVtyLine));
    // The login lines hold the stored value alone, with no label.
    lines[48] = read(lineLogin(kConsoleLine));
    lines[51] = read(lineLogin(kVtyLine));
    for (int n = 1; n <= kSwitchPortCount; ++n) {
        const std::string port = switchPort(device, n);
        // An empty access VLAN leaves the template's line for that port as it is.
        const std::string vlan = read(accessVlan(port));
        if (!vlan.empty())
            lines[portLine(n)] = "vlan :" + vlan;
        // A trunk shows as such, whatever access VLAN the port still holds.
        if (read(trunk(port)) == "yes")
            lines[portLine(n)] = "trunk on";
    }
    return lines;
}

std::vector<std::string> vlanListLines(const ConfigStore& store) {
    const std::string list = vlan_database::database(store);
    if (list.empty())
        return {};
    std::vector<std::string> lines{"VLAN: " + text::dropLast(list, 1)};
    // One line per name, in list order, each as "name: members".
    for (const auto& name : text::barEntries(list)) {
        // A member list under an empty name cannot be stored; it has no members.
        const std::string members =
            name.empty() ? std::string() : store.read(kVlanSection, vlanMembers(name));
        lines.push_back(name + ": " + members);
    }
    return lines;
}

void showSwitchRunningConfig(TextBox& console, const ConfigStore& store,
                             const std::string& device) {
    addBlock(console, switchRunningConfigLines(store, device));
}

void shvln(TextBox& console, const ConfigStore& store) {
    addBlock(console, vlanListLines(store));
}

}  // namespace pw
