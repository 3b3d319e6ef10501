#include "router/access_list_config.hpp"

#include "routing/interface_slots.hpp"
#include "store/config_store.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw::router_access_lists {

namespace {

// The access-group key of a port: "in" anywhere in the line binds inbound,
// otherwise outbound.
std::string bindingKey(const std::string& portId, const std::string& line) {
    return text::contains(line, "in") ? keys::accessIn(portId) : keys::accessOut(portId);
}

}  // namespace

std::string collectEntry(IntoContext& c, const std::string& line) {
    std::string rest = text::after(line, " ");  // "10 deny 10.1.1.0 0.0.0.255"
    const std::string number = text::before(rest, " ");
    const char first = text::at(number, 0);
    const auto value = text::parseInt(number);
    // A refused line changes nothing, not even the number the next binding uses.
    if (first < '1' || first > '9' || !value)
        return " number ?";
    // Standard lists (below 100) name no protocol, extended ones (above 100)
    // must; "p " ends ip, tcp, udp and icmp.
    const bool protocol = text::contains(rest, "p ");
    if ((*value < 100 && protocol) || (*value > 100 && !protocol))
        return " protocol ?";
    rest = text::after(rest, " ");
    if (text::endsWith(rest, " "))
        rest.pop_back();
    // The entries are stored as one value "number@entry|entry|" when bound: an
    // entry that would take it past the longest value is not collected.
    if (number.size() + 1 + c.router.aclBuffer.size() + rest.size() + 1 > kLongestStoreValue)
        return "访问列表将超过 256 KB，这一条没有加入。\n" + defaultReply(line);
    c.router.aclNumber = number;
    c.router.aclBuffer += rest + "|";
    return defaultReply(line);
}

std::string bindList(IntoContext& c, const std::string& line) {
    // The number typed after "ip access-group" is not used: what was collected
    // since the last binding is bound, under the last accepted list number.
    c.store.write(c.device, bindingKey(c.device + c.interpreterState.currentPort, line),
                  c.router.aclNumber + "@" + c.router.aclBuffer);
    c.router.aclBuffer.clear();
    return defaultReply(line);
}

std::string unbindList(IntoContext& c, const std::string& line) {
    c.store.write(c.device, bindingKey(c.device + c.interpreterState.currentPort, line), "");
    return defaultReply(line);
}

std::string deleteList(IntoContext& c, const std::string& line) {
    // Every binding of the number on this router goes, whatever the port and direction.
    const auto list = text::find(line, "list");
    if (list == text::npos)
        return defaultReply(line);
    const std::string number = text::mid(line, list + 5);
    ConfigStore::Batch batch(c.store);
    for (const auto port : kRouterPhysicalPorts) {
        const std::string portId = c.device + std::string(port);
        for (const std::string& key : {keys::accessIn(portId), keys::accessOut(portId)}) {
            if (c.store.has(c.device, key) &&
                text::before(c.store.read(c.device, key), "@") == number)
                c.store.deleteKey(c.device, key);
        }
    }
    return defaultReply(line);
}

}  // namespace pw::router_access_lists
