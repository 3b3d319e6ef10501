#pragma once
// `telnet`, the routine the three consoles call to reach another device: an
// address is tested by the path walk from the active console's device, its
// owner found, the owner's vty rules applied and its console opened. A text
// that is no address names a device, whose console opens without any check:
// the exercises reach devices that way.

#include <string>
#include <string_view>

namespace pw {

class ConsoleSession;

// The replies of the routine.
namespace telnet_reply {
inline constexpr std::string_view kNotReachable = "no";   // "connect error!"
inline constexpr std::string_view kNoVtyLogin = "nolog";  // "telnet is denied!"
inline constexpr std::string_view kOpenedPrefix = "yes";  // "yes" + the text that opened
}  // namespace telnet_reply

// `text` is a whole console line holding "telnet" (its argument is the at
// most 15 characters after "telnet "), or a bare DeviceId after a right vty
// password. The reply is "yes" + argument when a console was opened, "no"
// when the address is not reachable or the argument names no device,
// "nolog" when the target router or switch allows no vty login, and the
// target's DeviceId when its vty password must be asked first.
std::string telnet(ConsoleSession& session, std::string_view text);

// The answer after a "vty password: " prompt: the text from the second
// character after the line's first ":".
std::string typedVtyPassword(std::string_view line);
// True when the answer equals, exactly and with case, the vty password of
// the device being logged into (the session's telnetTarget).
bool vtyPasswordAccepted(ConsoleSession& session, std::string_view typed);

// True when the reply says that a console was opened.
bool opened(std::string_view reply);
// The device a "yes" reply names: the three characters after "yes".
std::string openedDevice(std::string_view reply);
// True when that device is a host, whatever the case of its letters.
bool openedHost(std::string_view reply);

}  // namespace pw
