#include "switch/switch_modes.hpp"

#include "console/ping_report.hpp"
#include "console/secret_hash.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw::switch_modes {

using namespace keys;

std::string afterSecondBlank(const std::string& line) {
    const std::string rest = text::after(line, " ");
    return text::contains(rest, " ") ? text::after(rest, " ") : std::string();
}

std::string pingTargetOf(const std::string& line) {
    const auto hash = text::find(line, "#");
    const auto blank = text::find(line, " ", hash == text::npos ? 0 : hash);
    return blank == text::npos ? line : text::mid(line, blank + 1);
}

std::string askEnablePassword(SwtoContext&, const std::string&) {
    return "password:";
}

std::string checkEnablePassword(SwtoContext& c, const std::string& line) {
    // The secret, when one is stored, wins over the enable password.
    const std::string secret = c.store.read(c.device, kSecret);
    const std::string typed = text::mid(line, 9);
    const bool ok =
        secret.empty() ? typed == c.store.read(c.device, kPassword) : secretMatches(secret, typed);
    // A wrong password returns to the user prompt without a word.
    return c.globals.currentHostname + (ok ? "#" : ">");
}

std::string vlanDatabase(SwtoContext&, const std::string& line) {
    return text::before(line, "#") + "(vlan)#";
}

std::string configureTerminal(SwtoContext&, const std::string& line) {
    return text::before(line, "#") + "(config)#";
}

std::string ping(SwtoContext& c, const std::string& line) {
    c.globals.pingTarget = pingTargetOf(line);
    if (c.session)
        yesno(*c.session, consolePing(*c.session));
    return switchPrompt(line);
}

std::string exitMode(SwtoContext& c, const std::string& line) {
    if (text::contains(line, "-"))
        return text::before(line, "-") + ")#";
    if (text::contains(line, "("))
        return text::before(line, "(") + "#";
    if (text::contains(line, "#"))
        return c.globals.currentHostname + ">";
    return "press Enter to get started";
}

std::string lineConsole(SwtoContext& c, const std::string&) {
    c.globals.currentPort = kConsoleLine;
    return c.globals.currentHostname + "(config-line)#";
}

std::string lineVty(SwtoContext& c, const std::string&) {
    c.globals.currentPort = kVtyLine;
    return c.globals.currentHostname + "(config-line)#";
}

std::string hostname(SwtoContext& c, const std::string& line) {
    c.globals.currentHostname = text::after(line, " ");
    c.store.write(c.device, kHostname, c.globals.currentHostname);
    const auto paren = text::find(line, "(");
    return c.globals.currentHostname +
           (paren == text::npos ? std::string() : text::mid(line, paren, 9));
}

std::string enableSecret(SwtoContext& c, const std::string& line) {
    // Kept as a hash; an empty word clears the secret, so the enable password applies again.
    const std::string word = afterSecondBlank(line);
    if (word.empty()) {
        c.store.write(c.device, kSecret, "");
        return switchPrompt(line);
    }
    const std::string hash = hashSecret(word);
    // A word the hash refuses is refused: the secret in place is never weakened.
    if (hash.empty())
        return line;
    c.store.write(c.device, kSecret, hash);
    return switchPrompt(line);
}

std::string enablePassword(SwtoContext& c, const std::string& line) {
    c.store.write(c.device, kPassword, afterSecondBlank(line));
    return switchPrompt(line);
}

std::string lineLogin(SwtoContext& c, const std::string& line) {
    c.store.write(c.device, keys::lineLogin(c.globals.currentPort), "login");
    return switchPrompt(line);
}

std::string lineNoLogin(SwtoContext& c, const std::string& line) {
    c.store.write(c.device, keys::lineLogin(c.globals.currentPort), "");
    return switchPrompt(line);
}

std::string linePassword(SwtoContext& c, const std::string& line) {
    c.store.write(c.device, keys::linePassword(c.globals.currentPort), text::after(line, " "));
    return switchPrompt(line);
}

std::string notRecognised(SwtoContext&, const std::string& line) {
    return line;
}

std::string repeatPrompt(SwtoContext&, const std::string& line) {
    return switchPrompt(line);
}

}  // namespace pw::switch_modes
