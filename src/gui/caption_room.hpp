#pragma once
// A top-level window never narrower than its caption: the title bar shows the
// whole caption beside its buttons, whatever the caption becomes (a console's
// full-line notice, the path of a loaded lab), as far as the screen is wide.

class QWidget;

namespace pw::gui {

// The outer width the caption of `window` needs: its text in the window's
// font, the title bar's icon and buttons, the frame.
int captionWidth(const QWidget& window);

// From now on `window` is kept at least captionWidth() wide, or the screen's
// width where that is less.
void keepCaptionWhole(QWidget& window);

}  // namespace pw::gui
