#pragma once
// Message-loop timers. A timer ticks every interval while it runs; a one-shot
// timer is one whose handler stops it. Starting a running timer changes nothing,
// so several start requests within one interval give one tick.

#include <functional>
#include <memory>
#include <string>

namespace pw {

class Timer {
  public:
    virtual ~Timer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
    virtual int intervalMs() const = 0;
};

class TimerFactory {
  public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<Timer> create(std::string name, int intervalMs,
                                          std::function<void()> onTick) = 0;
};

}  // namespace pw
