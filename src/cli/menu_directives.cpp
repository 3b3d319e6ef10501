#include <set>

#include "lab_runner.hpp"

namespace pw::cli {

namespace {

// The menu items this version carries; the others are refused as not yet available.
const std::set<MenuItem>& availableItems() {
    using enum MenuItem;
    static const std::set<MenuItem> items = {N1, N7, N8, N9, PC1, N10};
    return items;
}

void menu(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 2);
    const auto item = menuItemNamed(arg(line, 0));
    if (!item) throw ScriptError("there is no menu item '" + line.args[0] + "'");
    if (!availableItems().contains(*item)) {
        throw ScriptError("menu item " + line.args[0] + " is not available in this version");
    }
    if (line.args.size() > 1) throw ScriptError("menu item " + line.args[0] + " takes no answer");
    runner.activate("main");
    runner.shell().choose(*item);
}

}  // namespace

void addMenuDirectives(std::map<std::string, DirectiveHandler>& table) { table["menu"] = menu; }

}  // namespace pw::cli
