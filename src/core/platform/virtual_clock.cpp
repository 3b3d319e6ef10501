/*
 * Runs timers on simulated milliseconds. The clock keeps raw pointers to the timers it creates,
 * and each timer takes itself out of that list when destroyed. Ticks fire only from fireNext or
 * advanceBy, which pick the running timer with the earliest due time, and a tie goes to the lowest
 * serial. A clock destroyed first detaches its timers, so their destructors skip the list.
 */
#include "platform/virtual_clock.hpp"

#include <algorithm>

namespace pw {

class VirtualClock::VirtualTimer : public Timer {
  public:
    VirtualTimer(VirtualClock& clock, std::string name, int intervalMs,
                 std::function<void()> onTick)
        : clock_(&clock),
          name_(std::move(name)),
          interval_(intervalMs),
          onTick_(std::move(onTick)) {}
    ~VirtualTimer() override {
        // Null once the clock is destroyed, because its list no longer exists then.
        if (clock_ != nullptr) {
            auto& timers = clock_->timers_;
            timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
        }
    }

    void start() override {
        if (running_)
            return;
        running_ = true;
        // Due one interval from now; the fresh serial places it after timers that are already due
        // at the same time.
        due_ = clock_->now_ + interval_;
        serial_ = clock_->nextSerial_++;
    }
    void stop() override { running_ = false; }
    bool running() const override { return running_; }
    int intervalMs() const override { return interval_; }

    void detach() { clock_ = nullptr; }

    VirtualClock* clock_;
    std::string name_;
    int interval_;
    std::function<void()> onTick_;
    bool running_ = false;
    std::int64_t due_ = 0;
    std::uint64_t serial_ = 0;  // orders ticks that fall due at the same time
};

VirtualClock::VirtualClock() = default;

VirtualClock::~VirtualClock() {
    for (auto* timer : timers_) timer->detach();
}

std::unique_ptr<Timer> VirtualClock::create(std::string name, int intervalMs,
                                            std::function<void()> onTick) {
    auto timer =
        std::make_unique<VirtualTimer>(*this, std::move(name), intervalMs, std::move(onTick));
    timers_.push_back(timer.get());
    return timer;
}

VirtualClock::VirtualTimer* VirtualClock::earliest() const {
    VirtualTimer* best = nullptr;
    for (auto* timer : timers_) {
        if (!timer->running_)
            continue;
        if (best == nullptr || timer->due_ < best->due_ ||
            (timer->due_ == best->due_ && timer->serial_ < best->serial_)) {
            best = timer;
        }
    }
    return best;
}

std::optional<std::int64_t> VirtualClock::nextDue() const {
    const auto* timer = earliest();
    if (timer == nullptr)
        return std::nullopt;
    return timer->due_;
}

bool VirtualClock::fireNext() {
    auto* timer = earliest();
    if (timer == nullptr)
        return false;
    now_ = std::max(now_, timer->due_);
    // Reschedule before the tick so that a handler which stops the timer wins.
    timer->due_ = now_ + std::max(timer->interval_, 1);
    timer->serial_ = nextSerial_++;
    // Copied because the handler may destroy its own timer, and with it onTick_, while it is
    // running.
    auto tick = timer->onTick_;
    tick();
    return true;
}

void VirtualClock::advanceBy(std::int64_t ms) {
    const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
    // Each tick may start, stop or reschedule timers, so the earliest timer is looked up again
    // after every firing. For example, a 100 ms timer started at 0, then advanceBy(250), fires at
    // 100 and 200, and now ends at 250.
    for (auto due = nextDue(); due && *due <= target; due = nextDue()) fireNext();
    now_ = target;
}

}  // namespace pw
