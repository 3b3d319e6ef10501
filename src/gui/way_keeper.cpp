#include "way_keeper.hpp"

namespace pw::gui {

grading::PingWay WayKeeper::walk(const DrawnWay& drawn) const {
    // A console pings what was typed: an address, or text no device owns.
    // pingWay would read PCx as that host's address, which the console never
    // does; for an address the two are the same walk.
    const auto address = grading::targetAddress(store_, drawn.target);
    if (!drawn.asTyped || (address && *address == drawn.target))
        return grading::pingWay(store_, drawn.source, drawn.target);
    grading::PingWay way;
    PingShared shared;
    way.reached = pcping(store_, drawn.source, drawn.target, shared, &way.reason, &way.steps);
    return way;
}

void WayKeeper::consoleWalked(const ConsoleWalk& walk) {
    DrawnWay drawn{walk.source, walk.destination, true, {}};
    drawn.way = this->walk(drawn);
    way_ = std::move(drawn);
}

std::optional<std::string> WayKeeper::show(std::string_view source, std::string_view target) {
    const auto from = grading::pingSourceNamed(source);
    if (!from)
        return "\"" + std::string(source) + "\" 不是设备的名字（PCA、SWA、ROA 这样的）";
    if (!grading::targetAddress(store_, target))
        return "\"" + std::string(target) + "\" 既不是 IP 地址，也不是主机或交换机的名字";
    DrawnWay drawn{*from, std::string(target), false, {}};
    drawn.way = walk(drawn);
    way_ = std::move(drawn);
    return std::nullopt;
}

bool WayKeeper::recheck() {
    if (!way_)
        return false;
    const grading::PingWay now = walk(*way_);
    const grading::PingWay& shown = way_->way;
    if (now.steps == shown.steps && now.reached == shown.reached && now.reason == shown.reason)
        return false;
    way_.reset();
    return true;
}

}  // namespace pw::gui
