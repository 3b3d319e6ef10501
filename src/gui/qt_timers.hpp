#pragma once
// Message-loop timers for the core, on QTimer.

#include "platform/timers.hpp"

namespace pw::gui {

class QtTimerFactory : public TimerFactory {
  public:
    std::unique_ptr<Timer> create(std::string name, int intervalMs,
                                  std::function<void()> onTick) override;
};

}  // namespace pw::gui
