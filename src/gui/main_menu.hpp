#pragma once
// The main window's menu bar, built from the core's menu table; every choice
// goes to the shell.

class QMenuBar;

namespace pw {
class MainShell;
}

namespace pw::gui {

void buildMainMenu(QMenuBar& bar, MainShell& shell);

}  // namespace pw::gui
