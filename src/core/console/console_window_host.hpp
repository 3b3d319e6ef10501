#pragma once
// What the consoles ask of the windows around them. The desktop program shows
// real windows; the headless runner keeps track of the active window.

#include <string>

#include "console/console_state.hpp"

namespace pw {

class ConsoleWindowHost {
  public:
    virtual ~ConsoleWindowHost() = default;
    // Brings the window to the front and makes it the active window. A window
    // that already is the active one is not activated again; otherwise the
    // host reports the activation back through ConsoleSession::activated.
    virtual void show(ConsoleKind kind) = 0;
    virtual void hide(ConsoleKind kind) = 0;
    virtual void captionChanged(ConsoleKind /*kind*/, const std::string& /*caption*/) {}
    // The console's text box takes the keyboard focus.
    virtual void focusText(ConsoleKind /*kind*/) {}
};

}  // namespace pw
