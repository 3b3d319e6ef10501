#pragma once
// Where the desktop program keeps sim.ini, simb.ini and sim.txt. Run from a
// folder it may write into (its build tree, an unpacked folder, with the
// exercise labs beside it) it keeps them beside itself, as it always has;
// installed (bin/ beside share/pathwick/), it keeps them in the user's data
// folder instead, even for root, who could write into bin/.

#include <optional>
#include <string>

namespace pw {

// $XDG_DATA_HOME/pathwick, or ~/.local/share/pathwick when XDG_DATA_HOME is
// unset or not absolute; empty when neither variable gives a folder. Ends in '/'.
std::string userDataFolder(const char* xdgDataHome, const char* home);

// Where the program itself and its exercise labs lie.
struct ProgramLayout {
    std::string executableFolder;  // ends in '/'
    std::string exerciseLabs;      // ends in '/'; empty when there are none
    bool installed = false;        // the labs lie in ../share/pathwick/labs
};
ProgramLayout programLayout(const std::string& executableFolder);

// The folder the program works in, ending in '/': `chosen` (--dir) when given,
// else the executable's folder when the program is not installed and may write
// there, else the user's data folder, created if missing. nullopt with *error
// set when that folder cannot be used.
std::optional<std::string> programFolder(const std::optional<std::string>& chosen,
                                         const ProgramLayout& layout, std::string* error);

}  // namespace pw
