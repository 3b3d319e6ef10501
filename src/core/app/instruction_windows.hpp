#pragma once
// The three instruction windows: the command list, the lab exercises and the
// usage notes. Each shows one fixed text; its menu item only shows it, closing
// only hides it, and neither resets the text.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_window.hpp"

namespace pw {

enum class InstructionWindow { Commands, Exercises, Usage };

struct InstructionWindowLayout {
    InstructionWindow which;
    std::string_view name;      // the runner's window name
    std::string_view formName;  // the window's own name
    std::string_view caption;
};

const std::array<InstructionWindowLayout, 3>& instructionWindowLayouts();
const InstructionWindowLayout& instructionWindowLayout(InstructionWindow which);
std::optional<InstructionWindow> instructionWindowNamed(std::string_view name);

// The exercises name the folder of the exercise labs in these general words:
// it lies beside the program or, installed, in share/pathwick/labs.
inline constexpr std::string_view kLabsFolderWords = "程序的labs文件夹";

// `text` with the general words replaced by `folder`'s path, as the desktop
// shows the exercises; unchanged when `folder` is empty.
std::string namingLabsFolder(std::string text, std::string_view folder);

class InstructionWindows {
  public:
    InstructionWindows();

    TextWindow& window(InstructionWindow which) { return windows_[index(which)]; }
    const TextWindow& window(InstructionWindow which) const { return windows_[index(which)]; }

  private:
    static std::size_t index(InstructionWindow which) { return static_cast<std::size_t>(which); }

    std::array<TextWindow, 3> windows_;
};

}  // namespace pw
