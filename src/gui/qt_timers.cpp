#include "qt_timers.hpp"

#include <QTimer>

#include "qt_text.hpp"

namespace pw::gui {

namespace {

class QtTimer : public Timer {
  public:
    QtTimer(const std::string& name, int intervalMs, std::function<void()> onTick)
        : onTick_(std::move(onTick)) {
        timer_.setObjectName(qs(name));
        timer_.setInterval(intervalMs);
        // Periodic: a one-shot timer is one whose handler stops it.
        timer_.setSingleShot(false);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { onTick_(); });
    }

    void start() override {
        // Restarting would postpone the tick; several starts within one interval give one tick.
        if (!timer_.isActive())
            timer_.start();
    }
    void stop() override { timer_.stop(); }
    bool running() const override { return timer_.isActive(); }
    int intervalMs() const override { return timer_.interval(); }

  private:
    QTimer timer_;
    std::function<void()> onTick_;
};

}  // namespace

std::unique_ptr<Timer> QtTimerFactory::create(std::string name, int intervalMs,
                                              std::function<void()> onTick) {
    return std::make_unique<QtTimer>(name, intervalMs, std::move(onTick));
}

}  // namespace pw::gui
