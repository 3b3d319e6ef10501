/*
 * Implements the main window's core behaviour and reports changes to an optional ShellView,
 * calling it only when one is set. The constructor only normalises the program folder. start()
 * must run before most other calls, because it creates the store, gestures, consoles, classroom
 * and timers that they dereference. Menu choices are dispatched through choose. Three timers drive
 * background work: the routing timer advances a status clock and recomputes routes, the redraw
 * timer draws links once after each canvasRedraw, and the title timer hides the title label once.
 */
#include "app/main_shell.hpp"

#include "routing/route_engine.hpp"
#include "topology/cable_gestures.hpp"
#include "topology/canvas_layout.hpp"
#include "topology/devices.hpp"
#include "topology/ip_overview.hpp"

namespace pw {

std::string welcomeCaption() {
    return std::string(69, ' ') + "欢迎使用" + std::string(kProgramTitle) + std::string(4, ' ');
}

MainShell::MainShell(Platform platform, std::string programFolder) : platform_(platform) {
    state_.programFolder = std::move(programFolder);
    // The slash lets programFile simply concatenate; an empty folder stays empty, so file names
    // then resolve against the working directory.
    if (!state_.programFolder.empty() && state_.programFolder.back() != '/')
        state_.programFolder += '/';
    overview_.name = "overview";
    overview_.caption = std::string(kOverviewCaption);
}

MainShell::~MainShell() = default;

std::string MainShell::programFile(std::string_view name) const {
    return state_.programFolder + std::string(name);
}

TopologyContext MainShell::topologyContext() {
    // The context holds references into the store, so it can only be built once start has created
    // store_.
    return TopologyContext{canvas_, *store_, platform_.dialogs, state_.gesture,
                           [this] { canvasRedraw(); }};
}

void MainShell::start() {
    statusText_ = std::string(kStartupBanner);

    // A store left behind by a run that did not end through the menu exit is
    // discarded: every run starts with an empty lab.
    const std::string storePath = programFile(kStoreFileName);
    // The old file is removed before the ConfigStore is built over the same path.
    platform_.files.remove(storePath);
    // So are the temporary files of writes a killed run left half done.
    platform_.files.removeLeftoverTemporaries(storePath);
    // Only temporaries are cleared for the backup; simb.ini itself is kept, since restoreLab reads
    // it.
    platform_.files.removeLeftoverTemporaries(programFile(kBackupFileName));
    store_ = std::make_unique<ConfigStore>(platform_.files, storePath);
    store_->setWriteErrorHandler(
        [this](const std::string& reason) { reportStoreWriteError(reason); });
    store_->setRefusalHandler(
        [this](const std::string& sentence) { platform_.dialogs.message(sentence); });
    // Built after store_, because topologyContext dereferences it.
    gestures_ = std::make_unique<DeviceGestures>(topologyContext());
    consoles_ = std::make_unique<Consoles>(
        ConsoleServices{*store_, platform_.timers, [this] { canvasRedraw(); }});
    // After every console command the overview is refreshed first, then the view is told.
    consoles_->setCommandObserver([this] {
        refreshOverviewIfShown();
        if (view_)
            view_->commandExecuted();
    });
    walks_ = std::make_unique<WalkObservation>(*consoles_, [this](const ConsoleWalk& walk) {
        if (view_)
            view_->consoleWalked(walk);
    });
    consoles_->setCaptionSink([this](std::string caption) { setCaption(std::move(caption)); });
    classroom_ = std::make_unique<Classroom>(ClassroomServices{
        platform_.files, platform_.dialogs, platform_.timers, state_.programFolder, storePath,
        state_.labName, [this](std::string caption) { setCaption(std::move(caption)); },
        [this](const TextWindow& window) {
            if (view_)
                view_->textWindowChanged(window);
        },
        [this] { savep(*store_, canvas_); }});

    // Stops itself before drawing, so each start yields one drawLinks call 50 ms later.
    redrawTimer_ = platform_.timers.create("main.Timer1", 50, [this] {
        redrawTimer_->stop();
        drawLinks();
    });
    // The 2000 ms period matches the two seconds onRoutingTick adds to the clock.
    routingTimer_ = platform_.timers.create("main.Timer2", 2000, [this] { onRoutingTick(); });
    titleTimer_ = platform_.timers.create("main.Timer3", 100000, [this] { onTitleTick(); });
    // Hands the consoles stop and start actions for the routing timer, so a running host ping can
    // pause route recomputation.
    consoles_->setRoutingTimer([this] { routingTimer_->stop(); },
                               [this] { routingTimer_->start(); });
    routingTimer_->start();
    titleTimer_->start();

    // Assigned directly rather than through setCaption, so no captionChanged is sent here.
    caption_ = welcomeCaption();
    formShow();
}

void MainShell::formShow() {
    Transcripts& transcripts = consoles_->transcripts();
    // Routers start at "router>", switches at "switch>" and hosts with an empty transcript.
    for (auto id : kRouterIds) transcripts[std::string(id)] = "router>";
    for (auto id : kSwitchIds) transcripts[std::string(id)] = "switch>";
    for (auto id : kHostIds) transcripts[std::string(id)] = "";
}

void MainShell::choose(MenuItem item) {
    switch (item) {
        // Choosing either of these titles only hides the title label.
        case MenuItem::FileTitle:
        case MenuItem::AddTitle:
            hideTitle();
            break;
        case MenuItem::ClearView:
            clearView();
            break;
        case MenuItem::LoadLab:
            loadLab();
            break;
        case MenuItem::SaveLab:
            saveLab();
            break;
        case MenuItem::RestorePrevious:
            restoreLab();
            break;
        case MenuItem::Quit:
            exitLab();
            break;
        case MenuItem::AddRouter:
            gestures_->add(DeviceKind::Router);
            break;
        case MenuItem::AddSwitch:
            gestures_->add(DeviceKind::Switch);
            break;
        case MenuItem::AddHost:
            gestures_->add(DeviceKind::Host);
            break;
        case MenuItem::AddAll:
            gestures_->addAll();
            hideTitle();
            break;
        case MenuItem::IpOverview:
            showOverview();
            break;
        case MenuItem::Exercises:
            showInstructions(InstructionWindow::Exercises);
            break;
        case MenuItem::Commands:
            showInstructions(InstructionWindow::Commands);
            break;
        case MenuItem::UsageNotes:
            showInstructions(InstructionWindow::Usage);
            break;
        case MenuItem::Homework:
            classroom_->showHomework();
            break;
        case MenuItem::HandIn:
            classroom_->submit();
            break;
        // HelpTitle has no case and lands here, doing nothing.
        default:
            break;  // items of features still to come do nothing yet
    }
}

void MainShell::clickImage(std::string_view imageId) {
    TopologyContext ctx = topologyContext();
    portClick(ctx, imageId);
}

void MainShell::doubleClickDevice(std::string_view deviceId) {
    consoles_->open(deviceId);
}

void MainShell::canvasRedraw() {
    if (view_)
        view_->repaintRequested();
    // Painting happens now; links follow when the redraw timer fires.
    redrawTimer_->start();
}

void MainShell::drawLinks() {
    // links_ is replaced whole, so the view never paints lines from an earlier call.
    links_ = drawline(*store_);
    if (view_)
        view_->linksDrawn();
}

void MainShell::showOverview() {
    overview_.shown = true;
    // Cleared before refilling, so repeated refreshes do not pile up lines; the last console
    // walk's src and dest go to overviewLines.
    overview_.clear();
    for (const auto& line :
         overviewLines(*store_, canvas_, consoles_->lastWalk().src, consoles_->lastWalk().dest))
        overview_.addLine(line);
    if (view_)
        view_->textWindowChanged(overview_);
}

void MainShell::refreshOverviewIfShown() {
    // Refreshes only an open overview, so later commands never reopen a closed one.
    if (overview_.shown)
        showOverview();
}

void MainShell::closeOverview() {
    overview_.shown = false;
    if (view_)
        view_->textWindowChanged(overview_);
}

void MainShell::showInstructions(InstructionWindow which) {
    TextWindow& window = instructions_.window(which);
    window.shown = true;
    if (view_)
        view_->textWindowChanged(window);
}

void MainShell::closeInstructions(InstructionWindow which) {
    TextWindow& window = instructions_.window(which);
    window.shown = false;
    if (view_)
        view_->textWindowChanged(window);
    // Unlike closeOverview, closing an instruction window also redraws the canvas it may have
    // covered.
    canvasRedraw();
}

void MainShell::setCaption(std::string caption) {
    caption_ = std::move(caption);
    if (view_)
        view_->captionChanged(caption_);
}

void MainShell::setStatusText(std::string text) {
    statusText_ = std::move(text);
    if (view_)
        view_->statusChanged(statusText_);
}

void MainShell::onRoutingTick() {
    clockSeconds_ += 2;
    // Seconds start at 0 and rise by 2, so they hit exactly 60: 0:58 becomes 1:0, with seconds not
    // zero-padded.
    if (clockSeconds_ == 60) {
        clockSeconds_ = 0;
        ++clockMinutes_;
    }
    setStatusText(std::string(kStartupBanner) + "       time " + std::to_string(clockMinutes_) +
                  ":" + std::to_string(clockSeconds_));
    // After the clock: every router's learned routes, rebuilt from the store.
    recomputeRoutes(*store_);
    if (view_)
        view_->routingTicked();
}

void MainShell::onTitleTick() {
    // Stopped first so the title is hidden only once.
    titleTimer_->stop();
    hideTitle();
}

void MainShell::hideTitle() {
    canvas_.setVisible(Canvas::kTitleLabel, false);
}

void MainShell::reportStoreWriteError(const std::string& reason) {
    platform_.dialogs.message("实验配置无法写入 " + store_->path() + "：" + reason +
                              "。修改仍保留在程序中，下次写入成功时一并保存。");
}

}  // namespace pw
