// The path walk and the access lists on a lab built from the input: the
// input is the store's text; the routes are worked out as the routing timer
// would, then a few pings run between the lab's devices and the addresses it
// holds, chosen by the input's last bytes. A walk must end, with or without
// its reason, and give the same answer both ways.

#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "packet/path_walk.hpp"
#include "routing/route_engine.hpp"
#include "store/config_store.hpp"

namespace {

using namespace pw;

// Sections that name a device the walk can start from: RO?, SW?, PC?.
std::optional<PingSourceKind> kindOf(std::string_view section) {
    if (section.size() != 3)
        return std::nullopt;
    if (section.starts_with("RO"))
        return PingSourceKind::Router;
    if (section.starts_with("SW"))
        return PingSourceKind::Switch;
    if (section.starts_with("PC"))
        return PingSourceKind::Host;
    return std::nullopt;
}

// The devices and the address-like first words of the values, as the input
// holds them: what the store kept of it is a subset, which is enough to aim at.
void survey(std::string_view text, std::vector<PingSource>& sources,
            std::vector<std::string>& addresses) {
    for (const auto line : fuzz::linesOf(text)) {
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            if (const auto kind = kindOf(line.substr(1, line.size() - 2)))
                sources.push_back({*kind, std::string(line.substr(1, line.size() - 2))});
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view value = line.substr(equals + 1);
        const auto word = value.substr(0, value.find_first_of(" |"));
        if (!word.empty() && word.find_first_not_of("0123456789.") == std::string_view::npos)
            addresses.emplace_back(word);
    }
}

constexpr std::size_t kPings = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 * kPings)
        return 0;
    // The last bytes choose the pings; the rest is the lab.
    const std::uint8_t* choices = data + size - 2 * kPings;
    const std::string_view text = fuzz::asText(data, size - 2 * kPings);

    MemoryFileSystem files;
    ConfigStore store(files, "sim.ini");
    store.replaceContent(std::string(text));
    recomputeRoutes(store);

    std::vector<PingSource> sources;
    std::vector<std::string> addresses;
    survey(text, sources, addresses);
    if (sources.empty() || addresses.empty())
        return 0;
    for (std::size_t i = 0; i < kPings; ++i) {
        const PingSource& source = sources[choices[2 * i] % sources.size()];
        const std::string& destination = addresses[choices[2 * i + 1] % addresses.size()];
        PingShared plain;
        PingShared explained;
        std::string why;
        const bool reached = pcping(store, source, destination, plain);
        fuzz::require(pcping(store, source, destination, explained, &why) == reached);
        fuzz::require(plain.srcAddr == explained.srcAddr && plain.destVlan == explained.destVlan &&
                      plain.accessTrace == explained.accessTrace);
        fuzz::require(reached == why.empty());
    }
    return 0;
}
