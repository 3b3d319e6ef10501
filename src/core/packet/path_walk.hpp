#pragma once
// pcping: is an address reachable from a device? No packets are sent: the
// walk follows the lab as the store describes it at this moment (addresses,
// masks, cables, VLANs, trunks, port states, learned and static routes, access
// groups) and answers true or false. Every reachability question of the
// program goes through it: the host, router and switch pings, telnet and the
// image download's TFTP check. The walk never writes the store.
//
// The consoles call it through consolePing (console/ping_report.hpp), which
// picks the source, keeps the walk's VLANs for the IP overview and puts an
// access-list trace into the main caption; a host report prints shared.srcAddr.
//
// The host shell stops the routing timer around the call, so that the tables
// do not change under a host's ping.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/config_store.hpp"

namespace pw {

enum class PingSourceKind { Router, Switch, Host };

// The device the walk starts from and what kind it is.
struct PingSource {
    PingSourceKind kind = PingSourceKind::Host;
    std::string device;  // a DeviceId: ROB, SWA, PCC
};

// The values a walk shares with the rest of the program. Pass in the current
// values; the walk overwrites what it reaches.
struct PingShared {
    // The source's own address (set by every walk); the host report prints it.
    std::string srcAddr;
    // The VLAN on the source's side (set by every walk).
    std::string srcVlan;
    // The VLAN on the destination's side: set once the walk has looked the
    // destination up (a router port destination has none: empty); a walk that
    // ends before that leaves the value passed in.
    std::string destVlan;
    // When an access list was evaluated: the trace of its last entry, which
    // becomes the main window's caption. Reset at the start of every walk.
    std::optional<std::string> accessTrace;
};

// One device a walk passes: its ID and the ports it came in by and left by,
// empty where the walk names none (the source's way in, the target's way out).
struct PathStep {
    std::string device;
    std::string in;
    std::string out;
    bool operator==(const PathStep&) const = default;
};

// True when `destination` (the ping target, as typed) is reachable from
// `source`. Finishes in bounded time on any lab: see the route walk in
// path_walk.cpp.
//
// With `whyNot`, a walk that answers false also says where and why the path
// stops: the rule that ended the walk, or where the walk gave up its last
// way on, naming devices, ports, addresses and list numbers as stored. It
// is left empty when the answer is true. Asking for it changes nothing else:
// the answer and `shared` come out the same, and without it no text is built.
//
// With `way`, the devices the walk passed, in order: up to the target when
// the answer is true, else up to where the path stops (the device of the
// reason), or the source alone when the walk never left it.
bool pcping(const ConfigStore& store, const PingSource& source, std::string_view destination,
            PingShared& shared, std::string* whyNot = nullptr,
            std::vector<PathStep>* way = nullptr);

}  // namespace pw
