#pragma once
// The host console (TForm13): its own key table with its own word counter and
// recall position, no "?" help, and a 10 ms execution timer.

#include <memory>
#include <string_view>
#include <vector>

#include "console/console_window.hpp"
#include "console/key_table.hpp"
#include "platform/timers.hpp"

namespace pw {

class HostConsole : public ConsoleWindow {
  public:
    explicit HostConsole(ConsoleSession& session);
    ~HostConsole() override;

    void keyRelease(const KeyEvent& event) override;
    void activated() override;
    bool keyTimersRunning() const override;
    const std::string& currentDevice() const override;

    int kn() const { return kn_; }
    int historyPosition() const { return h_; }

    using KeyRow = KeyRule<HostConsole>;
    static const std::vector<KeyRow>& keyRows();
    static std::size_t rowFor(const KeyEvent& event);

  private:
    void onEnter(const KeyEvent&);
    void onTab(const KeyEvent&);
    void onF2(const KeyEvent&);
    void onF3(const KeyEvent&);
    void onBackspace(const KeyEvent&);
    void onOlder(const KeyEvent&);
    void onNewer(const KeyEvent&);
    void onSpace(const KeyEvent&);
    void onShift(const KeyEvent&);
    void onOther(const KeyEvent&);

    void recall(bool older);
    void execute();

    int kn_ = 0;             // the host's own word counter
    int h_ = 0;              // the host's recall position; never reset by Enter
    bool quietKey_ = false;  // a Tab without "#" changes nothing, not even the caption
    std::unique_ptr<Timer> executionTimer_;  // 10 ms after Enter
};

// The host login banner shown the first time a host's console opens.
std::string hostLoginBanner(std::string_view hostId);

}  // namespace pw
