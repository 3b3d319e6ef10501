/*
 * Keeps a routing table as entries, each holding its text and the length of its address-and-mask
 * key. parse reads a bar list, routeadd and directadd change the entries, and text writes the list
 * back; the free functions wrap one such round trip over a string. mayHoldOwn_ lets routeadd skip
 * its removal of own-interface entries until an append brings one in.
 */
#include "routing/route_table.hpp"

#include <algorithm>

namespace pw {

namespace {

bool isOwn(std::string_view key, const OwnInterfaces& own) {
    return std::find(own.begin(), own.end(), key) != own.end();
}

}  // namespace

std::string_view firstTwoFields(std::string_view entry) {
    const auto first = entry.find(' ');
    if (first == std::string_view::npos)
        return entry;
    return entry.substr(0, entry.find(' ', first + 1));
}

RouteTable RouteTable::parse(std::string_view list) {
    RouteTable table;
    std::size_t start = 0;
    for (auto bar = list.find('|'); bar != std::string_view::npos; bar = list.find('|', start)) {
        std::string entry(list.substr(start, bar - start));
        // The key is kept as a length, not a view, because a view into the string would be lost
        // when the vector moves its entries.
        const std::size_t keyLength = firstTwoFields(entry).size();
        table.entries_.push_back({std::move(entry), keyLength});
        start = bar + 1;
    }
    return table;
}

std::string RouteTable::text() const {
    std::string out;
    for (const auto& e : entries_) out.append(e.text).push_back('|');
    return out;
}

bool RouteTable::present(std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.key() == key; });
}

void RouteTable::append(std::string text, const OwnInterfaces& own) {
    const std::size_t keyLength = firstTwoFields(text).size();
    entries_.push_back({std::move(text), keyLength});
    if (isOwn(entries_.back().key(), own))
        mayHoldOwn_ = true;
}

bool RouteTable::routeadd(std::string_view entry, const OwnInterfaces& own,
                          std::string_view nextHop) {
    // The presence check comes before the own-entry removal, so a duplicate returns false with the
    // table untouched; the free routeadd relies on this to hand back its input as it was.
    const std::string_view key = firstTwoFields(entry);
    if (present(key))
        return false;
    if (mayHoldOwn_) {
        std::erase_if(entries_, [&](const Entry& e) { return isOwn(e.key(), own); });
        mayHoldOwn_ = false;
    }
    if (isOwn(key, own))
        return true;
    std::string text(key);
    text.append(" ").append(nextHop);
    append(std::move(text), own);
    return true;
}

void RouteTable::directadd(std::string_view value, const OwnInterfaces& own,
                           std::string_view nextHop) {
    // Matches on the key, so an older entry for the same address and mask goes whatever its next
    // hop, and the new one lands at the end.
    std::erase_if(entries_, [&](const Entry& e) { return e.key() == value; });
    std::string text(value);
    text.append(" ").append(nextHop);
    append(std::move(text), own);
}

std::string routeadd(std::string_view table, std::string_view entry, const OwnInterfaces& own,
                     std::string_view nextHop) {
    RouteTable parsed = RouteTable::parse(table);
    // An entry already present leaves the table exactly as it was.
    if (!parsed.routeadd(entry, own, nextHop))
        return std::string(table);
    return parsed.text();
}

std::string directadd(std::string_view table, std::string_view value, std::string_view nextHop) {
    RouteTable parsed = RouteTable::parse(table);
    parsed.directadd(value, OwnInterfaces{}, nextHop);
    return parsed.text();
}

}  // namespace pw
