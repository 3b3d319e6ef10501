#pragma once
// The path walk's state, shared by the files that make up the walk: the walk
// itself (path_walk.cpp), the route walk from router to router
// (walk_routes.cpp), the segment behind a switch (switch_segment.cpp) and the
// reasons a path stops (walk_why.cpp). Only pcping (path_walk.hpp) is for the
// rest of the program.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "packet/owner_lookup.hpp"
#include "packet/path_walk.hpp"
#include "packet/reachability.hpp"
#include "store/config_store.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"
#include "topology/devices.hpp"

namespace pw::walk {

// Routing tables a walk examines at most: the first router's and four more.
// An entry of the last table still leads to one more router, whose interfaces
// are checked but whose table is not.
inline constexpr int kMaxTables = 5;

enum class Verdict { Open, Reach, Fail };

// The kind of the device an ID (a device's, or one of its ports') names, by
// the device catalogue.
inline bool isRouterId(std::string_view id) {
    return kindOf(id) == DeviceKind::Router;
}
inline bool isSwitchId(std::string_view id) {
    return kindOf(id) == DeviceKind::Switch;
}
inline bool isHostId(std::string_view id) {
    return kindOf(id) == DeviceKind::Host;
}

// The state of one walk. Nothing outlives the call: the store does not change
// while a walk runs, so what is looked up once stays true until it ends.
class Walk {
  public:
    Walk(const ConfigStore& store, std::string_view destination, PingShared& shared,
         std::string* why, std::vector<PathStep>* way)
        : store_(store), destination_(destination), shared_(shared), why_(why), way_(way) {}

    bool run(const PingSource& source);

  private:
    bool walk(const PingSource& source);
    struct Source {
        std::string value;  // the stored "address mask"
        std::string gateway;
        std::string attachPort;
        std::string attachDev;
    };
    Source readSource(const PingSource& source);
    bool sameSubnetBehindSwitch(const std::string& attachDev);
    bool gatewayValid(const std::string& gateway);
    bool destinationOnAttachedRouter(const std::string& router, bool hostSource);
    bool firstRouter(std::string attachPort, const std::string& attachDev);
    Verdict routeWalk(const std::string& router, int hop);
    Verdict examineTable(const std::string& router, int hop);

    bool portUp(const std::string& device, std::string_view portId) const {
        return store_.read(device, keys::shutdown(text::mid(portId, 3, 2))) == "up";
    }
    // denies() on the access group bound to `portId` in one direction, and
    // when it denies, that is why the walk stops.
    bool deniesAt(const std::string& portId, bool inbound);

    // Why the walk stops, built only when asked for. stop(): this rule ends
    // the walk. deadEnd(): one way on is closed; the first such one is kept
    // unless a rule later ends the walk.
    // The way goes with the reason: where a reason is set, the trail walked
    // to that point is kept as the way.
    template <class Text>
    void stop(Text&& text) {
        if (why_)
            *why_ = text();
        keepTrail();
    }
    template <class Text>
    void deadEnd(Text&& text) {
        if (why_ && why_->empty()) {
            *why_ = text();
            keepTrail();
        }
    }

    // The trail: the devices from the source to where the walk stands now,
    // kept only when a way is asked for. A loop that tries one way after the
    // other goes back to its own depth before each; a walk that reaches the
    // target or stops leaves the trail as it is.
    void enter(std::string_view device, std::string_view in) {
        if (way_)
            trail_.push_back({std::string(device), std::string(in), {}});
    }
    void leaveBy(std::string_view out) {
        if (way_ && !trail_.empty())
            trail_.back().out = std::string(out);
    }
    std::size_t depth() const { return trail_.size(); }
    void backTo(std::size_t depth) {
        if (!way_)
            return;
        trail_.resize(depth);
        if (!trail_.empty())
            trail_.back().out.clear();
    }
    void keepTrail() {
        if (way_) {
            *way_ = trail_;
            wayKept_ = true;
        }
    }
    // The trail to the target: the devices between the last one reached and
    // the target itself.
    void keepTrailToTarget();
    void stepTo(const std::string& device, const std::string& out);
    std::string whyNoSource(const PingSource& source, const Source& s) const;
    std::string whyNoGateway(const std::string& gateway);
    std::string whyRouterMisses(const std::string& router) const;
    std::string whyNextHopElsewhere(const std::string& router, const std::string& nextHop,
                                    const std::string& owner, const std::string& link) const;
    std::string whyVlansDiffer() const;
    const OwnerLookup& lookup(const std::string& address);
    bool findipOnce(const std::string& router);

    const ConfigStore& store_;
    const std::string destination_;
    PingShared& shared_;
    std::string* const why_;            // null: no reason is wanted
    std::vector<PathStep>* const way_;  // null: no way is wanted
    std::vector<PathStep> trail_;
    bool wayKept_ = false;

    std::string srcId_;
    std::string target_;  // the destination's owner: PCB, SWC, ROAf1
    std::string srcNet_;
    std::string srcMask_;
    std::string destOwner_;
    std::string destDev_;
    DestinationSide side_;  // destNet and destVlan, read by the segment checks

    // Lookups repeated within one walk are answered once.
    std::unordered_map<std::string, OwnerLookup> owners_;
    std::unordered_map<std::string, bool> routerHolds_;
    struct HopResult {
        Verdict verdict;
        std::optional<std::string> lastTrace;  // the trace the hop's sub-walk left, if any
    };
    std::map<std::pair<std::string, int>, HopResult> hops_;
    struct Decision {
        std::string group;  // the stored access group value
        bool denied = false;
        std::string trace;
    };
    std::map<std::pair<std::string, bool>, Decision> decisions_;
    int traces_ = 0;
};

}  // namespace pw::walk
