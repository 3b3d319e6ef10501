/*
 * Maps a router console line to show routines by testing the text after its first "#" and after
 * its first blank.
 */
#include "router/show_dispatch.hpp"

#include "text/slice.hpp"

namespace pw {

std::vector<ShowRoutine> showRoutinesFor(std::string_view line) {
    const auto hash = text::find(line, "#");
    if (hash == text::npos || text::mid(line, hash + 1, 2) != "sh")
        return {};
    const std::string argument = text::after(line, " ");
    // The first match wins; for "R1#show ip route" the argument "ip route" gives IpRoute.
    if (text::left(argument, 2) == "ac")
        return {ShowRoutine::Access};
    if (text::left(argument, 2) == "ip")
        return {ShowRoutine::IpRoute};
    if (text::left(argument, 3) == "cdp")
        return {ShowRoutine::Cdp};
    // This tests the whole line, so any show line containing "run" or "sta" that missed the tests
    // above shows the running configuration.
    if (text::contains(line, "run") || text::contains(line, "sta"))
        return {ShowRoutine::Run};
    if (text::left(argument, 3) == "int") {
        const std::string port = text::after(argument, " ");
        if (port == "f0/0")
            return {ShowRoutine::IntF0};
        if (port == "f0/1")
            return {ShowRoutine::IntF1};
        if (port == "s0/0")
            return {ShowRoutine::IntS0};
        if (port == "s0/1")
            return {ShowRoutine::IntS1};
        // Any other port, or none, lists all four interfaces.
        return {ShowRoutine::IntF0, ShowRoutine::IntF1, ShowRoutine::IntS0, ShowRoutine::IntS1};
    }
    return {};
}

}  // namespace pw
