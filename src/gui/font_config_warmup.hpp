#pragma once

#include <thread>

namespace pw::gui {

// Reading the font configuration (dozens of XML files and the font caches)
// is the longest single step before the first text can be measured. It does
// not need the display, so it runs on a thread of its own while Qt connects
// to the X server; the first font Qt looks up then finds it ready.
class FontConfigWarmup {
  public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    FontConfigWarmup(const FontConfigWarmup&) = delete;
    FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

    // Waits until the configuration is read. Call it before anything draws or
    // measures text; the destructor waits too.
    void finish();

  private:
    std::thread thread_;
};

}  // namespace pw::gui
