#pragma once
// The commands the router and the switch share, written once over the
// CommandContext: entering privileged mode and checking its password, global
// configuration, hostname, enable secret and password, the console and vty
// lines with their login and password, leaving a mode, ping, and the rows
// that only repeat the prompt. Each interpreter places them in its own
// recognition order (console/mode_rows.hpp holds the rows both place alike).

#include <cstddef>
#include <string>
#include <string_view>

#include "console/command_kit.hpp"

namespace pw::mode_commands {

std::string askEnablePassword(CommandContext& c, const std::string& line);
// The secret, when one is stored, wins over the enable password; a wrong
// password returns to the user prompt without a word.
std::string checkEnablePassword(CommandContext& c, const std::string& line);
std::string configureTerminal(CommandContext& c, const std::string& line);
std::string hostname(CommandContext& c, const std::string& line);
std::string enableSecret(CommandContext& c, const std::string& line);
std::string enablePassword(CommandContext& c, const std::string& line);
std::string lineConsole(CommandContext& c, const std::string& line);
std::string lineVty(CommandContext& c, const std::string& line);
std::string lineLogin(CommandContext& c, const std::string& line);
std::string lineNoLogin(CommandContext& c, const std::string& line);
std::string linePassword(CommandContext& c, const std::string& line);
// One mode up: from a sub-mode ("-") to global configuration, from global
// configuration or the VLAN database to privileged, from privileged to user,
// from user to the start.
std::string exitMode(CommandContext& c, const std::string& line);
// A row whose command keeps the mode and stores nothing here (show: the
// dispatcher prints the listing).
std::string repeatPrompt(CommandContext& c, const std::string& line);
// The line itself: the console answers "?" and the prompt.
std::string notRecognised(CommandContext& c, const std::string& line);

// The typed answer to "password:".
std::string typedEnablePassword(std::string_view line);
// The prompt after an enable password answer: privileged when it was right.
std::string enabledPrompt(const CommandContext& c, bool accepted);

// The ping target: the text after the first blank at or after `from`; a ping
// without an address takes the whole line, and the report shows it.
std::string pingTargetOf(std::string_view line, std::size_t from = 0);
// Pings the target from the active console, which gets the report before the
// prompt the reply repeats.
std::string ping(CommandContext& c, const std::string& line, std::string target);

}  // namespace pw::mode_commands
