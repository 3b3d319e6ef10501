#pragma once
// Runs every walk a lab offers three times, without the reason, with it, and
// with the reason and the way, and tells the first difference: asking why or
// which way must change no answer and none of the values the walk shares with
// the consoles. A false answer must come with a reason, a true one without,
// and every way starts at the source.

#include <functional>
#include <string>
#include <vector>

#include "packet/path_walk.hpp"
#include "routing/address.hpp"
#include "store/config_store.hpp"

namespace pw::test {

// Every device that may start a ping, by the ids a lab can hold.
inline std::vector<PingSource> allPingSources() {
    std::vector<PingSource> sources;
    for (char c = 'A'; c <= 'H'; ++c) {
        sources.push_back({PingSourceKind::Host, std::string("PC") + c});
        if (c <= 'F') {
            sources.push_back({PingSourceKind::Switch, std::string("SW") + c});
            sources.push_back({PingSourceKind::Router, std::string("RO") + c});
        }
    }
    return sources;
}

// Every address the lab stores, and a few no device owns.
inline std::vector<std::string> allTargets(const ConfigStore& store) {
    std::vector<std::string> targets{"127.0.0.1", "", "10.250.250.250"};
    for (const auto& source : allPingSources()) {
        for (const auto& key : store.keys(source.device)) {
            if (key.size() > 3 && key.compare(key.size() - 3, 3, " ip") == 0)
                targets.push_back(addressOf(store.read(source.device, key)));
            if (key.size() > 3 && key.compare(key.size() - 3, 3, " gw") == 0)
                targets.push_back(store.read(source.device, key));
        }
    }
    return targets;
}

// Empty when every walk agrees; otherwise the first walk that does not. The
// shared values passed in are those of a console that pinged before. `take`,
// when given, picks the (source, target) pairs to walk.
inline std::string walkBothWays(const ConfigStore& store, int* walks = nullptr,
                                const std::function<bool()>& take = {}) {
    const auto targets = allTargets(store);
    for (const auto& source : allPingSources()) {
        if (!store.hasSection(source.device))
            continue;
        for (const auto& target : targets) {
            if (take && !take())
                continue;
            PingShared plain{.srcAddr = "x", .srcVlan = "7", .destVlan = "8", .accessTrace = {}};
            PingShared asked = plain;
            PingShared wayAsked = plain;
            std::string why = "left over";
            std::string wayWhy;
            std::vector<PathStep> way{{"left", "over", ""}};
            const bool a = pcping(store, source, target, plain);
            const bool b = pcping(store, source, target, asked, &why);
            const bool c = pcping(store, source, target, wayAsked, &wayWhy, &way);
            if (walks)
                ++*walks;
            const std::string what = source.device + " -> '" + target + "'";
            if (a != b)
                return what + ": the answer changes when the reason is asked for";
            if (plain.srcAddr != asked.srcAddr || plain.srcVlan != asked.srcVlan ||
                plain.destVlan != asked.destVlan || plain.accessTrace != asked.accessTrace)
                return what + ": the shared values change when the reason is asked for";
            if (!a && why.empty())
                return what + ": no reason for a failed ping";
            if (a && !why.empty())
                return what + ": a reason for a ping that succeeds: " + why;
            if (c != a || wayWhy != why || wayAsked.srcAddr != asked.srcAddr ||
                wayAsked.srcVlan != asked.srcVlan || wayAsked.destVlan != asked.destVlan ||
                wayAsked.accessTrace != asked.accessTrace)
                return what + ": the answer, reason or shared values change when the way is asked";
            if (way.empty() || way.front().device != source.device)
                return what + ": the way does not start at the source";
        }
    }
    return {};
}

}  // namespace pw::test
