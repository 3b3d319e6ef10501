#include "qt_key_event.hpp"

#include <QKeyEvent>

#include "console/key_strokes.hpp"
#include "qt_text.hpp"

namespace pw::gui {

namespace {

// The X11 keysym of the Break key, which Ctrl+Break delivers with key() 0.
constexpr quint32 kX11BreakKeysym = 0xFF6B;

unsigned modifiersOf(Qt::KeyboardModifiers m) {
    unsigned held = kNoModifier;
    if (m & Qt::ShiftModifier)
        held |= kShift;
    if (m & Qt::ControlModifier)
        held |= kCtrl;
    if (m & Qt::AltModifier)
        held |= kAlt;
    return held;
}

int virtualKeyOf(const QKeyEvent& e, unsigned held) {
    const int key = e.key();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vk::kEnter;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vk::kTab;
        case Qt::Key_Backspace:
            return vk::kBackspace;
        case Qt::Key_Shift:
            return vk::kShift;
        case Qt::Key_Control:
            return vk::kCtrl;
        case Qt::Key_Alt:
            return vk::kAlt;
        case Qt::Key_Space:
            return vk::kSpace;
        case Qt::Key_Left:
            return vk::kLeft;
        case Qt::Key_Up:
            return vk::kUp;
        case Qt::Key_Right:
            return vk::kRight;
        case Qt::Key_Down:
            return vk::kDown;
        case Qt::Key_Delete:
            return vk::kDelete;
        case Qt::Key_Cancel:
            return vk::kCancel;
        // Depending on the release order Ctrl+Break may arrive as Pause with Ctrl.
        case Qt::Key_Pause:
            return (held & kCtrl) ? vk::kCancel : vk::kPause;
        default:
            break;
    }
    if (key == 0 && e.nativeVirtualKey() == kX11BreakKeysym)
        return vk::kCancel;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    if (key >= 0x21 && key <= 0x7E) {
        // Letters and digits are their own codes; a symbol is the key that types it.
        if (const auto physical = physicalKeyOf(static_cast<char>(key)))
            return physical->key;
    }
    return 0;
}

}  // namespace

KeyEvent toKeyEvent(const QKeyEvent& e, bool press) {
    unsigned held = modifiersOf(e.modifiers());
    const int key = virtualKeyOf(e, held);
    // A modifier key counts as held on its own press and as released on its release.
    unsigned own = kNoModifier;
    if (key == vk::kShift)
        own = kShift;
    if (key == vk::kCtrl)
        own = kCtrl;
    if (key == vk::kAlt)
        own = kAlt;
    held = press ? (held | own) : (held & ~own);
    KeyEvent event{key, held};
    if (press && !e.text().isEmpty() && e.text().at(0).isPrint())
        event.text = utf8(e.text());
    return event;
}

}  // namespace pw::gui
