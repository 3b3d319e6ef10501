#pragma once
// The main window's behaviour: start-up, the shell-owned state, the menus, the
// canvas and its gestures, lab files, the IP overview and the three
// main-window timers. The desktop program and the headless runner both drive
// it through the same calls.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/consoles.hpp"
#include "app/instruction_windows.hpp"
#include "app/menu.hpp"
#include "app/shell_state.hpp"
#include "classroom/classroom.hpp"
#include "console/ping_report.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_system.hpp"
#include "platform/text_window.hpp"
#include "platform/timers.hpp"
#include "store/config_store.hpp"
#include "topology/canvas.hpp"
#include "topology/device_gestures.hpp"
#include "topology/link_drawing.hpp"

namespace pw {

struct Platform {
    FileSystem& files;
    TimerFactory& timers;
    Dialogs& dialogs;
};

// What the main window's view is told about; every method has an empty default.
class ShellView {
  public:
    virtual ~ShellView() = default;
    virtual void captionChanged(const std::string& /*caption*/) {}
    virtual void statusChanged(const std::string& /*text*/) {}
    // CanvasRedraw: the whole window is repainted now, the Links 50 ms later.
    virtual void repaintRequested() {}
    // drawline has computed the lines to show (MainShell::links()).
    virtual void linksDrawn() {}
    virtual void textWindowChanged(const TextWindow& /*window*/) {}
    virtual void closeRequested() {}
    // A console walked from its device (a ping, a telnet to an address, the
    // image download's server), before its report: the view draws the way.
    virtual void consoleWalked(const ConsoleWalk& /*walk*/) {}
    // A console executed a command; it may have changed the lab.
    virtual void commandExecuted() {}
    // The routing timer ticked: the routers' learned routes are those of now.
    virtual void routingTicked() {}
};

inline constexpr std::string_view kStoreFileName = "sim.ini";
inline constexpr std::string_view kBackupFileName = "simb.ini";
inline constexpr std::string_view kStartupBanner = " QOV-Pathwick 2.0   课堂网络实验模拟软件";
// The program's name in its own language: the welcome caption and the title of
// its message boxes.
inline constexpr std::string_view kProgramTitle = "QOV路由模拟软件";
// 69 blanks, the welcome, 4 blanks.
std::string welcomeCaption();

class MainShell {
  public:
    MainShell(Platform platform, std::string programFolder);
    ~MainShell();

    // FormCreate then FormShow: the steps of program start after the instance test.
    void start();
    // FormShow: resets every console Transcript.
    void formShow();

    void choose(MenuItem item);
    // A click on a port image or a host image (the cable gesture).
    void clickImage(std::string_view imageId);
    // A double-click on a device image (opens the device's console).
    void doubleClickDevice(std::string_view deviceId);
    // FormClick: invalidate the window and draw the Links 50 ms later.
    void canvasRedraw();

    // The window's close box: runs the exit steps; false when the lab could not
    // be backed up and the window must stay open.
    bool requestClose();
    bool closed() const { return closed_; }

    // The IP overview: rebuilt and shown by the menu; consoles rebuild it after
    // every executed command while it is shown.
    void showOverview();
    void refreshOverviewIfShown();
    void closeOverview();
    const TextWindow& overview() const { return overview_; }

    // The command list, lab exercises and usage windows: their menu items show
    // them; closing one hides it and redraws the canvas it may have covered.
    void showInstructions(InstructionWindow which);
    void closeInstructions(InstructionWindow which);
    const TextWindow& instructions(InstructionWindow which) const {
        return instructions_.window(which);
    }

    // The lines the last drawline computed; the view paints exactly these.
    const std::vector<LinkLine>& links() const { return links_; }

    DeviceGestures& gestures() { return *gestures_; }
    // The three console windows' core state.
    Consoles& consoles() { return *consoles_; }
    // The homework received over UDP, its window and the submission.
    Classroom& classroom() { return *classroom_; }
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    ConfigStore& store() { return *store_; }
    ShellState& state() { return state_; }
    Dialogs& dialogs() { return platform_.dialogs; }
    FileSystem& files() { return platform_.files; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const std::string& statusText() const { return statusText_; }
    void setStatusText(std::string text);

    void setView(ShellView* view) { view_ = view; }
    // The routing timer; a host ping stops it while the ping runs.
    Timer& routingTimer() { return *routingTimer_; }

  private:
    // The lab-file menu items (lab_commands.cpp).
    void clearView();
    void loadLab();
    void saveLab();
    void restoreLab();
    void exitLab();
    bool backUpAndClose();
    // Replaces the store by a lab file's content after checking that it is a lab.
    bool replaceStoreFrom(const std::string& path, const std::string& failureIntro);
    // loadp twice around the reset, as loading does, reporting bad entries once.
    void applyLoadedLayout();

    TopologyContext topologyContext();
    void drawLinks();
    void onRoutingTick();
    void onTitleTick();
    void hideTitle();
    void reportStoreWriteError(const std::string& reason);
    std::string programFile(std::string_view name) const;

    Platform platform_;
    ShellState state_;
    Canvas canvas_;
    std::unique_ptr<ConfigStore> store_;
    std::unique_ptr<DeviceGestures> gestures_;
    std::unique_ptr<Timer> redrawTimer_;
    std::unique_ptr<Timer> routingTimer_;
    std::unique_ptr<Timer> titleTimer_;
    std::unique_ptr<Consoles> consoles_;
    std::unique_ptr<Classroom> classroom_;
    std::string caption_;
    std::string statusText_;
    int clockMinutes_ = 0;
    int clockSeconds_ = 0;
    TextWindow overview_;
    InstructionWindows instructions_;
    std::vector<LinkLine> links_;
    bool closed_ = false;
    ShellView* view_ = nullptr;
    std::unique_ptr<WalkObservation> walks_;
};

}  // namespace pw
