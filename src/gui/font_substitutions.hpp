#pragma once
// The program's windows name Windows fonts; this machine maps them to fonts it has.

namespace pw::gui {

// Call once, after the QApplication exists and before any window is created.
void installFontSubstitutions();

}  // namespace pw::gui
