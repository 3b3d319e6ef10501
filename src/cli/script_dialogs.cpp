/*
 * Answers dialogs from answers queued for the next action: each answer serves one dialog and is
 * then reset, so a later dialog finds none.
 */
#include "script_dialogs.hpp"

namespace pw::cli {

bool ScriptDialogs::confirm(const std::string& text) {
    messages_.push_back(text);
    // With no queued answer the question is answered OK; the question's text is recorded like a
    // message.
    const bool ok = confirmAnswer_.value_or(true);
    confirmAnswer_.reset();
    return ok;
}

std::optional<std::string> ScriptDialogs::inputText(const std::string& /*caption*/,
                                                    const std::string& /*prompt*/,
                                                    const std::string& /*initial*/) {
    auto answer = std::move(inputAnswer_);
    inputAnswer_.reset();
    return answer;
}

void ScriptDialogs::clearAnswers() {
    confirmAnswer_.reset();
    fileAnswer_.reset();
    inputAnswer_.reset();
}

std::vector<std::string> ScriptDialogs::takeMessages() {
    std::vector<std::string> taken;
    taken.swap(messages_);
    return taken;
}

std::optional<std::string> ScriptDialogs::takeFileAnswer() {
    auto answer = std::move(fileAnswer_);
    fileAnswer_.reset();
    return answer;
}

}  // namespace pw::cli
