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

HostStep telnetCommand(HostShell& s, const HostLine& l) {
    std::string& target = s.session.interpreterState().telnetTarget;
    const std::string reply = telnet(s.session, l.line);
    target = reply;
    if (opened(reply)) {
        target = openedDevice(reply);
        return handedOver(reply);
    }
    if (reply == telnet_reply::kNoVtyLogin)
        s.console.addLine("telnet is denied!");
    else if (reply == telnet_reply::kNotReachable)
        s.console.addLine("connect error!");
    else
        s.session.editor().rootPrompt = reply + " vty password: ";
    return HostStep::Prompt;
}

HostStep vtyPassword(HostShell& s, const HostLine& l) {
    if (!vtyPasswordAccepted(s.session, typedVtyPassword(l.line))) {
        s.console.addLine("password error!");
        return HostStep::Prompt;
    }
    const std::string reply = telnet(s.session, s.session.interpreterState().telnetTarget);
    if (opened(reply))
        return handedOver(reply);
    // A password line typed by hand with no telnet before it opens nothing.
    s.console.addLine("connect error!");
    return HostStep::Prompt;
}

}  // namespace pw::host_commands
