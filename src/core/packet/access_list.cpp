#include "packet/access_list.hpp"

#include "routing/address.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

// The first word is the text before the first blank, empty when there is
// none; the rest is the text after it, all of the text when there is none.
// So "advancing" past the last word of an entry leaves that word in place,
// and an extended entry ending in a bare destination address has no
// destination at all.
std::string firstWord(std::string_view s) {
    return text::before(s, " ");
}

std::string rest(std::string_view s) {
    return text::contains(s, " ") ? text::after(s, " ") : std::string(s);
}

bool startsWithDigit(std::string_view s) {
    return !s.empty() && s[0] >= '0' && s[0] <= '9';
}

struct AclEntry {
    std::string action;
    std::string source;
    std::string sourceWildcard = "0.0.0.0";
    std::string sourceMask = "255.255.255.255";
    std::string destination;  // empty: the destination is not tested
    std::string destinationWildcard = "0.0.0.0";
    std::string destinationMask = "255.255.255.255";
};

AclEntry parseEntry(std::string entry) {
    AclEntry e;
    if (text::endsWith(entry, " "))
        entry.pop_back();
    e.action = firstWord(entry);
    std::string t = rest(entry);
    const auto first = static_cast<unsigned char>(text::at(t, 0));
    if (first < ':' || first == 'a') {
        // Standard form: a source and perhaps its wildcard.
        if (first == 'a') {
            e.source = "any";
        } else if (!text::contains(t, " ")) {
            e.source = t;
        } else {
            e.source = firstWord(t);
            e.sourceWildcard = rest(t);
        }
    } else {
        // Extended form: protocol, source [wildcard], destination [wildcard], the rest ignored.
        t = rest(t);
        e.source = firstWord(t);
        t = rest(t);
        if (e.source != "any") {
            e.sourceWildcard = firstWord(t);
            t = rest(t);
        }
        e.destination = firstWord(t);
        t = rest(t);
        if (e.destination != "any")
            e.destinationWildcard = text::contains(t, " ") ? firstWord(t) : t;
    }
    if (startsWithDigit(e.sourceWildcard))
        e.sourceMask = WildtoMask(e.sourceWildcard);
    if (startsWithDigit(e.destinationWildcard))
        e.destinationMask = WildtoMask(e.destinationWildcard);
    return e;
}

std::string traceText(std::string_view source, std::string_view destination, const AclEntry& e) {
    return "源ip:" + std::string(source) + "  源控制ip:" + e.source + " swild:" + e.sourceWildcard +
           "   目的ip:" + std::string(destination) + "  目的控制ip:" + e.destination +
           "  dwild:" + e.destinationWildcard;
}

bool sourceMatches(std::string_view source, const AclEntry& e) {
    return e.source == source || e.source == "any" || e.source == "0.0.0.0" ||
           netid(std::string(source) + " " + e.sourceMask) == netid(e.source + " " + e.sourceMask);
}

}  // namespace

bool access(std::string_view source, std::string_view destination, std::string_view groupValue,
            std::string* trace) {
    std::string_view entries = groupValue;
    if (const auto at = entries.find('@'); at != std::string_view::npos)
        entries.remove_prefix(at + 1);
    for (const auto& raw : text::barEntries(entries)) {
        const AclEntry e = parseEntry(raw);
        if (trace)
            *trace = traceText(source, destination, e);
        const bool matches =
            sourceMatches(source, e) &&
            (e.destination.empty() || destin(e.destination, destination, e.destinationMask));
        if (!matches)
            continue;
        if (e.action == "permit")
            return false;
        if (e.action == "deny")
            return true;
    }
    return false;
}

bool destin(std::string_view entryDestination, std::string_view packetDestination,
            std::string_view mask) {
    const std::string m(mask);
    return packetDestination == entryDestination || entryDestination == "any" ||
           entryDestination == "0.0.0.0" ||
           netid(std::string(packetDestination) + " " + m) ==
               netid(std::string(entryDestination) + " " + m);
}

std::string WildtoMask(std::string_view wildcard) {
    auto inverted = [](std::string_view octet) {
        int value = 0;
        for (char c : octet) value = value * 10 + (c - '0');
        return std::to_string(value ^ 255);
    };
    std::string out;
    std::string_view rest = wildcard;
    for (auto point = rest.find('.'); point != std::string_view::npos; point = rest.find('.')) {
        const std::string_view octet = rest.substr(0, point);
        if (js(octet))
            out += inverted(octet) + ".";
        rest.remove_prefix(point + 1);
    }
    if (js(rest))
        out += inverted(rest);
    return out;
}

}  // namespace pw
