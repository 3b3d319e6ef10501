#pragma once
// The switch console (TForm7): the router/switch line editor with the switch's
// password recovery on Ctrl+Break, and the SwitchDispatcher on its execution timer.

#include "console/cli_console.hpp"

namespace pw {

class SwitchConsole : public CliConsole {
  public:
    explicit SwitchConsole(ConsoleSession& session);

  protected:
    void breakKey() override;
    void execute() override;
};

}  // namespace pw
