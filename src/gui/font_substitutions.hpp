#pragma once
// The program's windows name Windows fonts; this machine maps them to fonts it
// has, and the Chinese of every window to the CJK fonts the program installs.

namespace pw::gui {

// Call once, after the QApplication exists and before any window is created.
void installFontSubstitutions();

}  // namespace pw::gui
