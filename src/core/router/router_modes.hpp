#pragma once
// The router's own mode commands: the ROM monitor and its transfers, the
// copy dialogue, reload, password recovery through the configuration
// register, leaving a subinterface, the empty line and the ping target. The
// mode commands it shares with the switch are console/mode_commands.hpp.

#include <string>

#include "router/into.hpp"

namespace pw::router_modes {

std::string copyXmodem(IntoContext& c, const std::string& line);
std::string romPrompt(IntoContext& c, const std::string& line);
std::string confreg(IntoContext& c, const std::string& line);
std::string romIpAddress(IntoContext& c, const std::string& line);
std::string romSubnetMask(IntoContext& c, const std::string& line);
std::string romTftpServer(IntoContext& c, const std::string& line);
std::string romTftpFile(IntoContext& c, const std::string& line);
std::string tftpdnld(IntoContext& c, const std::string& line);
std::string reload(IntoContext& c, const std::string& line);
std::string copyTftpFlash(IntoContext& c, const std::string& line);
std::string tftpServerAnswer(IntoContext& c, const std::string& line);
std::string flashNameAnswer(IntoContext& c, const std::string& line);
// With the register at 0x9226 the stored passwords are ignored; otherwise as
// the switch checks them.
std::string checkEnablePassword(IntoContext& c, const std::string& line);
// A subinterface goes back to its interface; every other mode as on the switch.
std::string exitMode(IntoContext& c, const std::string& line);
std::string emptyLine(IntoContext& c, const std::string& line);
// The target is everything after the line's first blank, prompt or not.
std::string ping(IntoContext& c, const std::string& line);

}  // namespace pw::router_modes
