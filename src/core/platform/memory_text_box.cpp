#include "platform/memory_text_box.hpp"

namespace pw {

void MemoryTextBox::applyKeyPress(const KeyEvent& event) {
    if (event.key == vk::kEnter) {
        text_ += '\n';
    } else if (event.key == vk::kBackspace) {
        if (text_.empty())
            return;
        // One character, however many bytes of UTF-8 it takes.
        std::size_t cut = text_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
        text_.erase(cut);
    } else if (!event.text.empty() && (event.modifiers & (kCtrl | kAlt)) == 0) {
        text_ += event.text;
    }
}

}  // namespace pw
