// A lab file from anywhere: the check that decides whether the bytes are a
// lab, the load into the store and onto the canvas, the cables drawn, and a
// save whose file must load again.

#include <string>

#include "fuzz_support.hpp"
#include "store/lab_file.hpp"

namespace {

constexpr const char* kInput = "/labs/input";
constexpr const char* kSaved = "/labs/saved";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pw;
    // One runner for the whole run: loading a lab replaces the store and the
    // canvas, which is what is under test, and starting a runner per input
    // would cost a hundred times the load.
    static fuzz::FuzzLab lab;
    // What the input before said goes first: most inputs are no lab, and the
    // messages saying so would otherwise pile up over the whole run.
    lab.clearOutput();
    const std::string content(fuzz::asText(data, size));
    lab.files().remove(kSaved);
    lab.files().replaceAtomically(kInput, content);
    lab.run(std::string("menu N3 ") + kInput);
    // A file that is not a lab leaves the last lab loaded; saving that again
    // would only repeat an earlier input.
    if (notALabReason(content))
        return 0;
    lab.run("print canvas");
    lab.run("print links");
    lab.run(std::string("menu N4 ") + kSaved);
    std::string error;
    if (const auto saved = lab.files().readAll(kSaved, &error))
        fuzz::require(!notALabReason(*saved).has_value());
    return 0;
}
