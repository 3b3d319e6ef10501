#pragma once
// The main window's menu bar: item names, captions (blanks included, no
// accelerators) and where each item sits.

#include <optional>
#include <string_view>
#include <vector>

namespace pw {

enum class MenuItem {
    N1,
    N2,
    N3,
    N4,
    N5,
    N6,
    N7,
    N8,
    N9,
    PC1,
    N10,
    N11,
    N19,
    N12,
    N13,
    N17,
    N14,
    N15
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
