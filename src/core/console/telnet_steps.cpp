#include "console/telnet_steps.hpp"

namespace pw {

TelnetStep telnetSteps(ConsoleSession& /*session*/, const std::string& /*line*/) {
    return TelnetStep::None;
}

}  // namespace pw
