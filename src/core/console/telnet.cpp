#include "console/telnet.hpp"

#include <cctype>
#include <optional>

#include "console/console_session.hpp"
#include "console/ping_report.hpp"
#include "packet/owner_lookup.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"
#include "topology/devices.hpp"

namespace pw {

namespace {

// The argument of a telnet line: the at most 15 characters after "telnet"
// and the blank that follows it.
std::string argumentOf(std::string_view text) {
    const auto at = text::find(text, "telnet");
    if (at == text::npos)
        return std::string(text);
    return text::mid(text, at + 7, 15);
}

bool isAddress(std::string_view text) {
    const char first = text::at(text, 0);
    return first >= '1' && first <= '9';
}

// The device a name stands for: R, S or P in either case, any second
// character, and a device letter of that kind in either case (rob, SxC, pcH).
std::optional<std::string> deviceNamed(std::string_view name) {
    if (name.size() < 3)
        return std::nullopt;
    std::string prefix;
    switch (std::toupper(static_cast<unsigned char>(name[0]))) {
        case 'R':
            prefix = "RO";
            break;
        case 'S':
            prefix = "SW";
            break;
        case 'P':
            prefix = "PC";
            break;
        default:
            return std::nullopt;
    }
    std::string id = prefix + static_cast<char>(std::toupper(static_cast<unsigned char>(name[2])));
    if (!isDeviceId(id))
        return std::nullopt;
    return id;
}

// Opens the device's console. Within one console kind the window stays the
// active one and is not activated again, so the prompt's hostname is read
// afresh here as the activation would: otherwise the target's prompts would
// carry the source's hostname.
void openConsole(ConsoleSession& session, const std::string& id) {
    ConsoleSelection& g = session.selection();
    const bool routerToRouter = g.routerConsoleActive && kindOf(id) == DeviceKind::Router;
    const bool switchToSwitch = g.switchConsoleActive && kindOf(id) == DeviceKind::Switch;
    session.open(id);
    if (routerToRouter)
        g.currentHostname = session.store().read(id, keys::kHostname, "router");
    if (switchToSwitch)
        g.currentHostname = session.store().read(id, keys::kHostname, "switch");
}

}  // namespace

std::string telnet(ConsoleSession& session, std::string_view text) {
    std::string target = argumentOf(text);
    if (isAddress(target)) {
        if (!walkFromActiveConsole(session, target).reachable)
            return std::string(telnet_reply::kNotReachable);
        const std::string owner = text::left(searchjk(session.store(), target).owner, 3);
        const ConfigStore& store = session.store();
        if (text::at(owner, 0) != 'P' &&
            store.read(owner, keys::lineLogin(keys::kVtyLine)) != "login")
            return std::string(telnet_reply::kNoVtyLogin);
        if (!store.read(owner, keys::linePassword(keys::kVtyLine)).empty())
            return owner;
        target = owner;
    }
    const auto device = deviceNamed(target);
    if (!device)
        return std::string(telnet_reply::kNotReachable);
    openConsole(session, *device);
    return std::string(telnet_reply::kOpenedPrefix) + target;
}

std::string typedVtyPassword(std::string_view line) {
    return text::mid(line, text::find(line, ":") + 2);
}

bool vtyPasswordAccepted(ConsoleSession& session, std::string_view typed) {
    const std::string& target = session.interpreterState().telnetTarget;
    return typed == session.store().read(target, keys::linePassword(keys::kVtyLine));
}

bool opened(std::string_view reply) {
    return text::startsWith(reply, "y");
}

std::string openedDevice(std::string_view reply) {
    return text::mid(reply, 3, 3);
}

bool openedHost(std::string_view reply) {
    return std::toupper(static_cast<unsigned char>(text::at(openedDevice(reply), 0))) == 'P';
}

}  // namespace pw
