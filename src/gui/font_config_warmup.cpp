#include "font_config_warmup.hpp"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace pw::gui {

FontConfigWarmup::FontConfigWarmup() {
    try {
        // Fontconfig builds its configuration once and publishes it
        // atomically: a lookup that comes first builds its own, never a half one.
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it needs it.
    }
}

FontConfigWarmup::~FontConfigWarmup() {
    finish();
}

void FontConfigWarmup::finish() {
    if (thread_.joinable())
        thread_.join();
}

}  // namespace pw::gui
