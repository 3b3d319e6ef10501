/*
 * Tests saving and loading labs through the shell's menu, with the file dialog's answer set before
 * each choice. The fixture builds one lab that every test starts from. The store is mirrored in
 * sim.ini in the test folder, and the layout sits in its device section as two numbers per
 * control, with a trailing * on those shown. Saving writes a copy of sim.ini to the chosen file.
 * Loading checks the file first and reports a refused one in one message, changing nothing.
 * Quitting or closing backs the lab up into simb.ini and removes sim.ini, and the restore item
 * loads that backup.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/instance_lock.hpp"

#include "store/lab_file.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

// Inherits both so each test reaches the fixture's shell, store(), folder and dialogs directly.
class LabFilesTest : public ::testing::Test, public test::ShellFixture {
  protected:
    LabFilesTest() {
        shell->choose(MenuItem::AddRouter);
        shell->choose(MenuItem::AddSwitch);
        shell->choose(MenuItem::AddHost);
        // Clicking the router's and then the switch's port image cables them; this is the one link
        // that the reload brings back.
        shell->clickImage("ROAf0");
        shell->clickImage("SWAf1");
        store().write("ROA", "hostname:", "R1");
        // Drags the host 20 pixels to the right.
        gestures().press("PCA", MouseButton::Left, 16, 16);
        gestures().move("PCA", 36, 16);
        gestures().release("PCA", 36, 16);
    }
    void save(const std::string& name) {
        // The answer must be set before choosing the item, because choosing the item reads it.
        dialogs.fileAnswer = folder.file(name);
        shell->choose(MenuItem::SaveLab);
    }
    void load(const std::string& name) {
        dialogs.fileAnswer = folder.file(name);
        shell->choose(MenuItem::LoadLab);
    }
    std::string sim() { return folder.file("sim.ini"); }
    const Control& c(const std::string& name) { return control(name); }
};

TEST_F(LabFilesTest, SaveAndLoadBringBackTheLab) {
    save("lab one");
    // The saved file is byte for byte the store's own file.
    EXPECT_EQ(test::readFile(folder.file("lab one")), test::readFile(sim()));
    EXPECT_EQ(store().read("device", "0"), "48,40*");
    EXPECT_EQ(store().read("device", "123"), "612,104*");
    EXPECT_EQ(store().read("device", "1"), "89,61");  // the cabled port image is hidden

    shell->choose(MenuItem::ClearView);
    // Clearing the view deletes sim.ini but leaves the status bar shown.
    EXPECT_FALSE(std::filesystem::exists(sim()));
    EXPECT_FALSE(c("ROA").visible);
    EXPECT_FALSE(c("Label1").visible);
    EXPECT_TRUE(c("StatusBar1").visible);
    // Links are rebuilt only 50 ms later on the fixture clock, so the check waits for that.
    clock.advanceBy(50);
    EXPECT_TRUE(shell->links().empty());

    // A stale transcript, which loading resets to the router prompt.
    shell->consoles().transcripts()["ROA"] = "R1#show run";
    load("lab one");
    EXPECT_EQ(shell->caption(), folder.path() + "lab one");
    EXPECT_EQ(shell->state().labName, "lab one");
    EXPECT_TRUE(c("ROA").visible);
    EXPECT_FALSE(c("ROAf0").visible);
    EXPECT_EQ(c("PCA").left, 612);
    EXPECT_EQ(c("TFTP").left, 612);
    EXPECT_EQ(store().read("ROA", "hostname:"), "R1");
    EXPECT_EQ(shell->consoles().transcripts()["ROA"], "router>");
    clock.advanceBy(50);
    EXPECT_EQ(shell->links().size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LabFilesTest, SaveWritesLayoutEvenWhenCancelledAndAddsNoExtension) {
    // With no answer the dialog counts as cancelled, yet the layout still goes into the store.
    dialogs.fileAnswer.reset();
    shell->choose(MenuItem::SaveLab);
    EXPECT_EQ(store().read("device", "126"), "0,527*");
    save("plain");
    EXPECT_TRUE(std::filesystem::exists(folder.file("plain")));
    // The name is used as given, with no .ini added.
    EXPECT_FALSE(std::filesystem::exists(folder.file("plain.ini")));
}

TEST_F(LabFilesTest, MissingLayoutKeysLeaveTheirControlsAndTheTitleMayReturn) {
    // Only keys 0 and 125 are given; 0 without * hides ROA and moves it to 10.
    test::writeFile(folder.file("partial"), "[device]\n0=10,10\n125=160,88*\n");
    load("partial");
    EXPECT_FALSE(c("ROA").visible);
    EXPECT_EQ(c("ROA").left, 10);
    EXPECT_TRUE(c("SWA").visible);  // no key: as it was
    EXPECT_TRUE(c("Label1").visible);
    EXPECT_FALSE(store().hasSection("ROA"));
}

TEST_F(LabFilesTest, BadLayoutEntriesAreSkippedAndReportedOnce) {
    // Entries 0 and 42 are malformed, so ROA keeps its left of 48, while entry 123 still applies
    // and puts PCA at 5.
    test::writeFile(folder.file("bad"), "[device]\n0=ten,10*\n42=1,2*3\n96=\n123=5,6*\n");
    load("bad");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The bad keys are named together in the single message.
    EXPECT_NE(dialogs.messages[0].find("0, 42"), std::string::npos) << dialogs.messages[0];
    EXPECT_TRUE(c("ROA").visible);
    EXPECT_EQ(c("ROA").left, 48);
    EXPECT_EQ(c("SWA").left, 328);
    EXPECT_EQ(c("PCA").left, 5);
}

TEST_F(LabFilesTest, RefusedFilesChangeNothing) {
    const std::string before = test::readFile(sim());
    const std::string caption = shell->caption();
    // The length 20 keeps the NUL and the bytes after it, which the const char* constructor alone
    // would cut off: 16 text bytes, three more bytes, and the literal's closing NUL.
    test::writeFile(folder.file("binary"), std::string("[device]\n0=1,1*\n\0\x01\x02", 20));
    test::writeFile(folder.file("notes.txt"), "[ROA]\nhostname:=x\n");
    // The header plus kLargestLabFile bytes is past the limit.
    test::writeFile(folder.file("huge"), "[device]\n" + std::string(kLargestLabFile, 'x'));
    struct Case {
        const char* file;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"missing", "不存在"},
        {"binary", "二进制"},
        {"notes.txt", "[device]"},
        {"huge", "4 MB"},
    };
    // Each refusal must leave sim.ini, the caption, the lab name and the shown router as they
    // were.
    for (const auto& cs : cases) {
        dialogs.messages.clear();
        load(cs.file);
        ASSERT_EQ(dialogs.messages.size(), 1u) << cs.file;
        EXPECT_NE(dialogs.messages[0].find(folder.file(cs.file)), std::string::npos)
            << dialogs.messages[0];
        EXPECT_NE(dialogs.messages[0].find(cs.reasonPart), std::string::npos)
            << dialogs.messages[0];
        EXPECT_EQ(test::readFile(sim()), before) << cs.file;
        EXPECT_EQ(shell->caption(), caption);
        EXPECT_EQ(shell->state().labName, "");
        EXPECT_TRUE(c("ROA").visible);
    }
}

TEST_F(LabFilesTest, AFileThatNeverEndsIsNotRead) {
    // A file with no end must be refused without reading it through, and the store must stay as it
    // was.
    dialogs.fileAnswer = "/dev/zero";
    shell->choose(MenuItem::LoadLab);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("/dev/zero"), std::string::npos);
    EXPECT_EQ(store().read("ROA", "hostname:"), "R1");
}

TEST_F(LabFilesTest, SaveToAnUnwritablePlaceIsReported) {
    dialogs.fileAnswer = folder.file("no such folder/lab");
    shell->choose(MenuItem::SaveLab);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("无法保存到 " + folder.file("no such folder/lab")),
              std::string::npos);
}

TEST_F(LabFilesTest, TheProgramsOwnFilesAreNeverSavedOver) {
    // Holds the instance lock for this folder, so the lock file exists while the saves try to
    // overwrite it.
    auto lock = InstanceLock::acquire(files, folder.path(), nullptr);
    ASSERT_TRUE(lock.has_value());
    test::writeFile(folder.file("simb.ini"), "[device]\n0=1,1*\n");
    std::filesystem::create_symlink(sim(), folder.file("link to sim"));
    // The link and ./sim.ini reach sim.ini by another path, so the refusal goes by the file
    // reached, not by the name typed.
    for (const char* name : {"sim.ini", "simb.ini", ".pathwick.lock", "link to sim", "./sim.ini"}) {
        dialogs.messages.clear();
        save(name);
        ASSERT_EQ(dialogs.messages.size(), 1u) << name;
        EXPECT_NE(dialogs.messages[0].find("程序正在使用的文件"), std::string::npos) << name;
    }
    // sim.ini still matches the store.
    EXPECT_EQ(test::readFile(sim()), store().text());
    EXPECT_EQ(test::readFile(folder.file("simb.ini")), "[device]\n0=1,1*\n");
    EXPECT_EQ(test::readFile(folder.file(".pathwick.lock")), "");
    // The lock is still the one held: a second copy cannot take it.
    EXPECT_FALSE(InstanceLock::acquire(files, folder.path(), nullptr).has_value());
}

TEST_F(LabFilesTest, SaveRefusesWhatIsNotARegularFile) {
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder.file("folder"));
    for (const char* name : {"pipe", "folder"}) {
        dialogs.messages.clear();
        save(name);
        ASSERT_EQ(dialogs.messages.size(), 1u) << name;
        EXPECT_NE(dialogs.messages[0].find("无法保存到"), std::string::npos) << name;
    }
    // Neither the pipe nor the folder was replaced.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("folder")));
}

TEST_F(LabFilesTest, SaveOverAFileKeepsItsLinkAndPermissions) {
    namespace fs = std::filesystem;
    test::writeFile(folder.file("private"), "old");
    fs::permissions(folder.file("private"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(folder.file("labs"));
    test::writeFile(folder.file("labs/target"), "old");
    // A relative link, resolved from the folder it sits in.
    fs::create_symlink("labs/target", folder.file("link"));
    save("private");
    save("link");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(test::readFile(folder.file("private")), test::readFile(sim()));
    // Saving keeps the owner-only permissions of the file it replaces.
    EXPECT_EQ(fs::status(folder.file("private")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // The link stays a link, and its target receives the lab.
    EXPECT_TRUE(fs::is_symlink(folder.file("link")));
    EXPECT_EQ(test::readFile(folder.file("labs/target")), test::readFile(sim()));
}

TEST_F(LabFilesTest, SaveWritesBesideTheFileAndRenamesItOver) {
    // A hard link still names the old file afterwards: the lab was never
    // written in place, so a kill during the save leaves the old lab whole.
    namespace fs = std::filesystem;
    test::writeFile(folder.file("lab"), "old");
    fs::create_hard_link(folder.file("lab"), folder.file("old name"));
    save("lab");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(test::readFile(folder.file("lab")), test::readFile(sim()));
    EXPECT_EQ(test::readFile(folder.file("old name")), "old");
}

TEST_F(LabFilesTest, SaveRefusesAFileTheUserCouldNotWrite) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file; the shell test lab_files_other_user covers it";
    test::writeFile(folder.file("read only"), "theirs");
    std::filesystem::permissions(folder.file("read only"), std::filesystem::perms::owner_read);
    save("read only");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(test::readFile(folder.file("read only")), "theirs");
}

TEST_F(LabFilesTest, ExitBacksUpAndRestoreBringsItBack) {
    shell->choose(MenuItem::Quit);
    EXPECT_TRUE(shell->closed());
    // Quitting leaves no sim.ini, so the lab is kept only in simb.ini.
    EXPECT_FALSE(std::filesystem::exists(sim()));
    const std::string backup = test::readFile(folder.file("simb.ini"));
    EXPECT_NE(backup.find("hostname:=R1"), std::string::npos);

    // Another fixture with its own folder.
    test::ShellFixture next;  // a new run in another folder, given the backup
    test::writeFile(next.folder.file("simb.ini"), backup);
    next.shell->choose(MenuItem::ClearView);
    next.shell->choose(MenuItem::RestorePrevious);
    EXPECT_EQ(next.store().read("ROA", "hostname:"), "R1");
    EXPECT_TRUE(next.control("ROA").visible);
    EXPECT_EQ(next.control("PCA").left, 612);
    // Restoring names no lab, so the caption stays the welcome one.
    EXPECT_EQ(next.shell->caption(), welcomeCaption());
}

TEST_F(LabFilesTest, RestoreWithoutABackupSaysSo) {
    // With no simb.ini, the message names the file and the lab stays as it was.
    shell->choose(MenuItem::RestorePrevious);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("simb.ini"), std::string::npos);
    EXPECT_EQ(store().read("ROA", "hostname:"), "R1");
}

TEST_F(LabFilesTest, AFailedBackupKeepsTheOnlyCopyAndTheWindowOpen) {
    // A folder in the backup's place makes the backup write fail.
    std::filesystem::create_directory(folder.file("simb.ini"));  // the backup cannot be written
    // false keeps the window open, and sim.ini remains as the only copy.
    EXPECT_FALSE(shell->requestClose());
    EXPECT_FALSE(shell->closed());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("无法备份到"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(sim()));
    EXPECT_EQ(store().read("ROA", "hostname:"), "R1");
}

TEST_F(LabFilesTest, WhateverIsSavedCanBeLoadedAgain) {
    // A key of the layout's section that is no layout entry is the lab's own.
    for (const std::string head : {"[device]\n0=1,1*\n[ROA]\nbig=", "[device]\n0=1,1*\nbig="}) {
        // One size leaves the layout room plus 100 bytes below the limit; the other is exactly the
        // limit. The run of x is sized so that head, run and newline make exactly size bytes.
        for (const std::size_t size : {kLargestLabFile - kLayoutRoom - 100, kLargestLabFile}) {
            dialogs.messages.clear();
            test::writeFile(folder.file("lab"),
                            head + std::string(size - head.size() - 1, 'x') + "\n");
            load("lab");
            // A file the loader finds too large is refused with kTooLargeForALab; one it accepts
            // must then save and back up within the limit and load again.
            if (!dialogs.messages.empty()) {
                EXPECT_NE(dialogs.messages[0].find(std::string(kTooLargeForALab)),
                          std::string::npos);
                continue;
            }
            save("copy");
            shell->choose(MenuItem::Quit);  // the backup too
            EXPECT_TRUE(shell->closed()) << size;
            load("copy");
            EXPECT_TRUE(dialogs.messages.empty()) << size;
            EXPECT_LE(std::filesystem::file_size(folder.file("copy")), kLargestLabFile);
            EXPECT_LE(std::filesystem::file_size(folder.file("simb.ini")), kLargestLabFile);
        }
    }
}

TEST_F(LabFilesTest, ALabGrownPastTheLimitIsNeitherSavedNorBackedUp) {
    const std::string head = "[device]\n0=1,1*\n[ROA]\nbig=";
    test::writeFile(
        folder.file("lab"),
        head + std::string(kLargestLabFile - kLayoutRoom - head.size() - 100, 'x') + "\n");
    load("lab");
    ASSERT_TRUE(dialogs.messages.empty());
    // 200 more bytes take the lab past what may be saved.
    store().write("ROA", "more", std::string(200, 'y'));
    save("copy");
    EXPECT_FALSE(shell->requestClose());
    // One message from the save and one from the close, both refusing for size.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_NE(dialogs.messages[0].find(std::string(kTooLargeToSave)), std::string::npos);
    EXPECT_NE(dialogs.messages[1].find(std::string(kTooLargeToSave)), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("copy")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("simb.ini")));
}

TEST_F(LabFilesTest, AFailedBackupAfterAFailedWriteSaysWhereTheLabIs) {
    std::filesystem::remove_all(folder.path());  // the disk is gone: every write fails
    store().write("ROA", "hostname:", "R2");
    EXPECT_FALSE(shell->requestClose());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // With sim.ini gone too, the second message must not claim the lab is still in it. Instead it
    // must say the lab is kept only in the program and suggest saving elsewhere.
    EXPECT_EQ(dialogs.messages[1].find("实验仍在 sim.ini 中"), std::string::npos);
    EXPECT_NE(dialogs.messages[1].find("实验只保留在程序中"), std::string::npos);
    EXPECT_NE(dialogs.messages[1].find("另存到其他"), std::string::npos);
    EXPECT_EQ(store().read("ROA", "hostname:"), "R2");
    std::filesystem::create_directory(folder.path());
}

TEST_F(LabFilesTest, TheCloseBoxBacksUpLikeExit) {
    // The close box backs up into simb.ini and removes sim.ini, as quitting does.
    EXPECT_TRUE(shell->requestClose());
    EXPECT_TRUE(std::filesystem::exists(folder.file("simb.ini")));
    EXPECT_FALSE(std::filesystem::exists(sim()));
    EXPECT_TRUE(shell->requestClose());  // closing again does nothing more
}

}  // namespace
}  // namespace pw
