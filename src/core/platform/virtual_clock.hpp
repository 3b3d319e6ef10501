#pragma once
// Timers on a virtual clock: nothing fires until the clock is advanced, and then
// every due tick fires in time order. Used by the headless runner and the tests.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/timers.hpp"

namespace pw {

class VirtualClock : public TimerFactory {
  public:
    VirtualClock();
    ~VirtualClock() override;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    std::unique_ptr<Timer> create(std::string name, int intervalMs,
                                  std::function<void()> onTick) override;

    std::int64_t now() const { return now_; }
    // Fires every tick due up to and including now() + ms, in time order.
    void advanceBy(std::int64_t ms);
    // The time of the next due tick, if any timer runs.
    std::optional<std::int64_t> nextDue() const;
    // Fires the next due tick only (advancing the clock to it); false when no timer runs.
    bool fireNext();

    class VirtualTimer;

  private:
    friend class VirtualTimer;
    VirtualTimer* earliest() const;

    std::int64_t now_ = 0;
    std::uint64_t nextSerial_ = 0;
    std::vector<VirtualTimer*> timers_;
};

}  // namespace pw
