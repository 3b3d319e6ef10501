#pragma once
// The main window's menu bar: item names, captions (blanks included, no
// accelerators) and where each item sits.

#include <optional>
#include <string_view>
#include <vector>

namespace pw {

// The menu items by what they do; the runner and the scripts name them by
// their table names (MenuEntry::name: N1 .. N19, PC1).
enum class MenuItem {
    FileTitle,        // N1
    ClearView,        // N2
    LoadLab,          // N3
    SaveLab,          // N4
    RestorePrevious,  // N5
    Quit,             // N6
    AddTitle,         // N7
    AddRouter,        // N8
    AddSwitch,        // N9
    AddHost,          // PC1
    AddAll,           // N10
    Exercises,        // N11
    Commands,         // N19
    IpOverview,       // N12
    HelpTitle,        // N13
    UsageNotes,       // N17
    Homework,         // N14
    HandIn            // N15
};

struct MenuEntry {
    MenuItem item;
    std::string_view name;  // N1 .. N19, PC1
    std::string_view caption;
    std::optional<MenuItem> parent;  // the title whose drop-down holds it; none for titles
};

// Every entry in menu-bar order: each title is followed by the items it opens.
const std::vector<MenuEntry>& menuEntries();
const MenuEntry& menuEntry(MenuItem item);
std::optional<MenuItem> menuItemNamed(std::string_view name);
// A title that opens a drop-down rather than acting itself.
bool opensDropDown(MenuItem item);

}  // namespace pw
