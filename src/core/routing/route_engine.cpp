#include "routing/route_engine.hpp"

#include <array>
#include <optional>
#include <vector>

#include "routing/address.hpp"
#include "routing/interface_slots.hpp"
#include "routing/route_table.hpp"
#include "routing/switch_links.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"
#include "topology/devices.hpp"

namespace pw {

namespace {

constexpr int kPasses = 5;

bool runsRouting(const ConfigStore& store, const std::string& router) {
    return store.read(router, keys::kRip) == "yes" || store.read(router, keys::kOspf) == "yes";
}

// Whether a stored interface value can stand in a routing table, whose
// entries end at "|". No command stores such a value, but a lab file may hold
// one; split into pieces it would come back as new entries on every pass,
// and the tables would grow until one tick took minutes.
bool fitsATable(std::string_view value) {
    return value.find('|') == std::string_view::npos;
}

// The mask of a network statement: its second word.
std::string secondWord(std::string_view s) {
    const std::string rest = text::after(s, " ");
    return rest.substr(0, rest.find(' '));
}

// One tick's propagation. The tables are kept here while the tick runs and
// written back at its end: nothing else runs during a tick, so no reader can
// tell this from writing every table after each router's turn, and a lab
// whose routes did not change costs no file rewrite at all.
class Propagation {
  public:
    explicit Propagation(const ConfigStore& store) : store_(store) {}

    void run() {
        for (int pass = 0; pass < kPasses; ++pass) {
            for (std::size_t r = 0; r < kRouterIds.size(); ++r) turn(r);
        }
        for (std::size_t r = 0; r < kRouterIds.size(); ++r) {
            const std::string router(kRouterIds[r]);
            routes_[r] =
                filterRoutes(routes_[r].value_or(""), store_.read(router, keys::kNetworks));
        }
    }

    const std::optional<std::string>& routes(std::size_t r) const { return routes_[r]; }

  private:
    void turn(std::size_t r) {
        const std::string router(kRouterIds[r]);
        if (!runsRouting(store_, router)) {
            routes_[r].reset();
            return;
        }
        RouteTable table = RouteTable::parse(routes_[r].value_or(""));
        OwnInterfaces own;
        for (std::size_t i = 0; i < kInterfaceSlots.size(); ++i)
            own[i] =
                store_.read(router, keys::address(router + std::string(kInterfaceSlots[i].name)));
        for (auto port : kRouterPhysicalPorts) {
            const std::string cable = store_.read(router, keys::cable(router + std::string(port)));
            if (!cable.empty())
                readip(table, cable, own);
        }
        routes_[r] = table.text();
    }

    // What the router learns over one cable: the neighbour's table and the
    // neighbour's enabled interfaces, all with the neighbour's address on the
    // cable as next hop.
    void readip(RouteTable& table, std::string cable, const OwnInterfaces& own) {
        if (text::startsWith(cable, "P"))
            return;
        if (text::startsWith(cable, "S")) {
            cable = findro(store_, cable);
            if (cable.empty())
                return;
        }
        const std::string neighbour = text::left(cable, 3);
        const std::string port = ltodelf(cable);
        if (!runsRouting(store_, neighbour))
            return;
        // A neighbour port without an address gives no next hop: nothing is
        // learned over this cable. An empty value counts as no address too,
        // rather than teaching routes with an empty next hop.
        const std::string nextHop = addressOf(store_.read(neighbour, keys::address(port)));
        if (nextHop.empty() || !fitsATable(nextHop))
            return;
        // The neighbour's table as it stands; it does not change during this
        // router's turn, whichever router the neighbour is.
        const auto index = routerIndex(neighbour);
        if (index && routes_[*index]) {
            std::string_view rest = *routes_[*index];
            for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
                table.routeadd(rest.substr(0, bar), own, nextHop);
                rest.remove_prefix(bar + 1);
            }
        }
        for (const auto& slot : kInterfaceSlots) {
            const std::string v =
                store_.read(neighbour, keys::address(neighbour + std::string(slot.name)));
            if (!v.empty() && fitsATable(v) &&
                store_.read(neighbour, keys::shutdown(slot.port)) == "up")
                table.directadd(v, own, nextHop);
        }
    }

    static std::optional<std::size_t> routerIndex(std::string_view id) {
        for (std::size_t r = 0; r < kRouterIds.size(); ++r) {
            if (text::equalsIgnoreCase(kRouterIds[r], id))
                return r;
        }
        return std::nullopt;
    }

    const ConfigStore& store_;
    // Each router's "route" as the tick has left it so far; nullopt = deleted.
    std::array<std::optional<std::string>, kRouterIds.size()> routes_;
};

}  // namespace

std::string findro(const ConfigStore& store, std::string_view switchPort) {
    const std::string sw = text::left(switchPort, 3);
    const std::string asking = ltodelf(switchPort);
    for (const SwitchLink& link : cabledPorts(store, sw)) {
        std::string t = link.far;
        if (text::startsWith(t, "P") || link.port == asking)
            continue;
        if (text::startsWith(t, "S")) {
            for (const SwitchLink& further : cabledPorts(store, link.farDevice())) {
                const std::string& u = further.far;
                if (text::startsWith(u, "P") || text::startsWith(u, "S") || further.port == t)
                    continue;
                if (text::startsWith(u, "R")) {
                    t = u;
                    break;
                }
            }
        }
        if (text::startsWith(t, "R"))
            return t;
    }
    return {};
}

std::string filterRoutes(std::string_view routes, std::string_view networks) {
    struct Statement {
        bool all;
        std::string network;  // netid of the statement
        std::string mask;     // its second word
    };
    std::vector<Statement> statements;
    for (const auto& s : text::barEntries(networks))
        statements.push_back({s == "all", netid(s), secondWord(s)});
    std::string out;
    for (const auto& entry : text::barEntries(routes)) {
        const std::string nid = netid(entry);
        for (const auto& statement : statements) {
            if (statement.all || statement.network == netid(nid + " " + statement.mask)) {
                out += nid + text::mid(entry, entry.find(' ')) + "|";
                break;
            }
        }
    }
    return out;
}

void recomputeRoutes(ConfigStore& store) {
    Propagation propagation(store);
    propagation.run();
    ConfigStore::Batch batch(store);
    for (std::size_t r = 0; r < kRouterIds.size(); ++r) {
        const std::string router(kRouterIds[r]);
        const std::string routes = propagation.routes(r).value_or("");
        if (!store.has(router, keys::kLearnedRoutes) ||
            store.read(router, keys::kLearnedRoutes) != routes)
            store.write(router, keys::kLearnedRoutes, routes);
    }
}

}  // namespace pw
