#pragma once
// The effects of the recognition order that move between modes and keep the
// switch's passwords and lines: enable, vlan database, configure terminal,
// show, ping, exit, line console/vty, hostname, enable secret and password,
// login and line passwords.

#include <string>

#include "switch/swto.hpp"

namespace pw::switch_modes {

std::string askEnablePassword(SwtoContext& c, const std::string& line);
std::string checkEnablePassword(SwtoContext& c, const std::string& line);
std::string vlanDatabase(SwtoContext& c, const std::string& line);
std::string configureTerminal(SwtoContext& c, const std::string& line);
std::string ping(SwtoContext& c, const std::string& line);
std::string exitMode(SwtoContext& c, const std::string& line);
std::string lineConsole(SwtoContext& c, const std::string& line);
std::string lineVty(SwtoContext& c, const std::string& line);
std::string hostname(SwtoContext& c, const std::string& line);
std::string enableSecret(SwtoContext& c, const std::string& line);
std::string enablePassword(SwtoContext& c, const std::string& line);
std::string lineLogin(SwtoContext& c, const std::string& line);
std::string lineNoLogin(SwtoContext& c, const std::string& line);
std::string linePassword(SwtoContext& c, const std::string& line);
std::string notRecognised(SwtoContext& c, const std::string& line);
// A row whose command keeps the mode and stores nothing (show: the
// dispatcher prints the listing).
std::string repeatPrompt(SwtoContext& c, const std::string& line);

// The text after the line's second blank, empty when it has fewer blanks:
// the word of "enable secret WORD", the address of "ip address A M".
std::string afterSecondBlank(const std::string& line);
// The ping target: the text after the first blank that follows the "#"; a
// ping without an address takes the whole line, and the report shows it.
std::string pingTargetOf(const std::string& line);

}  // namespace pw::switch_modes
