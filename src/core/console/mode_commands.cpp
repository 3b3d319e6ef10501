/*
 * Command handlers for the mode changes and credentials of the router and switch interpreters.
 * Each takes the command context and the typed line and returns what the console shows next,
 * usually a prompt, while reading or writing the device's settings in the config store and the
 * selection or interpreter state. enterLine and the line handlers share
 * interpreterState.currentPort, so lineLogin, lineNoLogin and linePassword write their keys under
 * the line last chosen through lineConsole or lineVty.
 */
#include "console/mode_commands.hpp"

#include "console/ping_report.hpp"
#include "console/secret_hash.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw::mode_commands {

namespace {

std::string enterLine(CommandContext& c, std::string_view name) {
    // Kept as the current port so later line commands key their settings by it.
    c.interpreterState.currentPort = name;
    return c.selection.currentHostname + "(config-line)#";
}

}  // namespace

std::string askEnablePassword(CommandContext&, const std::string&) {
    return "password:";
}

std::string typedEnablePassword(std::string_view line) {
    // The typed password is taken from index 9 of the line onward.
    return text::mid(line, 9);
}

std::string enabledPrompt(const CommandContext& c, bool accepted) {
    return c.selection.currentHostname + (accepted ? "#" : ">");
}

std::string checkEnablePassword(CommandContext& c, const std::string& line) {
    const std::string secret = c.store.read(c.device, keys::kSecret);
    const std::string typed = typedEnablePassword(line);
    // With a secret stored, the typed word is checked against its hash; without one it must equal
    // the stored password. Accepted gives a "#" prompt, otherwise ">".
    return enabledPrompt(c, secret.empty() ? typed == c.store.read(c.device, keys::kPassword)
                                           : secretMatches(secret, typed));
}

std::string configureTerminal(CommandContext&, const std::string& line) {
    // The prompt before "#" gains "(config)": "R1#conf t" gives "R1(config)#".
    return text::before(line, "#") + "(config)#";
}

std::string hostname(CommandContext& c, const std::string& line) {
    c.selection.currentHostname = text::after(line, " ");
    c.store.write(c.device, keys::kHostname, c.selection.currentHostname);
    const auto paren = text::find(line, "(");
    // "R1(config)#hostname R2" stores "R2", and the nine characters from the "(" keep the mode:
    // "R2(config)#".
    return c.selection.currentHostname +
           (paren == text::npos ? std::string() : text::mid(line, paren, 9));
}

std::string enableSecret(CommandContext& c, const std::string& line) {
    // Kept as a hash; an empty word clears the secret, so the enable password applies again.
    const std::string word = afterSecondBlank(line);
    const std::string hash = word.empty() ? std::string() : hashSecret(word);
    // A word the hash refuses is refused: the secret in place is never weakened.
    if (!word.empty() && hash.empty())
        return notRecognised(c, line);
    c.store.write(c.device, keys::kSecret, hash);
    return defaultReply(line);
}

std::string enablePassword(CommandContext& c, const std::string& line) {
    // The password is written as the word itself, unlike the secret, which is stored as a hash.
    c.store.write(c.device, keys::kPassword, afterSecondBlank(line));
    return defaultReply(line);
}

std::string lineConsole(CommandContext& c, const std::string&) {
    return enterLine(c, keys::kConsoleLine);
}

std::string lineVty(CommandContext& c, const std::string&) {
    return enterLine(c, keys::kVtyLine);
}

std::string lineLogin(CommandContext& c, const std::string& line) {
    // "login" marks login as on for the current line; lineNoLogin writes an empty value for off.
    c.store.write(c.device, keys::lineLogin(c.interpreterState.currentPort), "login");
    return defaultReply(line);
}

std::string lineNoLogin(CommandContext& c, const std::string& line) {
    c.store.write(c.device, keys::lineLogin(c.interpreterState.currentPort), "");
    return defaultReply(line);
}

std::string linePassword(CommandContext& c, const std::string& line) {
    // Everything after the line's first blank becomes the password.
    c.store.write(c.device, keys::linePassword(c.interpreterState.currentPort),
                  text::after(line, " "));
    return defaultReply(line);
}

std::string exitMode(CommandContext& c, const std::string& line) {
    // Tried from the deepest mode out, since a "(config-if)#" line also holds "(" and "#":
    // "R1(config-if)#exit" gives "R1(config)#", "R1(config)#exit" gives "R1#", "R1#exit" gives
    // "R1>".
    if (text::contains(line, "-"))
        return text::before(line, "-") + ")#";
    if (text::contains(line, "("))
        return text::before(line, "(") + "#";
    if (text::contains(line, "#"))
        return c.selection.currentHostname + ">";
    return "press Enter to get started";
}

std::string repeatPrompt(CommandContext&, const std::string& line) {
    return defaultReply(line);
}

std::string notRecognised(CommandContext&, const std::string& line) {
    // An unrecognised line is answered with the line itself, unchanged.
    return line;
}

std::string pingTargetOf(std::string_view line, std::size_t from) {
    const auto blank = text::find(line, " ", from);
    // The target is the text after the first blank at or after from; without such a blank, the
    // whole line.
    return blank == text::npos ? std::string(line) : text::mid(line, blank + 1);
}

std::string ping(CommandContext& c, const std::string& line, std::string target) {
    // Stored in the interpreter state before consolePing runs, since the ping is handed only the
    // session.
    c.interpreterState.pingTarget = std::move(target);
    yesno(c.session, consolePing(c.session));
    return defaultReply(line);
}

}  // namespace pw::mode_commands
