#pragma once
// The router's image download: the three transfers that follow the replies
// "updata IOS" (the copy dialogue), "copying" (xmodem over the console cable)
// and "download…" (tftpdnld in the ROM monitor). Host A is the TFTP server in
// every case. A transfer that passes its checks is a row of "#" marks, one per
// 100 ms tick of the router console's Timer2, then " OK!" and the prompt; only
// the stored image name ("falsh", already set by the interpreter) changes.
// The transfer belongs to the one router console: its marks go there whichever
// router the console shows, and a command typed meanwhile runs normally.

#include <memory>
#include <string>

#include "platform/timers.hpp"

namespace pw {

class RouterConsole;

class ImageDownload {
  public:
    static constexpr int kXmodemTicks = 200;
    static constexpr int kCopyTicks = 210;
    static constexpr int kTftpTicks = 220;
    static constexpr int kTickMs = 100;

    ImageDownload(RouterConsole& console, TimerFactory& timers);
    ~ImageDownload();

    // Runs the checks of the transfer that `reply` announces; starts the marks
    // when they pass, writes the failure line otherwise. Other replies do nothing.
    void start(const std::string& reply);
    bool running() const;

  private:
    void copyDialogue();
    void xmodem();
    void tftp();
    void begin(int ticks);
    void tick();
    bool consoleCabledToHost();

    RouterConsole& console_;
    int ticks_ = 0;  // downloadTicks: the marks still to come
    std::unique_ptr<Timer> timer_;
};

}  // namespace pw
