#include "router/ping_command.hpp"

#include "router/ping_report.hpp"
#include "text/slice.hpp"

namespace pw {

std::string pingTargetOf(std::string_view line) {
    return text::contains(line, " ") ? text::after(line, " ") : std::string(line);
}

std::string pingCommand(IntoContext& context, const std::string& line) {
    context.globals.pingTarget = pingTargetOf(line);
    if (context.consoles)
        yesno(*context.consoles, consolePing(*context.consoles));
    return defaultReply(line);
}

}  // namespace pw
