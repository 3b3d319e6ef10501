#pragma once
// The outside texts that become part of a path on the share: the announced
// server name and the student's name. Outside input must not choose the path.

#include <optional>
#include <string>
#include <string_view>

namespace pw {

// A host name (letters, digits, "-" and "." between non-empty labels),
// optionally followed by ":" and a port number from 1 to 65535.
bool isServerName(std::string_view name);

// Why a student name cannot name a file on the share (empty, "/", "\", "..",
// a control character), or nullopt when it can.
std::optional<std::string> studentNameFault(std::string_view name);

// The last part of a dotted address: "23" for 192.168.1.23, "7" for 10.65.1.7.
std::string addressLastPart(std::string_view address);

}  // namespace pw
