#pragma once
// A Qt key event as the core's consoles take it: the virtual-key code of the
// same physical key and the modifiers held.

#include "platform/text_box.hpp"

class QKeyEvent;

namespace pw::gui {

// The key event the core expects for a Qt key event; press and release differ
// only for the modifier keys themselves (held on their press, released on their release).
KeyEvent toKeyEvent(const QKeyEvent& event, bool press);

}  // namespace pw::gui
