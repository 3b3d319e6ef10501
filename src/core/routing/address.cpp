/*
 * Splits "address mask" values into dotted octets, ANDs each address octet with its mask octet and
 * joins the results back into text; the helpers also test octet text, strip the cable mark and cut
 * the address off a value.
 */
#include "routing/address.hpp"

#include "text/slice.hpp"

namespace pw {

namespace {

// Takes the text before the first "." of s off its front (and the point with
// it). Without a point the part is empty and s stays as it is.
std::string_view takeOctet(std::string_view& s) {
    const auto point = s.find('.');
    if (point == std::string_view::npos)
        return {};
    const std::string_view part = s.substr(0, point);
    s.remove_prefix(point + 1);
    return part;
}

int octetValue(std::string_view s) {
    int value = 0;
    // Only called on text that js accepted, so there are at most three digits and the value is no
    // higher than 999.
    for (char c : s) value = value * 10 + (c - '0');
    return value;
}

bool combinable(std::string_view a, std::string_view b) {
    return js(a) && js(b);
}

}  // namespace

std::string netid(std::string_view value) {
    const auto blank = value.find(' ');
    if (blank == std::string_view::npos)
        return {};
    std::string_view address = value.substr(0, blank);
    std::string_view mask = value.substr(blank + 1);
    mask = mask.substr(0, mask.find(' '));

    std::string result;
    for (int i = 0; i < 3; ++i) {
        const std::string_view a = takeOctet(address);
        const std::string_view m = takeOctet(mask);
        if (combinable(a, m))
            result.append(std::to_string(octetValue(a) & octetValue(m))).push_back('.');
    }
    if (!combinable(address, mask))
        return {};
    return result.append(std::to_string(octetValue(address) & octetValue(mask)));
}

bool js(std::string_view s) {
    if (s.empty() || s.size() > 3)
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::string ltodelf(std::string_view s) {
    return text::endsWith(s, "f") ? std::string(s.substr(0, s.size() - 1)) : std::string(s);
}

std::string addressOf(std::string_view value) {
    return text::before(value, " ");
}

}  // namespace pw
