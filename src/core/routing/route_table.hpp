#pragma once
// A learned-route table while the routing engine builds it: entries of
// "network mask next-hop" as a bar list. During a tick the "network" field
// still holds the neighbour's interface address; the network filter turns it
// into the network number at the end of the tick.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// The twelve interface address values of the router whose turn it is, in the
// slot order f0, f1, s0, s1, f0a ... s1b (absent ones are empty).
using OwnInterfaces = std::array<std::string, 12>;

// routeadd: merges one entry learned from a neighbour's table. An entry whose
// address and mask are already present keeps its place and next hop; entries
// for the router's own interfaces are dropped, and never learned.
std::string routeadd(std::string_view table, std::string_view entry, const OwnInterfaces& own,
                     std::string_view nextHop);
// directadd: a neighbour's own interface value, learned over the cable to it;
// it replaces an older entry for the same address and mask and moves to the end.
std::string directadd(std::string_view table, std::string_view value, std::string_view nextHop);

// The address and mask of an entry: its text before the second blank (all of
// it when it has fewer blanks).
std::string_view firstTwoFields(std::string_view entry);

class RouteTable {
  public:
    // The entries of a bar list; text after the last "|" is not an entry.
    static RouteTable parse(std::string_view list);
    std::string text() const;

    // False when the entry's address and mask were present: nothing changed.
    bool routeadd(std::string_view entry, const OwnInterfaces& own, std::string_view nextHop);
    void directadd(std::string_view value, const OwnInterfaces& own, std::string_view nextHop);

  private:
    struct Entry {
        std::string text;
        std::size_t keyLength;
        std::string_view key() const { return std::string_view(text).substr(0, keyLength); }
    };
    void append(std::string text, const OwnInterfaces& own);
    bool present(std::string_view key) const;

    std::vector<Entry> entries_;
    // Whether an entry may equal an own interface value. Once the own entries
    // have been removed none is left until directadd brings one in, so the
    // removal pass that every routeadd makes can be skipped until then.
    bool mayHoldOwn_ = true;
};

}  // namespace pw
