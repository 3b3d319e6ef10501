// Login, logout, the address and gateway settings and shows, shutdown and
// help. Each command starts with the root prompt as the next prompt; the
// login rows and the login help replace it.

#include "host/host_commands.hpp"
#include "console/console_session.hpp"
#include "platform/text_box.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw::host_commands {

namespace {

std::string& nextPrompt(HostShell& s) {
    return s.session.editor().rootPrompt;
}

std::string addressKey(const HostShell& s) {
    return keys::address(s.host);
}

std::string gatewayKey(const HostShell& s) {
    return keys::gateway(s.host);
}

// A show: the label and the stored value between two empty lines.
HostStep show(HostShell& s, const std::string& label, const std::string& key) {
    s.console.addLine("");
    s.console.addLine(label + s.session.store().read(s.host, key));
    s.console.addLine("");
    return HostStep::Prompt;
}

}  // namespace

std::string addressOf(std::string_view line) {
    const std::string rest = text::mid(line, text::find(line, "eth0") + 5);
    const auto k = text::find(rest, "k");
    const std::string mask = k == text::npos ? std::string() : text::mid(rest, k + 2);
    const auto blank = text::find(rest, " ");
    const std::string address = blank == text::npos ? std::string() : text::left(rest, blank + 1);
    return address + mask;
}

std::string gatewayOf(std::string_view line) {
    return text::after(text::mid(line, text::find(line, "w")), " ");
}

std::string pingDestinationOf(std::string_view line) {
    const auto at = text::find(line, "# ping");
    return at == text::npos ? std::string() : text::mid(line, at + 7);
}

HostStep logout(HostShell& s, const HostLine&) {
    nextPrompt(s) = hostLoginPrompt(s.host);
    s.console.addLine("");
    return HostStep::Prompt;
}

HostStep loginUser(HostShell& s, const HostLine&) {
    nextPrompt(s) = "password: ";
    return HostStep::Prompt;
}

HostStep loginPassword(HostShell&, const HostLine&) {
    // The login is complete: the root prompt follows.
    return HostStep::Prompt;
}

HostStep showGateway(HostShell& s, const HostLine&) {
    return show(s, "default gateway: ", gatewayKey(s));
}

HostStep showAddress(HostShell& s, const HostLine&) {
    return show(s, "eth0 ipaddress: ", addressKey(s));
}

HostStep shutdown(HostShell& s, const HostLine&) {
    // The shell keeps no power state: the window closes and the executed
    // line is not saved, so reopening shows the text as it stood before.
    s.session.close(ConsoleKind::Host);
    return HostStep::Closed;
}

HostStep addressDown(HostShell& s, const HostLine&) {
    // The key stays, empty: no address.
    s.session.store().write(s.host, addressKey(s), "");
    return HostStep::Prompt;
}

HostStep setAddress(HostShell& s, const HostLine& l) {
    s.session.store().write(s.host, addressKey(s), addressOf(l.line));
    return HostStep::Prompt;
}

HostStep setGateway(HostShell& s, const HostLine& l) {
    s.session.store().write(s.host, gatewayKey(s), gatewayOf(l.line));
    return HostStep::Prompt;
}

HostStep deleteGateway(HostShell& s, const HostLine&) {
    // Whatever address follows, the gateway goes.
    s.session.store().deleteKey(s.host, gatewayKey(s));
    return HostStep::Prompt;
}

HostStep loginHelp(HostShell& s, const HostLine&) {
    // The login is lab content of the exercises, so the help gives it away.
    nextPrompt(s) = hostLoginPrompt(s.host);
    s.console.addLine("");
    s.console.addLine("user is root and password is pearl");
    s.console.addLine("");
    return HostStep::Prompt;
}

HostStep commandHelp(HostShell& s, const HostLine&) {
    s.console.addLine("");
    s.console.addLine("set ip address: ifconfig eth0 <ip address> netmask <netmask>");
    s.console.addLine("set default gateway: route add default gw <ip>");
    s.console.addLine("");
    return HostStep::Prompt;
}

HostStep notRecognised(HostShell& s, const HostLine& l) {
    // Without the root prompt's "#" the user is not logged in.
    if (!text::contains(l.line, "#"))
        nextPrompt(s) = hostLoginPrompt(s.host);
    s.console.addLine("?");
    return HostStep::Prompt;
}

}  // namespace pw::host_commands
