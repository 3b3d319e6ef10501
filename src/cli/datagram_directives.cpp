// Homework datagrams arriving on port 7079: from the script's own machine, or
// from a machine the script names.

#include <arpa/inet.h>

#include "lab_runner.hpp"

namespace pw::cli {

namespace {

// Not an address, so no machine a script names is the script's own.
constexpr std::string_view kScriptSender = "lab-script";

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// As on the desktop: the datagram is handled, then the event loop shows what
// it queued.
void deliver(LabRunner& runner, std::string bytes, std::string_view sender) {
    Classroom& classroom = runner.shell().classroom();
    classroom.receive(Datagram{std::move(bytes), std::string(sender), runner.clock().now()});
    classroom.showQueuedMessages();
}

std::string bytesOfHex(const std::string& hex) {
    if (hex.size() % 2 != 0)
        throw ScriptError("'" + hex + "' is not whole bytes in hexadecimal");
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexValue(hex[i]);
        const int low = hexValue(hex[i + 1]);
        if (high < 0 || low < 0)
            throw ScriptError("'" + hex + "' is not hexadecimal");
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// The ADDRESS of a "-from" line, and the rest of the line after it and one blank.
std::pair<std::string, std::string> senderAndRest(const ScriptLine& line) {
    const std::string& text = line.text;
    const std::size_t blank = text.find(' ');
    std::string address = text.substr(0, blank);
    in_addr parsed{};
    if (address.empty() || ::inet_pton(AF_INET, address.c_str(), &parsed) != 1)
        throw ScriptError("'" + address + "' is not a dotted IPv4 address");
    return {std::move(address), blank == std::string::npos ? "" : text.substr(blank + 1)};
}

void datagram(LabRunner& runner, const ScriptLine& line) {
    deliver(runner, line.text, kScriptSender);
}

void datagramHex(LabRunner& runner, const ScriptLine& line) {
    deliver(runner, bytesOfHex(line.text), kScriptSender);
}

void datagramFrom(LabRunner& runner, const ScriptLine& line) {
    auto [sender, text] = senderAndRest(line);
    deliver(runner, std::move(text), sender);
}

void datagramHexFrom(LabRunner& runner, const ScriptLine& line) {
    const auto [sender, hex] = senderAndRest(line);
    deliver(runner, bytesOfHex(hex), sender);
}

}  // namespace

void addDatagramDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["datagram"] = datagram;
    table["datagram-hex"] = datagramHex;
    table["datagram-from"] = datagramFrom;
    table["datagram-hex-from"] = datagramHexFrom;
}

}  // namespace pw::cli
