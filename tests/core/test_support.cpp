/*
 * Implements the shared test helpers: a unique temporary folder removed with all it holds,
 * whole-file binary read and write, a started shell over that folder with a virtual clock and
 * recording dialogs, and typeLine, which replays a line's key strokes and Enter into a console and
 * then advances the clock.
 */
#include "test_support.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "console/key_strokes.hpp"

namespace pw::test {

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pathwick-test.XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the buffer must be writable and the folder's name
    // is read back from pattern.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Owner rights are restored first so that a test that locked the folder doesn't stop
    // remove_all; errors go to ec, so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

ShellFixture::ShellFixture() {
    shell = std::make_unique<MainShell>(Platform{files, clock, dialogs}, folder.path());
    shell->start();
}

void typeLine(ConsoleWindow& console, VirtualClock& clock, const std::string& text,
              std::int64_t executeMs) {
    const auto strokes = strokesForText(text);
    const auto enter = strokesForKeyName("Enter");
    ASSERT_TRUE(strokes && enter);
    for (const auto* keys : {&*strokes, &*enter}) {
        for (const auto& s : *keys) {
            if (s.press) {
                // Only a press the console accepts reaches the text box.
                if (console.pressKey(s.event))
                    console.memoryTextBox().applyKeyPress(s.event);
            } else {
                console.releaseKey(s.event);
            }
        }
    }
    clock.advanceBy(executeMs);
}

}  // namespace pw::test
