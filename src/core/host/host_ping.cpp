// The host's ping: the walk from the host to the destination, with the
// routing timer stopped so that no learned route changes under the walk, and
// the Linux-like report whose every line names the pinging host's own address.

#include "console/console_session.hpp"
#include "console/ping_report.hpp"
#include "host/host_commands.hpp"
#include "platform/text_box.hpp"
#include "text/slice.hpp"

namespace pw::host_commands {

std::vector<std::string> hostPingReport(std::string_view ownAddress, bool reachable) {
    const std::string own(text::contains(ownAddress, " ") ? text::before(ownAddress, " ")
                                                          : ownAddress);
    std::vector<std::string> lines;
    if (reachable) {
        for (const char* time : {"0.207", "0.100", "0.96", "0.96"})
            lines.push_back("64 bytes from " + own + ": icmp_seq=1 ttl=128 time=" + time + " ms");
        lines.emplace_back();
        lines.emplace_back("4packets transmitted, 4 received, 0% loss, time 2000ms");
    } else {
        for (int i = 0; i < 4; ++i)
            lines.push_back("From " + own + " icmp_seq=1 Destination Host Unreachable");
        lines.emplace_back();
        lines.emplace_back("4packets transmitted, 0 received, 100% loss, time 2000ms");
    }
    lines.emplace_back();
    return lines;
}

HostStep ping(HostContext& ctx, const HostLine& l) {
    std::string& target = ctx.session.interpreterState().pingTarget;
    target = pingDestinationOf(l.line);
    WalkAnswer answer;
    {
        const auto pause = ctx.session.pauseRouting();
        answer = walkFromActiveConsole(ctx.session, target);
    }
    for (const auto& line : hostPingReport(answer.srcAddr, answer.reachable))
        ctx.console.addLine(line);
    return HostStep::Prompt;
}

}  // namespace pw::host_commands
