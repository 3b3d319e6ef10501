#pragma once
// The state the three consoles share: the history anchor, the word counter of
// the router and switch editors, the devices shown and which console was
// activated last. There is one of each for the whole program.

#include <string>
#include <string_view>

namespace pw {

enum class ConsoleKind { Router, Switch, Host };

// The runner's and the caption's name of a console window.
std::string_view windowName(ConsoleKind kind);

struct ConsoleGlobals {
    int lineCount =
        0;  // counted lines when the last command was executed; recall counts back from it
    int historyBack = 0;          // how far the router/switch recall stands above lineCount
    int kn = 0;                   // length of the word being typed (router and switch)
    std::string currentHostname;  // the prompt's hostname; "rommon" in the ROM monitor
    std::string lastWord;         // scratch: the last word of the line, or the help search text
    std::string currentRouter;
    std::string currentSwitch;
    std::string currentHost;
    bool routerConsoleActive = false;  // the router console was activated last
    bool switchConsoleActive = false;  // the switch console was activated last
    std::string rootPrompt;            // the host's root prompt, offered by the host recall
    // Interpreter state shared by every router and switch.
    std::string currentPort;  // f0, f1, s0, s1 of the last interface, or console / vty
    std::string pingTarget;
};

}  // namespace pw
