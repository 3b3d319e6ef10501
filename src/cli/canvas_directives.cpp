#include "lab_runner.hpp"
#include "topology/devices.hpp"

namespace pw::cli {

namespace {

// A device image that is on the canvas; pointing at anything else is impossible.
const Control& shownDeviceImage(LabRunner& runner, const std::string& id) {
    if (!isDeviceId(id))
        throw ScriptError("'" + id + "' is not a device image");
    const Canvas& canvas = runner.shell().canvas();
    const Control& image = canvas.at(*canvas.indexOf(id));
    if (!image.visible)
        throw ScriptError("the image " + id + " is hidden");
    return image;
}

void press(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 3, 5);
    const std::string& id = arg(line, 0);
    shownDeviceImage(runner, id);
    const int x = intArg(line, 1);
    const int y = intArg(line, 2);
    MouseButton button = MouseButton::Left;
    if (line.args.size() > 3) {
        if (arg(line, 3) != "right" || line.args.size() != 5) {
            throw ScriptError(
                "a right press is written 'press ID X Y right ok' or '… right cancel'");
        }
        const std::string& answer = arg(line, 4);
        if (answer != "ok" && answer != "cancel")
            throw ScriptError("answer 'ok' or 'cancel', not '" + answer + "'");
        runner.dialogs().answerConfirm(answer == "ok");
        button = MouseButton::Right;
    }
    runner.activate("main");
    runner.shell().gestures().press(id, button, x, y);
}

void move(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 3, 3);
    shownDeviceImage(runner, arg(line, 0));
    // Checked in order, so that a bad X is named before a bad Y.
    const int x = intArg(line, 1);
    const int y = intArg(line, 2);
    runner.activate("main");
    runner.shell().gestures().move(line.args[0], x, y);
}

void release(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 3, 3);
    shownDeviceImage(runner, arg(line, 0));
    // Checked in order, so that a bad X is named before a bad Y.
    const int x = intArg(line, 1);
    const int y = intArg(line, 2);
    runner.activate("main");
    runner.shell().gestures().release(line.args[0], x, y);
}

// A left click on a port image or a host image.
void click(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const std::string& id = arg(line, 0);
    const Canvas& canvas = runner.shell().canvas();
    const auto index = canvas.indexOf(id);
    const bool clickable =
        index &&
        (canvas.at(*index).kind == ControlKind::PortImage ||
         (canvas.at(*index).kind == ControlKind::DeviceImage && kindOf(id) == DeviceKind::Host));
    if (!clickable)
        throw ScriptError("'" + id + "' is not a port image or a host image");
    if (!canvas.at(*index).visible)
        throw ScriptError("the image " + id + " is hidden");
    if (!canvas.at(*index).enabled)
        throw ScriptError("the image " + id + " does not react to clicks");
    runner.activate("main");
    runner.shell().clickImage(id);
}

void drag(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 3, 3);
    const std::string& id = arg(line, 0);
    const Control& image = shownDeviceImage(runner, id);
    const int dx = intArg(line, 1);
    const int dy = intArg(line, 2);
    const int cx = image.width / 2;
    const int cy = image.height / 2;
    runner.activate("main");
    auto& gestures = runner.shell().gestures();
    gestures.press(id, MouseButton::Left, cx, cy);
    gestures.move(id, cx + dx, cy + dy);
    gestures.release(id, cx + dx, cy + dy);
}

// What a double-click delivers: press, release, click, double-click, release,
// all at the image centre. The double-click opens the device's console.
void dblclick(LabRunner& runner, const ScriptLine& line) {
    expectArgs(line, 1, 1);
    const std::string& id = arg(line, 0);
    const Control& image = shownDeviceImage(runner, id);
    const int x = image.width / 2;
    const int y = image.height / 2;
    // Pointing at the canvas makes the main window active, so the console is activated afresh.
    runner.activate("main");
    MainShell& shell = runner.shell();
    shell.gestures().press(id, MouseButton::Left, x, y);
    shell.gestures().release(id, x, y);
    // Only a host image answers a click (it is its own port); router and switch
    // images have no click of their own.
    if (kindOf(id) == DeviceKind::Host)
        shell.clickImage(id);
    shell.doubleClickDevice(id);
    shell.gestures().release(id, x, y);
}

}  // namespace

void addCanvasDirectives(std::map<std::string, DirectiveHandler>& table) {
    table["press"] = press;
    table["move"] = move;
    table["release"] = release;
    table["drag"] = drag;
    table["click"] = click;
    table["dblclick"] = dblclick;
}

}  // namespace pw::cli
