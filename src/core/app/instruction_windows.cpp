/*
 * Keeps one fixed table of the three instruction windows, with each window's runner name, form
 * name and caption, and looks rows up by enum value or by runner name. The InstructionWindows
 * constructor walks that table to fill each window's name, caption and fixed text.
 * namingLabsFolder swaps the general labs-folder words in a text for a concrete folder path.
 */
#include "app/instruction_windows.hpp"

#include "templates/instruction_texts.hpp"

namespace pw {

const std::array<InstructionWindowLayout, 3>& instructionWindowLayouts() {
    static const std::array<InstructionWindowLayout, 3> specs = {{
        {InstructionWindow::Commands, "commands", "Form21", "Form21"},
        {InstructionWindow::Exercises, "exercises", "Form22", "Form22"},
        {InstructionWindow::Usage, "usage", "Form99", "Help"},
    }};
    return specs;
}

const InstructionWindowLayout& instructionWindowLayout(InstructionWindow which) {
    // Indexing by the enum's integer relies on row i having which == i (Commands 0, Exercises 1,
    // Usage 2); reordering the table rows would return the wrong layout.
    return instructionWindowLayouts()[static_cast<std::size_t>(which)];
}

std::optional<InstructionWindow> instructionWindowNamed(std::string_view name) {
    for (const auto& layout : instructionWindowLayouts()) {
        if (layout.name == name)
            return layout.which;
    }
    return std::nullopt;
}

std::string namingLabsFolder(std::string text, std::string_view folder) {
    // One trailing slash is trimmed, so "labs/" becomes "labs", but a lone "/" is kept because the
    // size must exceed 1.
    if (folder.size() > 1 && folder.back() == '/')
        folder.remove_suffix(1);
    const auto at = text.find(kLabsFolderWords);
    if (folder.empty() || at == std::string::npos)
        return text;
    // Only the first occurrence of the words is replaced, by the folder label, the path and a
    // trailing space.
    return text.replace(at, kLabsFolderWords.size(), "文件夹 " + std::string(folder) + " ");
}

InstructionWindows::InstructionWindows() {
    // The texts are in enum order, so texts[index(which)] pairs each layout with its own text
    // whatever the table order.
    const std::string_view texts[] = {templates::commandListText(), templates::exercisesText(),
                                      templates::usageText()};
    for (const auto& layout : instructionWindowLayouts()) {
        TextWindow& w = window(layout.which);
        w.name = std::string(layout.name);
        w.caption = std::string(layout.caption);
        w.text = std::string(texts[index(layout.which)]);
    }
}

}  // namespace pw
