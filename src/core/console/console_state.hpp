#pragma once
// The state the three consoles share, in three parts by meaning: the line
// editors' state, which device each console shows, and the values the
// interpreters keep across every device. The session holds one of each for the
// whole program; readers take the part they read, by const reference where
// they only read it.

#include <string>
#include <string_view>

namespace pw {

enum class ConsoleKind { Router, Switch, Host };

// The runner's and the caption's name of a console window.
std::string_view windowName(ConsoleKind kind);

// The router and switch line editors' state (the host editor keeps its own counters).
struct EditorState {
    int lineCount =
        0;  // counted lines when the last command was executed; recall counts back from it
    int historyBack = 0;     // how far the router/switch recall stands above lineCount
    int kn = 0;              // length of the word being typed (router and switch)
    std::string lastWord;    // scratch: the last word of the line, or the help search text
    std::string rootPrompt;  // the host's root prompt, offered by the host recall
};

// Which device each console shows, which console was activated last (it
// chooses the source of a ping and the keyword family), and the prompt's hostname.
struct ConsoleSelection {
    std::string currentHostname;  // the prompt's hostname; "rommon" in the ROM monitor
    std::string currentRouter;
    std::string currentSwitch;
    std::string currentHost;
    bool routerConsoleActive = false;  // the router console was activated last
    bool switchConsoleActive = false;  // the switch console was activated last
};

// Values the interpreters keep across every device, so switching to another
// device's console keeps them.
struct InterpreterState {
    std::string currentPort;  // f0, f1, s0, s1 of the last interface, or console / vty
    std::string pingTarget;
    std::string telnetTarget = "1";
};

}  // namespace pw
