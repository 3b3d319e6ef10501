#pragma once
// The desktop's own style, drawn as the desktop's, with one saving for the
// start: the menu bar's overflow arrow is read only once it is first drawn.

class QStyle;

namespace pw::gui {

// The application style to install right after QApplication is made: the
// style Qt would choose, whose menu-bar and tool-bar overflow arrows are
// loaded when first drawn. Loading them asks every image plugin Qt has
// whether it reads the picture, and a menu bar makes its overflow button at
// once, though the button shows only in a window too narrow for the menus.
QStyle* makeProgramStyle();

}  // namespace pw::gui
