#include "packet/access_list.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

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
    // What the packet's own network must equal under the entry's masks.
    std::string sourceNet;
    std::string destinationNet;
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
    e.sourceNet = netid(e.source + " " + e.sourceMask);
    if (!e.destination.empty())
        e.destinationNet = netid(e.destination + " " + e.destinationMask);
    return e;
}

using ParsedList = std::vector<AclEntry>;

// Lists parsed once per value: a walk asks about the same few lists at every
// hop and route, and pings ask again until the list is changed, which gives a
// new value. The cache is dropped whole when it holds too many entries.
constexpr std::size_t kMostCachedEntries = 200000;

std::shared_ptr<const ParsedList> parsedList(std::string_view groupValue) {
    thread_local std::unordered_map<std::string, std::shared_ptr<const ParsedList>> cache;
    thread_local std::size_t cachedEntries = 0;
    if (const auto it = cache.find(std::string(groupValue)); it != cache.end())
        return it->second;
    std::string_view entries = groupValue;
    if (const auto at = entries.find('@'); at != std::string_view::npos)
        entries.remove_prefix(at + 1);
    auto parsed = std::make_shared<ParsedList>();
    for (const auto& raw : text::barEntries(entries)) parsed->push_back(parseEntry(raw));
    if (cachedEntries + parsed->size() > kMostCachedEntries) {
        cache.clear();
        cachedEntries = 0;
    }
    cachedEntries += parsed->size();
    cache.emplace(std::string(groupValue), parsed);
    return parsed;
}

// netid(address + " " + mask) for one address, worked out once per mask.
class NetworksOf {
  public:
    explicit NetworksOf(std::string_view address) : address_(address) {}
    const std::string& under(const std::string& mask) {
        auto it = byMask_.find(mask);
        if (it == byMask_.end())
            it = byMask_.emplace(mask, netid(std::string(address_) + " " + mask)).first;
        return it->second;
    }

  private:
    std::string_view address_;
    std::unordered_map<std::string_view, std::string> byMask_;
};

std::string traceText(std::string_view source, std::string_view destination, const AclEntry& e) {
    return "源ip:" + std::string(source) + "  源控制ip:" + e.source + " swild:" + e.sourceWildcard +
           "   目的ip:" + std::string(destination) + "  目的控制ip:" + e.destination +
           "  dwild:" + e.destinationWildcard;
}

bool sourceMatches(std::string_view source, const AclEntry& e, NetworksOf& sourceNetworks) {
    return e.source == source || e.source == "any" || e.source == "0.0.0.0" ||
           sourceNetworks.under(e.sourceMask) == e.sourceNet;
}

bool destinationMatches(std::string_view destination, const AclEntry& e,
                        NetworksOf& destinationNetworks) {
    return e.destination.empty() || destination == e.destination || e.destination == "any" ||
           e.destination == "0.0.0.0" ||
           destinationNetworks.under(e.destinationMask) == e.destinationNet;
}

}  // namespace

bool access(std::string_view source, std::string_view destination, std::string_view groupValue,
            std::string* trace) {
    const std::shared_ptr<const ParsedList> list = parsedList(groupValue);
    NetworksOf sourceNetworks(source);
    NetworksOf destinationNetworks(destination);
    // The trace is of the last entry examined; only that one's text is built.
    const AclEntry* last = nullptr;
    bool denied = false;
    for (const AclEntry& e : *list) {
        last = &e;
        if (!sourceMatches(source, e, sourceNetworks) ||
            !destinationMatches(destination, e, destinationNetworks))
            continue;
        if (e.action == "permit")
            break;
        if (e.action == "deny") {
            denied = true;
            break;
        }
    }
    if (trace && last)
        *trace = traceText(source, destination, *last);
    return denied;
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
