/*
 * Implements the router's own mode commands; each takes the `IntoContext` and the typed line and
 * returns the reply text. ROM monitor commands keep their values in the router globals and answer
 * with the "rommon>" prompt, while flash image names and the register go into the store.
 */
#include "router/router_modes.hpp"

#include "console/mode_commands.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw::router_modes {

namespace {

const std::string kRommon = "rommon>";
// The register value that starts the router without its passwords.
constexpr std::string_view kPasswordRecovery = "0x9226";

// The text after the first ":" of a dialogue answer.
std::string answerOf(const std::string& line) {
    return text::after(line, ":");
}

}  // namespace

std::string copyXmodem(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::kFlashImage, text::after(line, "flash:"));
    return "copying";
}

std::string romPrompt(IntoContext&, const std::string&) {
    return kRommon;
}

std::string confreg(IntoContext& c, const std::string& line) {
    // The register keeps at most 6 characters.
    c.store.write(c.device, keys::kConfigRegister, text::left(text::after(line, " "), 6));
    return kRommon;
}

std::string checkEnablePassword(IntoContext& c, const std::string& line) {
    // The stored register is compared whole, but `confreg` has already cut it to six characters,
    // so "confreg 0x92261" is stored as "0x9226" and still matches here.
    if (c.store.read(c.device, keys::kConfigRegister) == kPasswordRecovery)
        return mode_commands::enabledPrompt(c, mode_commands::typedEnablePassword(line).empty());
    return mode_commands::checkEnablePassword(c, line);
}

std::string romIpAddress(IntoContext& c, const std::string& line) {
    c.router.romIpAddress = text::after(line, "=");
    return kRommon;
}

std::string romSubnetMask(IntoContext& c, const std::string& line) {
    c.router.romSubnetMask = text::after(line, "=");
    // The ROM monitor address is stored as the f0 port's address in the form "address mask", so
    // `romIpAddress` must run first or the address part stays whatever the globals hold.
    c.store.write(c.device, keys::address(c.device + "f0"),
                  c.router.romIpAddress + " " + c.router.romSubnetMask);
    return kRommon;
}

std::string romTftpServer(IntoContext& c, const std::string& line) {
    c.router.tftpServer = text::after(line, "=");
    return kRommon;
}

std::string romTftpFile(IntoContext& c, const std::string& line) {
    c.router.tftpFile = text::after(line, "=");
    return kRommon;
}

std::string tftpdnld(IntoContext& c, const std::string&) {
    // The flash image becomes the file that `romTftpFile` last put into the router globals.
    c.store.write(c.device, keys::kFlashImage, c.router.tftpFile);
    return "download IOS from tfpt to flash now";
}

std::string reload(IntoContext&, const std::string&) {
    return "new";
}

std::string copyTftpFlash(IntoContext&, const std::string&) {
    return "tftp server ip address:";
}

std::string tftpServerAnswer(IntoContext& c, const std::string& line) {
    c.router.tftpServer = answerOf(line);
    return "flash name:";
}

std::string flashNameAnswer(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::kFlashImage, answerOf(line));
    return "updata IOS";
}

std::string exitMode(IntoContext& c, const std::string& line) {
    // For "R1(config-subif)#exit" the text before the first "-" is "R1(config", giving
    // "R1(config-if)#".
    if (text::contains(line, "subif"))
        return text::before(line, "-") + "-if)#";
    return mode_commands::exitMode(c, line);
}

std::string emptyLine(IntoContext& c, const std::string&) {
    return c.selection.currentHostname + ">";
}

std::string ping(IntoContext& c, const std::string& line) {
    return mode_commands::ping(c, line, mode_commands::pingTargetOf(line));
}

}  // namespace pw::router_modes
