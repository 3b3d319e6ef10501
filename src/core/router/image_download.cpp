/*
 * Runs the router's three image transfers. start picks one from the interpreter's reply. Each
 * transfer checks the console cable, the stored image name or host A's address against the ROM
 * monitor values, and either writes a refusal or calls begin. begin sets ticks_ and starts the
 * timer made in the constructor. Each tick writes one "#"; when the count reaches zero, tick stops
 * the timer and writes " OK!" and the current hostname's prompt.
 */
#include "router/image_download.hpp"

#include "console/console_session.hpp"
#include "console/ping_report.hpp"
#include "router/router_console.hpp"
#include "routing/address.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"

namespace pw {

namespace {

constexpr std::string_view kRommon = "rommon>";
// Host A is the TFTP server of every transfer.
constexpr std::string_view kServer = "PCA";

// The server's stored address and mask.
std::string serverValue(ConfigStore& store, std::string_view fallback) {
    return store.read(kServer, keys::address(kServer), fallback);
}

}  // namespace

ImageDownload::ImageDownload(RouterConsole& console, TimerFactory& timers) : console_(console) {
    timer_ = timers.create("router.Timer2", kTickMs, [this] { tick(); });
}

ImageDownload::~ImageDownload() = default;

bool ImageDownload::running() const {
    return timer_->running();
}

// Only the tftp reply is matched by prefix: any reply whose first 8 characters are "download"
// starts it.
void ImageDownload::start(const std::string& reply) {
    if (reply == "updata IOS")
        copyDialogue();
    else if (reply == "copying")
        xmodem();
    else if (text::left(reply, 8) == "download")
        tftp();
}

bool ImageDownload::consoleCabledToHost() {
    const std::string& router = console_.currentDevice();
    return text::startsWith(console_.store().read(router, keys::cable(router + "console")), "PC");
}

void ImageDownload::copyDialogue() {
    const std::string server = text::before(serverValue(console_.store(), "11 1"), " ");
    console_.session().interpreterState().pingTarget = server;
    if (console_.routerGlobals().tftpServer == server && consolePing(console_.session())) {
        begin(kCopyTicks);
        return;
    }
    // On the reply's line, and no prompt: F2, F3 or Ctrl+Z give one back.
    console_.textBox().write(" connetcd error!");
}

void ImageDownload::xmodem() {
    TextBox& box = console_.textBox();
    if (console_.store().read(console_.currentDevice(), keys::kFlashImage).empty()) {
        box.addLine("flash:name ?");
        box.addLine(kRommon);
        return;
    }
    if (consoleCabledToHost()) {
        begin(kXmodemTicks);
        return;
    }
    box.addLine("err: the console of router connected not to PC");
    box.addLine("");
    box.write(kRommon);
}

void ImageDownload::tftp() {
    TextBox& box = console_.textBox();
    ConfigStore& store = console_.store();
    const std::string& router = console_.currentDevice();
    const RouterGlobals& rom = console_.routerGlobals();
    auto refuse = [&box](std::string_view why) {
        box.addLine(why);
        box.addLine("");
        box.write(kRommon);
    };
    const std::string server = serverValue(store, "1");
    if (server != rom.tftpServer + " " + rom.romSubnetMask ||
        netid(server) != netid(store.read(router, keys::address(router + "f0")))) {
        refuse("ip address error!");
        return;
    }
    if (!consoleCabledToHost() || store.read(kServer, keys::cable(kServer)).empty()) {
        refuse("please connected console to PC !");
        return;
    }
    begin(kTftpTicks);
    // The marks follow the prompt on its line.
    box.write(kRommon);
}

void ImageDownload::begin(int ticks) {
    ticks_ = ticks;
    console_.textBox().addLine("");
    timer_->start();
}

void ImageDownload::tick() {
    TextBox& box = console_.textBox();
    // Zero is tested before the decrement, so kTftpTicks of 220 writes 220 marks and the 221st
    // tick writes " OK!".
    if (ticks_ == 0) {
        timer_->stop();
        box.addLine(" OK!");
        box.addLine("");
        box.write(console_.session().selection().currentHostname + console_.promptChar());
        return;
    }
    --ticks_;
    box.write("#");
}

}  // namespace pw
