#pragma once
// Message boxes and dialogs of the main window. The desktop program shows real
// dialogs; the headless runner answers them from the script.

#include <optional>
#include <string>

namespace pw {

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A plain message box with an OK button.
    virtual void message(const std::string& text) = 0;
    // A message box that says something failed, with the warning icon.
    virtual void warning(const std::string& text) { message(text); }
    // A warning with OK and Cancel; true when the user chose OK.
    virtual bool confirm(const std::string& text) = 0;
    // Open-file and save-file dialogs without a filter; nullopt when cancelled.
    virtual std::optional<std::string> openFileName() = 0;
    virtual std::optional<std::string> saveFileName() = 0;
    // A one-line input dialog; nullopt when cancelled.
    virtual std::optional<std::string> inputText(const std::string& caption,
                                                 const std::string& prompt,
                                                 const std::string& initial) = 0;
};

}  // namespace pw
