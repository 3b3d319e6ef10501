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

std::string& nextPrompt(HostContext& ctx) {
    return ctx.session.editor().rootPrompt;
}

std::string addressKey(const HostContext& ctx) {
    return keys::address(ctx.host);
}

std::string gatewayKey(const HostContext& ctx) {
    return keys::gateway(ctx.host);
}

// A show: the label and the stored value between two empty lines.
HostStep show(HostContext& ctx, const std::string& label, const std::string& key) {
    ctx.console.addLine("");
    ctx.console.addLine(label + ctx.session.store().read(ctx.host, key));
    ctx.console.addLine("");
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

HostStep logout(HostContext& ctx, const HostLine&) {
    nextPrompt(ctx) = hostLoginPrompt(ctx.host);
    ctx.console.addLine("");
    return HostStep::Prompt;
}

HostStep loginUser(HostContext& ctx, const HostLine&) {
    nextPrompt(ctx) = "password: ";
    return HostStep::Prompt;
}

HostStep loginPassword(HostContext&, const HostLine&) {
    // The login is complete: the root prompt follows.
    return HostStep::Prompt;
}

HostStep showGateway(HostContext& ctx, const HostLine&) {
    return show(ctx, "default gateway: ", gatewayKey(ctx));
}

HostStep showAddress(HostContext& ctx, const HostLine&) {
    return show(ctx, "eth0 ipaddress: ", addressKey(ctx));
}

HostStep shutdown(HostContext& ctx, const HostLine&) {
    // The shell keeps no power state: the window closes and the executed
    // line is not saved, so reopening shows the text as it stood before.
    ctx.session.close(ConsoleKind::Host);
    return HostStep::Closed;
}

HostStep addressDown(HostContext& ctx, const HostLine&) {
    // The key stays, empty: no address.
    ctx.session.store().write(ctx.host, addressKey(ctx), "");
    return HostStep::Prompt;
}

HostStep setAddress(HostContext& ctx, const HostLine& l) {
    ctx.session.store().write(ctx.host, addressKey(ctx), addressOf(l.line));
    return HostStep::Prompt;
}

HostStep setGateway(HostContext& ctx, const HostLine& l) {
    ctx.session.store().write(ctx.host, gatewayKey(ctx), gatewayOf(l.line));
    return HostStep::Prompt;
}

HostStep deleteGateway(HostContext& ctx, const HostLine&) {
    // Whatever address follows, the gateway goes.
    ctx.session.store().deleteKey(ctx.host, gatewayKey(ctx));
    return HostStep::Prompt;
}

HostStep loginHelp(HostContext& ctx, const HostLine&) {
    // The login is lab content of the exercises, so the help gives it away.
    nextPrompt(ctx) = hostLoginPrompt(ctx.host);
    ctx.console.addLine("");
    ctx.console.addLine("user is root and password is pearl");
    ctx.console.addLine("");
    return HostStep::Prompt;
}

HostStep commandHelp(HostContext& ctx, const HostLine&) {
    ctx.console.addLine("");
    ctx.console.addLine("set ip address: ifconfig eth0 <ip address> netmask <netmask>");
    ctx.console.addLine("set default gateway: route add default gw <ip>");
    ctx.console.addLine("");
    return HostStep::Prompt;
}

HostStep notRecognised(HostContext& ctx, const HostLine& l) {
    // Without the root prompt's "#" the user is not logged in.
    if (!text::contains(l.line, "#"))
        nextPrompt(ctx) = hostLoginPrompt(ctx.host);
    ctx.console.addLine("?");
    return HostStep::Prompt;
}

}  // namespace pw::host_commands
