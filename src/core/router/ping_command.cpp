/*
 * Sets the consoles' ping target from the line; when a session is present, it walks the path and
 * writes the report before returning the repeated prompt.
 */
#include "router/ping_command.hpp"

#include "console/ping_report.hpp"
#include "text/slice.hpp"

namespace pw {

std::string pingTargetOf(std::string_view line) {
    return text::contains(line, " ") ? text::after(line, " ") : std::string(line);
}

std::string pingCommand(IntoContext& context, const std::string& line) {
    context.globals.pingTarget = pingTargetOf(line);
    if (context.session)
        yesno(*context.session, consolePing(*context.session));
    return defaultReply(line);
}

}  // namespace pw
