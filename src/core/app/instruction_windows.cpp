#include "app/instruction_windows.hpp"

#include "templates/instruction_texts.hpp"

namespace pw {

const std::array<InstructionWindowSpec, 3>& instructionWindowSpecs() {
    static const std::array<InstructionWindowSpec, 3> specs = {{
        {InstructionWindow::Commands, "commands", "Form21", "Form21"},
        {InstructionWindow::Exercises, "exercises", "Form22", "Form22"},
        {InstructionWindow::Usage, "usage", "Form99", "Help"},
    }};
    return specs;
}

const InstructionWindowSpec& instructionWindowSpec(InstructionWindow which) {
    return instructionWindowSpecs()[static_cast<std::size_t>(which)];
}

std::optional<InstructionWindow> instructionWindowNamed(std::string_view name) {
    for (const auto& spec : instructionWindowSpecs()) {
        if (spec.name == name)
            return spec.which;
    }
    return std::nullopt;
}

InstructionWindows::InstructionWindows() {
    const std::string_view texts[] = {templates::commandListText(), templates::exercisesText(),
                                      templates::usageText()};
    for (const auto& spec : instructionWindowSpecs()) {
        TextWindow& w = window(spec.which);
        w.name = std::string(spec.name);
        w.caption = std::string(spec.caption);
        w.text = std::string(texts[index(spec.which)]);
    }
}

}  // namespace pw
