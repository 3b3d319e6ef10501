/*
 * Builds each command's context from a single session, so the store, selection and interpreter
 * state share one source, and cuts the slices that rows reply with.
 */
#include "console/command_kit.hpp"

#include "console/console_session.hpp"
#include "text/slice.hpp"

namespace pw {

CommandContext::CommandContext(ConsoleSession& session_, const std::string& device_)
    : session(session_),
      store(session_.store()),
      device(device_),
      selection(session_.selection()),
      interpreterState(session_.interpreterState()) {}

// For "R1(config)#hostname x" the reply is "R1(config)#", which keeps configuration mode.
std::string defaultReply(std::string_view line) {
    const auto hash = text::find(line, "#");
    return hash == text::npos ? std::string() : text::left(line, hash + 1);
}

std::string afterSecondBlank(std::string_view line) {
    return text::after(text::after(line, " "), " ");
}

}  // namespace pw
