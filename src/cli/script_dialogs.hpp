#pragma once
// The runner's stand-in for the main window's dialogs: message boxes are
// answered OK and recorded; questions and file dialogs take the answer that the
// current script line gave.

#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.hpp"

namespace pw::cli {

class ScriptDialogs : public Dialogs {
  public:
    void message(const std::string& text) override { messages_.push_back(text); }
    bool confirm(const std::string& text) override;
    std::optional<std::string> openFileName() override { return takeFileAnswer(); }
    std::optional<std::string> saveFileName() override { return takeFileAnswer(); }
    std::optional<std::string> inputText(const std::string& caption, const std::string& prompt,
                                         const std::string& initial) override;

    // Answers for the dialogs the next action opens; an unanswered question is answered OK.
    void answerConfirm(bool ok) { confirmAnswer_ = ok; }
    void answerFile(std::optional<std::string> path) { fileAnswer_ = std::move(path); }
    void answerInput(std::optional<std::string> text) { inputAnswer_ = std::move(text); }
    void clearAnswers();

    // The messages shown since the last call.
    std::vector<std::string> takeMessages();

  private:
    std::optional<std::string> takeFileAnswer();

    std::vector<std::string> messages_;
    std::optional<bool> confirmAnswer_;
    std::optional<std::string> fileAnswer_;
    std::optional<std::string> inputAnswer_;
};

}  // namespace pw::cli
