/*
 * Turns recognised routing commands into store writes and returns each reply. Static routes and
 * network statements are kept as "|"-terminated lists; adding first removes equal entries and then
 * appends, so a repeat moves to the end. Arguments start at fixed offsets past the prompt's "#",
 * and a protocol starts only once ip routing is stored as "yes".
 */
#include "router/routing_config.hpp"

#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw::router_routing {

namespace {

// The text from `offset` characters after the line's first "#": what follows
// the command words, for instance the route after "#ip route ".
std::string argumentAt(const std::string& line, std::size_t offset) {
    const auto hash = text::find(line, "#");
    return hash == text::npos ? std::string() : text::mid(line, hash + offset);
}

std::string removeEntry(IntoContext& c, std::string_view key, const std::string& entry,
                        const std::string& list) {
    std::string result;
    // Each kept entry is written back with its "|", so removing "b" from "a|b|c|" stores and
    // returns "a|c|".
    for (const auto& e : text::barEntries(list)) {
        if (e != entry)
            result += e + "|";
    }
    c.store.write(c.device, key, result);
    return result;
}

// Starting a protocol needs routing enabled; without it the reply types
// "ip routing" after the prompt, so that Enter enables it.
std::string startProtocol(IntoContext& c, const std::string& line, std::string_view key) {
    if (c.store.read(c.device, keys::kIpRouting) != "yes")
        return defaultReply(line) + "ip routing";
    c.store.write(c.device, key, "yes");
    const auto hash = text::find(line, "#");
    // For "R1(config)#router rip" the "#" is at 10, and the left 9 characters "R1(config" give
    // "R1(config-router)#"; a "#" at 0 keeps nothing.
    return text::left(line, hash == 0 ? 0 : hash - 1) + "-router)#";
}

std::string stopProtocol(IntoContext& c, const std::string& line, std::string_view key) {
    // Stopping deletes the key whether or not ip routing is on.
    c.store.deleteKey(c.device, key);
    return defaultReply(line);
}

}  // namespace

std::string delroute(IntoContext& c, const std::string& entry, const std::string& list) {
    return removeEntry(c, keys::kStaticRoutes, entry, list);
}

std::string delnetwork(IntoContext& c, const std::string& entry, const std::string& list) {
    return removeEntry(c, keys::kNetworks, entry, list);
}

std::optional<std::string> classfulNetwork(const std::string& network) {
    if (text::contains(network, " ") || text::at(network, 0) > '9')
        return network;
    const auto first = text::parseInt(text::before(network, "."));
    if (!first)
        return std::nullopt;
    if (*first < 127)
        return network + " 255.0.0.0";
    if (*first < 192)
        return network + " 255.255.0.0";
    return network + " 255.255.255.0";
}

std::string configRegister(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::kConfigRegister, text::left(text::after(line, " "), 6));
    return defaultReply(line);
}

std::string ipRouting(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::kIpRouting, "yes");
    return defaultReply(line);
}

std::string noIpRouting(IntoContext& c, const std::string& line) {
    // The protocols stay configured; they only stop routing.
    c.store.deleteKey(c.device, keys::kIpRouting);
    return defaultReply(line);
}

std::string addRoute(IntoContext& c, const std::string& line) {
    // A route typed again moves to the end of the list.
    ConfigStore::Batch batch(c.store);
    // The batch spans the write inside `delroute` and the append below, ending when `batch` leaves
    // scope. Offset 10 skips "#ip route ".
    const std::string route = argumentAt(line, 10);
    const std::string list = delroute(c, route, c.store.read(c.device, keys::kStaticRoutes));
    c.store.write(c.device, keys::kStaticRoutes, list + route + "|");
    return defaultReply(line);
}

std::string removeRoute(IntoContext& c, const std::string& line) {
    // Offset 13 skips "#no ip route ".
    delroute(c, argumentAt(line, 13), c.store.read(c.device, keys::kStaticRoutes));
    return defaultReply(line);
}

std::string addNetwork(IntoContext& c, const std::string& line) {
    // Offset 9 skips "#network ".
    const auto network = classfulNetwork(argumentAt(line, 9));
    if (!network)
        return line;  // not a network: "?" and the prompt again
    ConfigStore::Batch batch(c.store);
    const std::string list = delnetwork(c, *network, c.store.read(c.device, keys::kNetworks));
    c.store.write(c.device, keys::kNetworks, list + *network + "|");
    return defaultReply(line);
}

std::string removeAllNetworks(IntoContext& c, const std::string& line) {
    c.store.deleteKey(c.device, keys::kNetworks);
    return defaultReply(line);
}

std::string removeNetwork(IntoContext& c, const std::string& line) {
    // No completion here: a completed entry is removed only with its mask typed.
    delnetwork(c, argumentAt(line, 12), c.store.read(c.device, keys::kNetworks));
    return defaultReply(line);
}

std::string startRip(IntoContext& c, const std::string& line) {
    return startProtocol(c, line, keys::kRip);
}

std::string startOspf(IntoContext& c, const std::string& line) {
    return startProtocol(c, line, keys::kOspf);
}

std::string startIgrp(IntoContext& c, const std::string& line) {
    return startProtocol(c, line, keys::kIgrp);
}

std::string stopRip(IntoContext& c, const std::string& line) {
    return stopProtocol(c, line, keys::kRip);
}

std::string stopOspf(IntoContext& c, const std::string& line) {
    return stopProtocol(c, line, keys::kOspf);
}

std::string stopIgrp(IntoContext& c, const std::string& line) {
    return stopProtocol(c, line, keys::kIgrp);
}

}  // namespace pw::router_routing
