#include "lab_runner.hpp"
#include "text/slice.hpp"

namespace pw::cli {

namespace {

void printCanvas(LabRunner& runner) {
    std::vector<std::string> lines;
    const auto& controls = runner.shell().canvas().controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        lines.push_back(std::to_string(i) + " " + c.name + " " + std::to_string(c.left) + "," +
                        std::to_string(c.top) + (c.visible ? " shown" : " hidden"));
    }
    runner.print("canvas", lines);
}

void printStore(LabRunner& runner, const ScriptLine& line) {
    // KEY is the rest of the line after SECTION and one blank, blanks included.
    const std::string rest = text::after(line.text, " ");
    const std::string section = text::before(rest, " ");
    const std::string key = text::after(rest, " ");
    if (section.empty() || !text::contains(rest, " "))
        throw ScriptError("'print store' needs a section and a key");
    const std::string value = runner.shell().store().has(section, key)
                                  ? runner.shell().store().read(section, key)
                                  : "<absent>";
    runner.print("store " + section + " " + key, {value});
}

void printLinks(LabRunner& runner) {
    std::vector<std::string> lines;
    for (const auto& link : runner.shell().links()) {
        lines.push_back(std::to_string(link.from.x) + "," + std::to_string(link.from.y) + " " +
                        std::to_string(link.to.x) + "," + std::to_string(link.to.y));
    }
    runner.print("links", lines);
}

// "shown" or "hidden", then the text split at its line breaks.
std::vector<std::string> windowLines(const TextWindow& window) {
    std::vector<std::string> lines{window.shown ? "shown" : "hidden"};
    std::size_t start = 0;
    while (true) {
        const auto end = window.text.find('\n', start);
        lines.push_back(
            window.text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

void printWindow(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 2, 2);
    const std::string& name = arg(line, 1);
    if (name != "overview")
        throw ScriptError("there is no text window '" + name + "' in this version");
    runner.print("window " + name, windowLines(runner.shell().overview()));
}

void printCaption(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 2, 2);
    const std::string& window = arg(line, 1);
    if (window != "main")
        throw ScriptError("there is no window '" + window + "' with a caption in this version");
    runner.print("caption main", {runner.shell().caption()});
}

void print(LabRunner& runner, const ScriptLine& line) {
    const std::string& what = arg(line, 0);
    if (what == "canvas") {
        expectArgs(line, 1, 1);
        printCanvas(runner);
    } else if (what == "status") {
        expectArgs(line, 1, 1);
        runner.print("status", {runner.shell().statusText()});
    } else if (what == "messages") {
        expectArgs(line, 1, 1);
        runner.print("messages", runner.dialogs().takeMessages());
    } else if (what == "store") {
        printStore(runner, line);
    } else if (what == "caption") {
        printCaption(runner, line);
    } else if (what == "links") {
        expectArgs(line, 1, 1);
        printLinks(runner);
    } else if (what == "window") {
        printWindow(runner, line);
    } else if (what == "console") {
        throw ScriptError("'print " + what + "' is not available in this version");
    } else {
        throw ScriptError("there is nothing called '" + what + "' to print");
    }
}

}  // namespace

void addPrintDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["print"] = print;
}

}  // namespace pw::cli
