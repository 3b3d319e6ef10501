/*
 * Checks what MainShell does when started, either on a real temporary folder or through
 * ShellFixture. It discards a store left in the folder and deletes only temporary files named
 * after its own two stores. It starts with only the title and status bar visible and its controls
 * in fixed places. Timers update the clock text and later hide the title. Store write failures
 * reach the user as a dialog, and InstanceLock allows one copy per folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/instance_lock.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

TEST(Startup, DiscardsAStoreLeftBehind) {
    test::TempFolder folder;
    test::writeFile(folder.file("sim.ini"), "[ROA]\nhostname:=left behind\n");
    LocalFileSystem files;
    VirtualClock clock;
    test::RecordingDialogs dialogs;
    MainShell shell(Platform{files, clock, dialogs}, folder.path());
    shell.start();
    EXPECT_FALSE(std::filesystem::exists(folder.file("sim.ini")));
    EXPECT_FALSE(shell.store().has("ROA", "hostname:"));
}

TEST(Startup, RemovesOnlyItsOwnLeftoverTemporaryFiles) {
    test::TempFolder folder;
    const char* leftovers[] = {".sim.ini.a1B2c3", ".simb.ini.XyZ789"};
    const char* others[] = {".sim.ini.a1B2c", ".sim.ini.a1B2c34", "sim.ini.a1B2c3",
                            ".lab.ini.a1B2c3", "notes.txt"};
    for (const char* name : leftovers) test::writeFile(folder.file(name), "[ROA]\n");
    for (const char* name : others) test::writeFile(folder.file(name), "keep");
    test::ShellFixture started;  // another folder: only its own are touched
    LocalFileSystem files;
    VirtualClock clock;
    test::RecordingDialogs dialogs;
    MainShell shell(Platform{files, clock, dialogs}, folder.path());
    shell.start();
    for (const char* name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(folder.file(name))) << name;
    for (const char* name : others) EXPECT_TRUE(std::filesystem::exists(folder.file(name))) << name;
}

TEST(Startup, ShowsOnlyTheTitleAndStatusBar) {
    test::ShellFixture f;
    const auto& controls = f.canvas().controls();
    // The canvas holds 127 controls, and Canvas::kTitleLabel and Canvas::kStatusBar index into
    // that list.
    ASSERT_EQ(controls.size(), 127u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const bool shouldShow = i == Canvas::kTitleLabel || i == Canvas::kStatusBar;
        EXPECT_EQ(controls[i].visible, shouldShow) << controls[i].name;
    }
    // The caption is padded with 69 blanks before its text and ends with four blanks.
    EXPECT_EQ(f.shell->caption(), std::string(69, ' ') + "欢迎使用QOV路由模拟软件    ");
    EXPECT_TRUE(f.shell->statusText().starts_with(" QOV-Pathwick 2.0"));
    // Twenty transcripts are kept. Routers start at "router>", switches at "switch>", and hosts
    // with an empty transcript.
    EXPECT_EQ(f.shell->consoles().interpreterState().telnetTarget, "1");
    EXPECT_EQ(f.shell->consoles().transcripts().size(), 20u);
    EXPECT_EQ(f.shell->consoles().transcripts()["ROC"], "router>");
    EXPECT_EQ(f.shell->consoles().transcripts()["SWF"], "switch>");
    EXPECT_EQ(f.shell->consoles().transcripts()["PCH"], "");
}

// A sample of indices spread across routers, ports, switches, hosts, labels and the status bar
// pins the order and home positions.
TEST(Startup, ControlsStandInControlIndexOrderAtHome) {
    test::ShellFixture f;
    struct Expected {
        int index;
        const char* name;
        int left;
        int top;
    };
    const Expected expected[] = {
        {0, "ROA", 48, 40},      {1, "ROAf0", 89, 61},     {3, "ROAaux", 191, 61},
        {5, "ROAs0", 107, 45},   {7, "ROC", 48, 184},      {14, "ROB", 48, 112},
        {41, "ROFs1", 171, 405}, {42, "SWA", 328, 45},     {43, "SWAf1", 367, 62},
        {95, "SWFf8", 514, 422}, {96, "PCE", 648, 104},    {102, "PCH", 648, 320},
        {103, "LRA", 48, 24},    {114, "LSF", 328, 389},   {115, "LPA", 595, 136},
        {116, "LPE", 651, 136},  {122, "LPH", 651, 352},   {123, "PCA", 592, 104},
        {124, "TFTP", 592, 88},  {125, "Label1", 160, 88}, {126, "StatusBar1", 0, 527},
    };
    for (const auto& e : expected) {
        const Control& c = f.canvas().at(e.index);
        EXPECT_EQ(c.name, e.name) << e.index;
        EXPECT_EQ(c.left, e.left) << e.name;
        EXPECT_EQ(c.top, e.top) << e.name;
    }
    EXPECT_EQ(f.control("LRA").text, "Router 2621A");
    EXPECT_EQ(f.control("LRB").text, "Router  2621B");
    EXPECT_EQ(f.control("LSC").text, "Switch 2900C");
    EXPECT_EQ(f.control("LPD").text, "Host D");
    EXPECT_FALSE(f.control("ROAaux").enabled);
}

// The clock text appears at 2000 ms as minutes:seconds with the seconds unpadded, and at 60000 ms
// it reads "1:0". The title is still shown at 60000 ms and is hidden by 100000 ms.
TEST(Startup, TimersTickTheClockAndHideTheTitle) {
    test::ShellFixture f;
    f.clock.advanceBy(1999);
    EXPECT_EQ(f.shell->statusText(), std::string(kStartupBanner));
    f.clock.advanceBy(1);
    EXPECT_EQ(f.shell->statusText(), std::string(kStartupBanner) + "       time 0:2");
    f.clock.advanceBy(58000);
    EXPECT_EQ(f.shell->statusText(), std::string(kStartupBanner) + "       time 1:0");
    EXPECT_TRUE(f.canvas().at(Canvas::kTitleLabel).visible);
    f.clock.advanceBy(40000);
    EXPECT_FALSE(f.canvas().at(Canvas::kTitleLabel).visible);
}

// The File and Add titles and AddAll hide the title label, while AddRouter leaves it shown.
TEST(Startup, MenuTitlesHideTheTitleLabel) {
    for (MenuItem title : {MenuItem::FileTitle, MenuItem::AddTitle, MenuItem::AddAll}) {
        test::ShellFixture f;
        f.shell->choose(title);
        EXPECT_FALSE(f.canvas().at(Canvas::kTitleLabel).visible) << menuEntry(title).name;
    }
    test::ShellFixture f;
    f.shell->choose(MenuItem::AddRouter);
    EXPECT_TRUE(f.canvas().at(Canvas::kTitleLabel).visible);
}

// Removing the folder makes the store's write fail, and exactly one dialog names the store file.
// The folder is created again before the fixture is destroyed.
TEST(Startup, StoreWriteFailuresReachTheUser) {
    test::ShellFixture f;
    std::filesystem::remove_all(f.folder.path());  // the program folder vanished
    f.store().write("ROA", "hostname:", "R1");
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find("sim.ini"), std::string::npos);
    std::filesystem::create_directory(f.folder.path());
}

// A second acquire on a held folder fails with an empty error, which separates a held lock from a
// folder fault. Another folder can still be locked, and after reset the first folder can be locked
// again.
TEST(InstanceLock, OneCopyPerProgramFolder) {
    LocalFileSystem files;
    test::TempFolder folder;
    std::string error;
    auto first = InstanceLock::acquire(files, folder.path(), &error);
    ASSERT_TRUE(first.has_value()) << error;
    EXPECT_FALSE(InstanceLock::acquire(files, folder.path(), &error).has_value());
    EXPECT_EQ(error, "");  // held by another copy, not a failure of the folder
    test::TempFolder other;
    EXPECT_TRUE(InstanceLock::acquire(files, other.path(), &error).has_value());
    first.reset();
    EXPECT_TRUE(InstanceLock::acquire(files, folder.path(), &error).has_value());
}

// A symbolic link at the lock's name makes acquire fail with an error, and the link's target is
// never created.
TEST(InstanceLock, ALinkInPlaceOfTheLockIsRefusedNotFollowed) {
    LocalFileSystem files;
    test::TempFolder folder;
    const std::string target = folder.file("elsewhere");
    std::filesystem::create_symlink(target, folder.file(".pathwick.lock"));
    std::string error;
    EXPECT_FALSE(InstanceLock::acquire(files, folder.path(), &error).has_value());
    EXPECT_NE(error, "");
    EXPECT_FALSE(std::filesystem::exists(target));
}

// There are 18 menu entries. menuItemNamed maps a control name to its item and returns no value
// for a name without one.
TEST(Menu, CaptionsAndPlaces) {
    EXPECT_EQ(menuEntries().size(), 18u);
    EXPECT_EQ(menuEntry(MenuItem::FileTitle).caption, "    文件操作");
    EXPECT_EQ(menuEntry(MenuItem::Homework).caption, "  作业内容  ");
    EXPECT_EQ(menuEntry(MenuItem::AddHost).caption, "添加一个PC机");
    EXPECT_EQ(menuEntry(MenuItem::UsageNotes).parent, MenuItem::HelpTitle);
    EXPECT_EQ(menuItemNamed("N19"), MenuItem::Commands);
    EXPECT_FALSE(menuItemNamed("N16").has_value());
}

}  // namespace
}  // namespace pw
