#include "router/router_modes.hpp"

#include "console/secret_hash.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw::router_modes {

namespace {

const std::string kRommon = "rommon>";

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

std::string askEnablePassword(IntoContext&, const std::string&) {
    return "password:";
}

std::string checkEnablePassword(IntoContext& c, const std::string& line) {
    std::string expected = c.store.read(c.device, keys::kSecret);
    bool secret = !expected.empty();
    if (!secret)
        expected = c.store.read(c.device, keys::kPassword);
    // Password recovery: with the register at 0x9226 the stored passwords are ignored.
    if (c.store.read(c.device, keys::kConfigRegister) == "0x9226") {
        expected.clear();
        secret = false;
    }
    const std::string typed = text::mid(line, 9);
    const bool ok = secret ? secretMatches(expected, typed) : typed == expected;
    // A wrong password returns to the user prompt without a word.
    return c.globals.currentHostname + (ok ? "#" : ">");
}

std::string configureTerminal(IntoContext&, const std::string& line) {
    return text::before(line, "#") + "(config)#";
}

std::string romIpAddress(IntoContext& c, const std::string& line) {
    c.router.romIpAddress = text::after(line, "=");
    return kRommon;
}

std::string romSubnetMask(IntoContext& c, const std::string& line) {
    c.router.romSubnetMask = text::after(line, "=");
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
    if (text::contains(line, "subif"))
        return text::before(line, "-") + "-if)#";
    if (text::contains(line, "-"))
        return text::before(line, "-") + ")#";
    if (text::contains(line, "("))
        return text::before(line, "(") + "#";
    if (text::contains(line, "#"))
        return c.globals.currentHostname + ">";
    return "press Enter to get started";
}

std::string hostname(IntoContext& c, const std::string& line) {
    c.globals.currentHostname = text::after(line, " ");
    c.store.write(c.device, keys::kHostname, c.globals.currentHostname);
    const auto paren = text::find(line, "(");
    return c.globals.currentHostname +
           (paren == text::npos ? std::string() : text::mid(line, paren, 9));
}

std::string enableWord(const std::string& line) {
    const std::string rest = text::after(line, " ");
    return text::contains(rest, " ") ? text::after(rest, " ") : std::string();
}

std::string enableSecret(IntoContext& c, const std::string& line) {
    // Kept as a hash; an empty word clears the secret, so the enable password applies again.
    const std::string word = enableWord(line);
    const std::string hash = word.empty() ? std::string() : hashSecret(word);
    // A secret that cannot be hashed is refused; storing the empty result would clear it.
    if (!word.empty() && hash.empty())
        return notRecognised(c, line);
    c.store.write(c.device, keys::kSecret, hash);
    return defaultReply(line);
}

std::string enablePassword(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::kPassword, enableWord(line));
    return defaultReply(line);
}

std::string lineConsole(IntoContext& c, const std::string&) {
    c.globals.currentPort = keys::kConsoleLine;
    return c.globals.currentHostname + "(config-line)#";
}

std::string lineVty(IntoContext& c, const std::string&) {
    c.globals.currentPort = keys::kVtyLine;
    return c.globals.currentHostname + "(config-line)#";
}

std::string lineLogin(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::lineLogin(c.globals.currentPort), "login");
    return defaultReply(line);
}

std::string lineNoLogin(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::lineLogin(c.globals.currentPort), "");
    return defaultReply(line);
}

std::string linePassword(IntoContext& c, const std::string& line) {
    c.store.write(c.device, keys::linePassword(c.globals.currentPort), text::after(line, " "));
    return defaultReply(line);
}

std::string emptyLine(IntoContext& c, const std::string&) {
    return c.globals.currentHostname + ">";
}

std::string notRecognised(IntoContext&, const std::string& line) {
    return line;
}

std::string repeatPrompt(IntoContext&, const std::string& line) {
    return defaultReply(line);
}

}  // namespace pw::router_modes
