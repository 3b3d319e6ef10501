/*
 * Builds the running configuration by copying the `mrun` template and overwriting fixed line
 * indices from the device's store section: the header values, the routing flags and networks, the
 * four physical ports through `renderPort`, and the console and vty lines. The indices must match
 * the template's layout.
 */
#include "router/running_config.hpp"

#include <array>
#include <string_view>

#include "console/secret_hash.hpp"
#include "store/key_schema.hpp"
#include "templates/running_config_template.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

// Where each physical port's lines stand in the template, and the labels of
// its subinterfaces (s0/1 is labelled s1/0, as the console has always shown it).
struct PortLines {
    std::string_view port;
    std::size_t ip, second, in, out, shut;
    std::string_view label1, label2;
};

constexpr std::array<PortLines, 4> kPortLines = {{
    {"f0", 22, 23, 24, 25, 26, "f0/0.1 ip: ", "f0/0.2 ip: "},
    {"f1", 29, 30, 31, 32, 33, "f0/1.1 ip: ", "f0/1.2 ip: "},
    {"s0", 36, 37, 38, 39, 40, "s0/0.1 ip: ", "s0/0.2 ip: "},
    {"s1", 43, 44, 45, 46, 47, "s1/0.1 ip: ", "s1/0.2 ip: "},
}};

// A line shorter than this holds only its label: nothing is configured there.
constexpr std::size_t kShortest = 15;

void renderPort(std::vector<std::string>& lines, const ConfigStore& store,
                const std::string& device, const PortLines& p) {
    const std::string id = device + std::string(p.port);
    auto read = [&](const std::string& key) { return store.read(device, key); };

    std::string v1 = read(keys::isl(id, 1));
    if (!v1.empty())
        v1 = " isl " + v1;
    std::string t = "ip address: " + read(keys::address(id));
    // "ip address: " alone is 12 characters, under 15, so an unset address falls back to the first
    // subinterface line, and an unset subinterface falls back to "! ".
    if (t.size() < kShortest)
        t = std::string(p.label1) + read(keys::subinterface1Address(id)) + v1;
    if (t.size() < kShortest)
        t = "! ";
    lines[p.ip] = t;

    // Beside a primary address the "b" slot is the secondary address, which has no VLAN tag.
    std::string v2 = read(keys::isl(id, 2));
    if (!v2.empty())
        v2 = " isl " + v2;
    std::string u;
    // A line starting with "i" means the primary address was kept, so the second line shows the
    // secondary address; otherwise, "! " included, it shows subinterface 2 with its tag.
    if (text::startsWith(t, "i")) {
        u = "secondary ip:";
        v2.clear();
    } else {
        u = std::string(p.label2);
    }
    u += read(keys::subinterface2Address(id));
    if (u.size() < kShortest)
        u = "! ";
    lines[p.second] = u + v2;

    struct Binding {
        std::string key;
        std::size_t line;
        std::string_view direction;
    };
    for (const Binding& b :
         {Binding{keys::accessIn(id), p.in, " in"}, Binding{keys::accessOut(id), p.out, " out"}}) {
        const std::string bound = read(b.key);
        // The text before "@" is the access-list number, so a binding starting "101@" prints
        // "access-list 101 in"; an unbound direction keeps the template's line.
        if (!bound.empty())
            lines[b.line] = "access-list " + text::before(bound, "@") + std::string(b.direction);
    }

    // Only the stored text "up" counts as enabled; the key is the bare port name within the
    // device's section.
    const bool enabled = store.read(device, keys::shutdown(p.port)) == "up";
    lines[p.shut] = enabled ? "!" : "shutdown";
}

}  // namespace

std::vector<std::string> runningConfigLines(const ConfigStore& store, const std::string& device) {
    const auto& mrun = templates::mrun();
    std::vector<std::string> lines(mrun.begin(), mrun.end());
    auto read = [&](std::string_view key) { return store.read(device, key); };

    lines[9] = "hostname   " + read(keys::kHostname);
    lines[11] = secretLine(read(keys::kSecret));
    lines[12] = "enable password  " + read(keys::kPassword);
    if (read(keys::kIpRouting) == "yes")
        lines[15] = "ip routing";
    if (read(keys::kRip) == "yes")
        lines[16] = "rip working";
    if (read(keys::kOspf) == "yes")
        lines[17] = "ospf working";
    const std::string networks = read(keys::kNetworks);
    if (!networks.empty())
        lines[18] = "network " + text::dropLast(networks, 1);

    for (const auto& port : kPortLines) renderPort(lines, store, device, port);

    lines[56] = "password " + read(keys::linePassword(keys::kConsoleLine));
    lines[57] = read(keys::lineLogin(keys::kConsoleLine));
    lines[61] = "password " + read(keys::linePassword(keys::kVtyLine));
    lines[62] = read(keys::lineLogin(keys::kVtyLine));
    return lines;
}

void shrun(TextBox& console, const ConfigStore& store, const std::string& device) {
    std::string block;
    for (const auto& line : runningConfigLines(store, device)) block += line + "\n";
    block.pop_back();  // the block's last line break comes with addLine
    console.addLine(block);
}

}  // namespace pw
