#pragma once
// The effects of the recognition order that move between modes and keep the
// router's passwords: enable, configure terminal, hostname, enable secret and
// password, line console/vty, exit, reload, the copy dialogue and the ROM monitor.

#include <string>

#include "router/into.hpp"

namespace pw::router_modes {

std::string copyXmodem(IntoContext& c, const std::string& line);
std::string romPrompt(IntoContext& c, const std::string& line);
std::string confreg(IntoContext& c, const std::string& line);
std::string askEnablePassword(IntoContext& c, const std::string& line);
std::string checkEnablePassword(IntoContext& c, const std::string& line);
std::string configureTerminal(IntoContext& c, const std::string& line);
std::string romIpAddress(IntoContext& c, const std::string& line);
std::string romSubnetMask(IntoContext& c, const std::string& line);
std::string romTftpServer(IntoContext& c, const std::string& line);
std::string romTftpFile(IntoContext& c, const std::string& line);
std::string tftpdnld(IntoContext& c, const std::string& line);
std::string reload(IntoContext& c, const std::string& line);
std::string copyTftpFlash(IntoContext& c, const std::string& line);
std::string tftpServerAnswer(IntoContext& c, const std::string& line);
std::string flashNameAnswer(IntoContext& c, const std::string& line);
std::string exitMode(IntoContext& c, const std::string& line);
std::string hostname(IntoContext& c, const std::string& line);
std::string enableSecret(IntoContext& c, const std::string& line);
std::string enablePassword(IntoContext& c, const std::string& line);
std::string lineConsole(IntoContext& c, const std::string& line);
std::string lineVty(IntoContext& c, const std::string& line);
std::string lineLogin(IntoContext& c, const std::string& line);
std::string lineNoLogin(IntoContext& c, const std::string& line);
std::string linePassword(IntoContext& c, const std::string& line);
std::string emptyLine(IntoContext& c, const std::string& line);
std::string notRecognised(IntoContext& c, const std::string& line);
// A row whose command stores nothing, or whose effect is still to come.
std::string repeatPrompt(IntoContext& c, const std::string& line);

// The enable word of "enable secret WORD" / "enable password WORD": the text
// after the line's second blank, empty when the line has fewer blanks.
std::string enableWord(const std::string& line);

}  // namespace pw::router_modes
