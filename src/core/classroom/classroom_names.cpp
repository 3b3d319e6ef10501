/*
 * Checks the outside texts that become part of a share path: a server name must be a host name
 * with an optional port, and a student name must not contain anything that could steer the path or
 * that a share refuses. It also takes the last part of a dotted address for the submitted file's
 * name.
 */
#include "classroom/classroom_names.hpp"

namespace pw {

namespace {

bool isHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Labels must be non-empty, so "a..b", ".a" and "a." all fail. Only the 253-character total is
// limited, not the length of each label.
bool isHostName(std::string_view host) {
    if (host.empty() || host.size() > 253)
        return false;
    std::size_t labelLength = 0;
    for (const char c : host) {
        if (c == '.') {
            if (labelLength == 0)
                return false;
            labelLength = 0;
        } else if (isHostChar(c)) {
            ++labelLength;
        } else {
            return false;
        }
    }
    // A trailing dot leaves labelLength at 0, so the last label must be non-empty too.
    return labelLength > 0;
}

constexpr std::string_view kCharactersSharesRefuse = "?:*<>|\"";

std::string spacedOut(std::string_view characters) {
    std::string out;
    for (const char c : characters) {
        if (!out.empty())
            out += ' ';
        out += c;
    }
    return out;
}

bool isPort(std::string_view port) {
    // At most five digits keeps value at 99999 or less, so the unsigned cannot overflow. "8080"
    // passes, "0" and "70000" fail.
    if (port.empty() || port.size() > 5)
        return false;
    unsigned value = 0;
    for (const char c : port) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value >= 1 && value <= 65535;
}

}  // namespace

bool isServerName(std::string_view name) {
    // The split is at the first colon, so "host:80:1" fails because its port text holds ':'.
    const auto colon = name.find(':');
    if (colon == std::string_view::npos)
        return isHostName(name);
    return isHostName(name.substr(0, colon)) && isPort(name.substr(colon + 1));
}

std::optional<std::string> studentNameFault(std::string_view name) {
    // The checks run in order and the first that fails names the fault, so "a/.." is reported for
    // its slash. Bytes from 0x80 up pass, so UTF-8 names in Chinese are accepted.
    if (name.empty())
        return "姓名是空的";
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return "姓名里不能有 / 或 \\";
    if (name.find("..") != std::string_view::npos)
        return "姓名里不能有 ..";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return "姓名里不能有控制字符";
    }
    // A share's file names cannot hold these: the server would refuse the copy.
    if (name.find_first_of(kCharactersSharesRefuse) != std::string_view::npos)
        return "姓名里不能有这些字符：" + spacedOut(kCharactersSharesRefuse);
    return std::nullopt;
}

std::string addressLastPart(std::string_view address) {
    const std::size_t n = address.size();
    if (n >= 2 && address[n - 2] == '.')
        return std::string(address.substr(n - 1));
    if (n >= 3 && address[n - 3] == '.')
        return std::string(address.substr(n - 2));
    return std::string(address.substr(n >= 3 ? n - 3 : 0));
}

}  // namespace pw
