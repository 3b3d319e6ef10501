// Telnet from the host: the telnet routine's reply decides the next line or
// prompt. A right vty password opens the target; a host opened this way
// shows its own Transcript, which ends in its own prompt.

#include "console/console_session.hpp"
#include "console/telnet.hpp"
#include "host/host_commands.hpp"
#include "platform/text_box.hpp"

namespace pw::host_commands {

namespace {

HostStep handedOver(std::string_view reply) {
    return openedHost(reply) ? HostStep::HandedOverToHost : HostStep::HandedOver;
}

}  // namespace

HostStep telnetCommand(HostContext& ctx, const HostLine& l) {
    std::string& target = ctx.session.interpreterState().telnetTarget;
    const std::string reply = telnet(ctx.session, l.line);
    target = reply;
    if (opened(reply)) {
        target = openedDevice(reply);
        return handedOver(reply);
    }
    if (reply == telnet_reply::kNoVtyLogin)
        ctx.console.addLine("telnet is denied!");
    else if (reply == telnet_reply::kNotReachable)
        ctx.console.addLine("connect error!");
    else
        ctx.session.editor().rootPrompt = reply + " vty password: ";
    return HostStep::Prompt;
}

HostStep vtyPassword(HostContext& ctx, const HostLine& l) {
    if (!vtyPasswordAccepted(ctx.session, typedVtyPassword(l.line))) {
        ctx.console.addLine("password error!");
        return HostStep::Prompt;
    }
    const std::string reply = telnet(ctx.session, ctx.session.interpreterState().telnetTarget);
    if (opened(reply))
        return handedOver(reply);
    // A password line typed by hand with no telnet before it opens nothing.
    ctx.console.addLine("connect error!");
    return HostStep::Prompt;
}

}  // namespace pw::host_commands
