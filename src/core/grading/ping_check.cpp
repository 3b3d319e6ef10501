/*
 * Answers the grading checks from the store alone: device names become ping sources, a target
 * becomes an address, and pcping decides reachability with a fresh PingShared each time, so the
 * consoles' ping state is untouched. pingWay runs the same walk but keeps its steps for drawing,
 * and checkStore compares one stored value. Failure reasons are messages built here or the reason
 * pcping gives.
 */
#include "grading/ping_check.hpp"

#include "routing/address.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw::grading {

namespace {

// Hosts use letters A to H; pingSourceNamed narrows switches and routers to A to F.
bool isDeviceLetter(char c) {
    return c >= 'A' && c <= 'H';
}

// Four decimal numbers of 1 to 3 digits separated by points.
bool isDottedAddress(std::string_view text) {
    // Each point-separated part goes to js; "1.2.3" has three parts and fails, and a trailing
    // point leaves an empty fifth part to be tested.
    int parts = 0;
    std::size_t start = 0;
    while (true) {
        const auto point = text.find('.', start);
        const auto part =
            text.substr(start, point == std::string_view::npos ? text.npos : point - start);
        if (!js(part))
            return false;
        ++parts;
        if (point == std::string_view::npos)
            break;
        start = point + 1;
    }
    return parts == 4;
}

}  // namespace

std::optional<PingSource> pingSourceNamed(std::string_view device) {
    if (device.size() != 3 || !isDeviceLetter(device[2]))
        return std::nullopt;
    const std::string id(device);
    if (text::startsWith(device, "PC"))
        return PingSource{PingSourceKind::Host, id};
    // Switches and routers go from A to F.
    if (device[2] > 'F')
        return std::nullopt;
    if (text::startsWith(device, "SW"))
        return PingSource{PingSourceKind::Switch, id};
    if (text::startsWith(device, "RO"))
        return PingSource{PingSourceKind::Router, id};
    return std::nullopt;
}

std::optional<std::string> targetAddress(const ConfigStore& store, std::string_view target) {
    if (isDottedAddress(target))
        return std::string(target);
    const auto device = pingSourceNamed(target);
    // A router is never a named target; "SWB" reads SWB's own address key through addressOf, and
    // an empty result counts as no address in checkPing and pingWay.
    if (!device || device->kind == PingSourceKind::Router)
        return std::nullopt;
    return addressOf(store.read(device->device, keys::address(device->device)));
}

bool reachable(const ConfigStore& store, const PingSource& source, std::string_view address,
               std::string* whyNot) {
    // A shared state of the check's own: the consoles' one stays as it was.
    PingShared shared;
    return pcping(store, source, address, shared, whyNot);
}

namespace {

std::string withoutAddress(std::string_view target) {
    return std::string(target) +
           (text::startsWith(target, "SW") ? " 没有配置管理 IP 地址" : " 没有配置 IP 地址");
}

}  // namespace

CheckOutcome checkPing(const ConfigStore& store, const PingSource& source, std::string_view target,
                       bool expectReachable) {
    const std::string address = targetAddress(store, target).value_or(std::string());
    if (address.empty()) {
        // A host or switch without an address answers no ping.
        if (!expectReachable)
            return {true, {}};
        return {false, withoutAddress(target)};
    }
    std::string whyNot;
    // The walk's reason is wanted only when a pass needs the target reached; an unexpected answer
    // gets its own message naming source and address.
    const bool answered = reachable(store, source, address, expectReachable ? &whyNot : nullptr);
    if (answered == expectReachable)
        return {true, {}};
    if (expectReachable)
        return {false, whyNot};
    return {false, source.device + " 能 ping 通 " + address + "，本应不通"};
}

PingWay pingWay(const ConfigStore& store, const PingSource& source, std::string_view target) {
    PingWay way;
    const std::string address = targetAddress(store, target).value_or(std::string());
    if (address.empty()) {
        // Without an address the way is the source alone, not reached, with the message a failing
        // check ping gives.
        way.steps.push_back({source.device, {}, {}});
        way.reason = withoutAddress(target);
        return way;
    }
    PingShared shared;
    way.reached = pcping(store, source, address, shared, &way.reason, &way.steps);
    return way;
}

CheckOutcome checkStore(const ConfigStore& store, std::string_view section, std::string_view key,
                        std::string_view expected) {
    // Presence is tested first, so an absent key fails even when the expected value is empty.
    if (!store.has(section, key))
        return {false, "没有这一项（应为 \"" + std::string(expected) + "\"）"};
    const std::string actual = store.read(section, key);
    if (actual == expected)
        return {true, {}};
    return {false, "存储的值是 \"" + actual + "\"，应为 \"" + std::string(expected) + "\""};
}

}  // namespace pw::grading
