#pragma once
// The way the canvas shows: of the last walk a console made (a ping, a telnet
// to an address), or of the pair the user asked to see. The core's walk
// decides it (grading::pingWay, the way a failed check ping explains); this
// only keeps it and says when it is no longer true. It stays until the next
// walk replaces it, the user clears it, or the lab no longer takes that way:
// a changed configuration, cable, device or lab, or routes learned anew.

#include <optional>
#include <string>
#include <string_view>

#include "console/ping_report.hpp"
#include "grading/ping_check.hpp"

namespace pw::gui {

struct DrawnWay {
    PingSource source;
    std::string target;  // as typed at the console, or as the user named it
    // A console's walk: the target goes to the walk as typed, as the console
    // gave it, so the drawing answers as the console did.
    bool asTyped = false;
    grading::PingWay way;
};

class WayKeeper {
  public:
    explicit WayKeeper(const ConfigStore& store) : store_(store) {}

    const std::optional<DrawnWay>& way() const { return way_; }

    // A console walked: its way replaces the one shown.
    void consoleWalked(const ConsoleWalk& walk);
    // The way from `source` (PCx, SWx or ROx) to `target` (PCx, SWx or a
    // dotted address). The sentence for the user when either names nothing,
    // the way shown left as it was.
    std::optional<std::string> show(std::string_view source, std::string_view target);
    // Walks again: the way goes when the lab no longer takes it so, or when
    // it ends otherwise. True when it went.
    bool recheck();
    void clear() { way_.reset(); }

  private:
    grading::PingWay walk(const DrawnWay& drawn) const;

    const ConfigStore& store_;
    std::optional<DrawnWay> way_;
};

}  // namespace pw::gui
