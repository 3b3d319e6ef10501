// Homework datagrams arriving on port 7079, all from one sender.

#include "lab_runner.hpp"

namespace pw::cli {

namespace {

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

void deliver(LabRunner& runner, std::string bytes) {
    runner.shell().classroom().receive(Datagram{std::move(bytes), std::string(kScriptSender)});
}

void datagram(LabRunner& runner, const ScriptLine& line) {
    deliver(runner, line.text);
}

void datagramHex(LabRunner& runner, const ScriptLine& line) {
    const std::string& hex = line.text;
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
    deliver(runner, std::move(bytes));
}

}  // namespace

void addDatagramDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["datagram"] = datagram;
    table["datagram-hex"] = datagramHex;
}

}  // namespace pw::cli
