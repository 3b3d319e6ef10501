#include <set>

#include "lab_runner.hpp"

namespace pw::cli {

namespace {

// The menu items this version carries; the others are refused as not yet available.
// N13 only opens its drop-down, so choosing it does nothing.
const std::set<MenuItem>& availableItems() {
    using enum MenuItem;
    static const std::set<MenuItem> items = {
        FileTitle, ClearView,  LoadLab,   SaveLab,    RestorePrevious, Quit,
        AddTitle,  AddRouter,  AddSwitch, AddHost,    AddAll,          Exercises,
        Commands,  IpOverview, HelpTitle, UsageNotes, Homework,        HandIn};
    return items;
}

// The items whose dialog the directive answers: N3 and N4 a file name.
bool takesFileAnswer(MenuItem item) {
    return item == MenuItem::LoadLab || item == MenuItem::SaveLab;
}

// N15 asks for the student's name.
bool takesNameAnswer(MenuItem item) {
    return item == MenuItem::HandIn;
}

void menu(LabRunner& runner, const ScriptLine& line) {
    if (line.args.empty())
        throw ScriptError("'menu' needs an item name");
    const std::string& name = line.args[0];
    const auto item = menuItemNamed(name);
    if (!item)
        throw ScriptError("there is no menu item '" + name + "'");
    if (!availableItems().contains(*item)) {
        throw ScriptError("menu item " + name + " is not available in this version");
    }
    // The answer is the rest of the line after the item name, so a path may hold blanks.
    const std::string answer =
        line.text.size() > name.size() ? line.text.substr(name.size() + 1) : "";
    if (takesFileAnswer(*item)) {
        if (answer.empty())
            throw ScriptError("menu " + name + " needs a PATH or 'cancel'");
        runner.dialogs().answerFile(answer == "cancel" ? std::nullopt
                                                       : std::optional<std::string>(answer));
    } else if (takesNameAnswer(*item)) {
        if (answer.empty())
            throw ScriptError("menu " + name + " needs a NAME or 'cancel'");
        runner.dialogs().answerInput(answer == "cancel" ? std::nullopt
                                                        : std::optional<std::string>(answer));
    } else if (!answer.empty()) {
        throw ScriptError("menu item " + name + " takes no answer");
    }
    runner.activate("main");
    runner.shell().choose(*item);
    if (runner.shell().closed())
        runner.finish();
}

}  // namespace

void addMenuDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["menu"] = menu;
}

}  // namespace pw::cli
