/*
 * Tests ConfigStore, an INI file of sections, keys and values, kept both in memory and in a real
 * temporary folder. The tests check that sections and keys ignore case while values keep theirs
 * exactly, that keys keep their file order, that long values have a limit, that whole files can be
 * copied in and out, that batches write once, and that a failed write is reported once and
 * retried. Every change that reaches disk goes through `replaceAtomically` as a whole file, which
 * FlakyFileSystem and CountingFileSystem intercept to fail or count rewrites. IniDocument's
 * tolerant parsing, LocalFileSystem's atomic replace and the exclusive file locks shared by both
 * file systems are tested too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/memory_file_system.hpp"
#include "store/config_store.hpp"
#include "test_support.hpp"

namespace pw {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

// Each test gets a new empty folder, so the store's file does not exist until the first write.
class ConfigStoreTest : public ::testing::Test {
  protected:
    TempFolder folder;
    LocalFileSystem files;
    // `path` must be declared before `store`, because members are initialised in declaration order
    // and `store` reads `path`.
    std::string path = folder.file("sim.ini");
    ConfigStore store{files, path};
};

TEST_F(ConfigStoreTest, EmptyValueIsNotAbsent) {
    // An empty string is stored as a present value. Only deleting the key brings the default back.
    store.write("ROA", "ROAf0 to", "");
    EXPECT_EQ(store.read("ROA", "ROAf0 to", "default"), "");
    EXPECT_TRUE(store.has("ROA", "ROAf0 to"));
    store.deleteKey("ROA", "ROAf0 to");
    EXPECT_EQ(store.read("ROA", "ROAf0 to", "default"), "default");
    EXPECT_FALSE(store.has("ROA", "ROAf0 to"));
}

TEST_F(ConfigStoreTest, SectionsAndKeysIgnoreCase) {
    store.write("ROf", "Hostname:", "R6");
    EXPECT_EQ(store.read("ROF", "hostname:"), "R6");
    // A write that differs only in case finds the existing entry: the file keeps the first
    // spelling "[ROf]"/"Hostname:" and only the value becomes R7.
    store.write("rof", "HOSTNAME:", "R7");
    EXPECT_EQ(store.read("ROF", "hostname:"), "R7");
    EXPECT_EQ(readFile(path), "[ROf]\nHostname:=R7\n");
    // Both reads miss and return the same default.
    EXPECT_EQ(store.read("vlan", "10"), store.read("VLAN", "10"));
}

TEST_F(ConfigStoreTest, KeysOfASectionInFileOrder) {
    EXPECT_TRUE(store.keys("vlan").empty());
    store.write("vlan", "vlan", "10|20|");
    store.write("vlan", "20", "SWAf1|");
    store.write("vlan", "10", "");
    store.write("SWA", "SWAf1", "20");
    // After "20" is deleted, "vlan" and "10" remain in the order they were written. SWA's key does
    // not appear, and the lookup by "VLAN" ignores case.
    store.deleteKey("vlan", "20");
    const std::vector<std::string> expected{"vlan", "10"};
    EXPECT_EQ(store.keys("VLAN"), expected);
}

TEST_F(ConfigStoreTest, ValuesAreExactCaseSensitiveText) {
    // Blanks at either end are kept, in memory and after reopening from disk.
    store.write("PCA", "PCA ip", " 10.1.1.2 255.0.0.0 ");
    EXPECT_EQ(store.read("PCA", "PCA ip"), " 10.1.1.2 255.0.0.0 ");
    ConfigStore reopened(files, path);
    EXPECT_EQ(reopened.read("PCA", "PCA ip"), " 10.1.1.2 255.0.0.0 ");
}

TEST_F(ConfigStoreTest, EraseSectionRemovesEveryKey) {
    store.write("SWA", "SWAf3", "10");
    store.write("SWA", "hostname:", "S1");
    store.write("ROA", "hostname:", "R1");
    // A lowercase name erases "SWA" along with all of its keys, and the file keeps only ROA.
    store.eraseSection("swa");
    EXPECT_FALSE(store.hasSection("SWA"));
    EXPECT_EQ(store.read("SWA", "hostname:", "switch"), "switch");
    EXPECT_EQ(readFile(path), "[ROA]\nhostname:=R1\n");
    store.eraseSection("nothing");  // no effect
    EXPECT_EQ(store.read("ROA", "hostname:"), "R1");
}

TEST_F(ConfigStoreTest, LongValuesAreNeverCut) {
    std::string routes;
    while (routes.size() < 10000) routes += "10.0.0.0 255.0.0.0 192.168.1.2|";
    store.write("ROA", "ip route", routes);
    EXPECT_EQ(store.read("ROA", "ip route"), routes);
    ConfigStore reopened(files, path);
    EXPECT_EQ(reopened.read("ROA", "ip route"), routes);
}

TEST_F(ConfigStoreTest, AValuePastTheLongestIsRefusedAndTheUserTold) {
    std::vector<std::string> told;
    store.setRefusalHandler([&](const std::string& sentence) { told.push_back(sentence); });
    // A value of exactly `kLongestStoreValue` characters is accepted, and one character more is
    // refused.
    const std::string longest(kLongestStoreValue, 'x');
    EXPECT_TRUE(store.write("ROA", "access-list 1", longest));
    const std::string onDisk = readFile(path);
    // A value that grows by appending stops at the limit and keeps what it held.
    EXPECT_FALSE(store.write("ROA", "access-list 1", longest + "y"));
    EXPECT_EQ(store.read("ROA", "access-list 1"), longest);
    // The refused write leaves the file byte for byte as it was.
    EXPECT_EQ(readFile(path), onDisk);
    ASSERT_EQ(told.size(), 1u);
    // The refusal sentence names the section and key as "[ROA] access-list 1" and states the
    // limit.
    EXPECT_NE(told[0].find("[ROA] access-list 1"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("256 KB"), std::string::npos) << told[0];
}

// In the program, the refusal handler is wired to a message box, so the sentence lands in
// `messages`.
TEST(ConfigStoreRefusal, TheProgramShowsTheSentenceInAMessageBox) {
    test::ShellFixture fixture;
    EXPECT_FALSE(
        fixture.store().write("ROA", "ip route", std::string(kLongestStoreValue + 1, 'r')));
    ASSERT_EQ(fixture.dialogs.messages.size(), 1u);
    EXPECT_NE(fixture.dialogs.messages[0].find("[ROA] ip route"), std::string::npos);
}

TEST_F(ConfigStoreTest, DeletedFileReadsDefaultsAndNextWriteCreatesIt) {
    store.write("ROA", "hostname:", "R1");
    // After deletion the in-memory content is gone as well. Reads give defaults, and the next
    // write creates a file holding only the new section.
    ASSERT_TRUE(store.deleteFile().ok);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(store.read("ROA", "hostname:", "router"), "router");
    store.write("ROB", "hostname:", "R2");
    EXPECT_EQ(readFile(path), "[ROB]\nhostname:=R2\n");
}

TEST_F(ConfigStoreTest, CopiedInFileTakesEffectAtTheNextRead) {
    store.write("ROA", "hostname:", "old");
    const std::string lab = folder.file("lab1");
    // The lab file uses CRLF line ends. It is copied byte for byte, so the store's file keeps
    // them.
    writeFile(lab, "[ROA]\r\nhostname:=lab\r\n[device]\r\n0=48,40*\r\n");
    ASSERT_TRUE(store.copyIn(lab).ok);
    EXPECT_EQ(store.read("ROA", "hostname:"), "lab");
    EXPECT_EQ(store.read("device", "0"), "48,40*");
    EXPECT_EQ(readFile(path), readFile(lab));  // a byte copy
}

TEST_F(ConfigStoreTest, CopyOutWritesTheStoreAsItStands) {
    store.write("ROA", "hostname:", "R1");
    const std::string lab = folder.file("saved lab");
    ASSERT_TRUE(store.copyOut(lab).ok);
    EXPECT_EQ(readFile(lab), readFile(path));
}

TEST_F(ConfigStoreTest, FailedCopyInLeavesTheStoreAlone) {
    store.write("ROA", "hostname:", "R1");
    // A missing source gives `ok` false with a reason, and the store keeps what it held.
    const IoResult result = store.copyIn(folder.file("missing"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(store.read("ROA", "hostname:"), "R1");
}

TEST_F(ConfigStoreTest, LineBreaksInsideAValueCannotForgeKeys) {
    // Line breaks in a value do not start new lines on disk. The reopened store sees no [ROB] and
    // reads the same value as the live store.
    store.write("ROA", "hostname:", "R1\n[ROB]\nhostname:=evil");
    ConfigStore reopened(files, path);
    EXPECT_FALSE(reopened.hasSection("ROB"));
    EXPECT_EQ(reopened.read("ROA", "hostname:"), store.read("ROA", "hostname:"));
}

TEST_F(ConfigStoreTest, BatchWritesTheFileOnceAtTheEnd) {
    {
        // While `batch` lives, writes stay in memory and reads see them. The file is written once,
        // when `batch` is destroyed.
        ConfigStore::Batch batch(store);
        store.write("ROA", "a", "1");
        store.write("ROA", "b", "2");
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(store.read("ROA", "b"), "2");
    }
    EXPECT_EQ(readFile(path), "[ROA]\na=1\nb=2\n");
}

TEST(IniDocument, ReadsWhatOtherWritersLeave) {
    // Shows the parse rules by example: a key before any section is dropped; blanks around a key
    // are trimmed; a line without "=" is skipped; the first of two equal keys wins ("R1"); a
    // repeated section ([roa]) is ignored as a whole; and a value is split at its first "=",
    // giving "a=b|".
    const IniDocument doc = IniDocument::parse(
        "stray=before any section\r\n[ROA]\r\n hostname: =R1\r\nno equals sign\r\n"
        "hostname:=second\r\n[roa]\r\nextra=dup section\r\n[ROB]\r\nip route=a=b|\r\n");
    EXPECT_EQ(*doc.find("ROA", "hostname:"), "R1");
    EXPECT_EQ(doc.find("ROA", "extra"), nullptr);
    EXPECT_EQ(*doc.find("ROB", "ip route"), "a=b|");
    EXPECT_EQ(doc.find("", "stray"), nullptr);
}

// A file system whose writes fail while `failing` is set.
class FlakyFileSystem : public LocalFileSystem {
  public:
    bool failing = false;
    int replaceCalls = 0;
    // Every whole-file replace of the store passes through here, so setting `failing` makes each
    // of them fail.
    IoResult replaceAtomically(const std::string& path, const std::string& content) override {
        ++replaceCalls;
        if (failing)
            return IoResult::failure("No space left on device");
        return LocalFileSystem::replaceAtomically(path, content);
    }
};

TEST(ConfigStoreWriteFailure, IsReportedOnceAndTheChangeReachesDiskLater) {
    TempFolder folder;
    FlakyFileSystem files;
    const std::string path = folder.file("sim.ini");
    ConfigStore store(files, path);
    std::vector<std::string> reports;
    store.setWriteErrorHandler([&](const std::string& why) { reports.push_back(why); });

    store.write("ROA", "hostname:", "R1");
    files.failing = true;
    // Both writes return false, but only the first failure reaches the handler, which gets the
    // file system's reason text.
    EXPECT_FALSE(store.write("ROA", "password:", "cisco"));
    EXPECT_FALSE(store.write("ROA", "confreg", "0x2102"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "No space left on device");
    // The disk still holds the last complete file, and reads see every change.
    EXPECT_EQ(readFile(path), "[ROA]\nhostname:=R1\n");
    EXPECT_EQ(store.read("ROA", "confreg"), "0x2102");

    files.failing = false;
    // The first write that succeeds carries all the changes held in memory, in the order they were
    // made.
    EXPECT_TRUE(store.write("ROA", "rip", "yes"));
    EXPECT_EQ(readFile(path), "[ROA]\nhostname:=R1\npassword:=cisco\nconfreg=0x2102\nrip=yes\n");
}

// Counts the rewrites of the store's file.
class CountingFileSystem : public LocalFileSystem {
  public:
    IoResult replaceAtomically(const std::string& path, const std::string& content) override {
        ++rewrites;
        return LocalFileSystem::replaceAtomically(path, content);
    }
    int rewrites = 0;
};

TEST(ConfigStoreRewrites, OnlyARealChangeRewritesTheFile) {
    TempFolder folder;
    CountingFileSystem files;
    const std::string path = folder.file("sim.ini");
    ConfigStore store(files, path);
    struct Case {
        const char* what;
        // `change` returns the store call's result, and `rewrites` is the number of file replaces
        // it must cause.
        std::function<bool()> change;
        int rewrites;
    };
    // The cases run in order on one store, so each sees what the earlier ones left: "the same
    // value" finds the R1 that "a new key" wrote.
    const Case cases[] = {
        {"a new key", [&] { return store.write("ROA", "hostname:", "R1"); }, 1},
        {"the same value", [&] { return store.write("ROA", "hostname:", "R1"); }, 0},
        {"the same value, key in other case", [&] { return store.write("roa", "HOSTNAME:", "R1"); },
         0},
        {"the same value after line breaks become blanks",
         [&] {
             // This first write adds the key and causes the single rewrite. The second, once its
             // line break becomes a blank, equals "a b" and writes nothing.
             store.write("ROA", "motd", "a b");
             return store.write("ROA", "motd", "a\nb");
         },
         1},
        {"another value", [&] { return store.write("ROA", "hostname:", "R2"); }, 1},
        {"a value in other case", [&] { return store.write("ROA", "hostname:", "r2"); }, 1},
        {"an empty value for an absent key", [&] { return store.write("ROA", "to", ""); }, 1},
        {"an absent key deleted", [&] { return store.deleteKey("ROA", "nothing"); }, 0},
        {"a key of an absent section deleted", [&] { return store.deleteKey("ROZ", "x"); }, 0},
        {"an absent section erased", [&] { return store.eraseSection("ROZ"); }, 0},
        {"a key deleted", [&] { return store.deleteKey("ROA", "to"); }, 1},
        {"a batch of equal values",
         [&] {
             ConfigStore::Batch batch(store);
             store.write("ROA", "hostname:", "r2");
             return store.write("ROA", "motd", "a b");
         },
         0},
    };
    for (const auto& c : cases) {
        const int before = files.rewrites;
        // Deleting or erasing something absent still returns true while writing nothing.
        EXPECT_TRUE(c.change()) << c.what;
        EXPECT_EQ(files.rewrites - before, c.rewrites) << c.what;
    }
    // Values keep their case, which is why "r2" replaced "R2" and caused a rewrite.
    EXPECT_EQ(readFile(path), "[ROA]\nhostname:=r2\nmotd=a b\n");
}

TEST(IniDocument, ALeadingByteOrderMarkIsSkipped) {
    for (const char* first : {"[ROA]", "[device]"}) {
        // The three bytes are the UTF-8 byte order mark, and the first section must still be found
        // behind it.
        const auto doc = IniDocument::parse(std::string("\xEF\xBB\xBF") + first + "\r\nx=1\r\n");
        // Strips the brackets, so "[ROA]" gives "ROA".
        const std::string section = std::string(first).substr(1, std::string(first).size() - 2);
        ASSERT_NE(doc.find(section, "x"), nullptr) << first;
        EXPECT_EQ(*doc.find(section, "x"), "1") << first;
    }
}

TEST_F(ConfigStoreTest, ValuesSurviveSaveAndLoadWhateverTheirCarriageReturns) {
    struct Case {
        const char* file;
        const char* value;  // as read, and as read again after every save
    } cases[] = {
        {"[ROA]\r\nv=a\r\n", "a"}, {"[ROA]\nv=a\r\r\n", "a "}, {"[ROA]\nv=a\rb\n", "a b"},
        {"[ROA]\nv=\r\r\r", "  "}, {"[ROA]\nv=a\rb", "a b"},
    };
    for (const auto& c : cases) {
        // `replaceContent` sets the whole file text. In the cases, a CRLF pair or a final lone CR
        // ends a line, and any other CR reads as a blank: "v=a\r\r\n" gives "a ".
        ASSERT_TRUE(store.replaceContent(c.file).ok);
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(store.read("ROA", "v"), c.value) << c.file << " round " << round;
            const std::string copy = folder.file("copy");
            ASSERT_TRUE(store.copyOut(copy).ok);
            ASSERT_TRUE(store.copyIn(copy).ok);
        }
    }
}

TEST_F(ConfigStoreTest, EveryStoredKeyReadsBack) {
    struct Case {
        const char* key;
        const char* value;
        bool stored;
    } cases[] = {
        {"ROAf0 ip", "10.0.0.1 255.0.0.0", true},
        {"vty-passwd", "[x]", true},
        {"a]", "b]", true},
        {"a=b", "c", false},
        {"[x", "y]", false},
        {"[x", "y", false},
        {" x", "y", false},
        {"x ", "y", false},
        {"", "y", false},
        // A line break would read back as a blank, under a key the store no
        // longer finds, and a second write would add the key twice.
        {"a\rb", "y", false},
        {"a\nb", "y", false},
    };
    for (const auto& c : cases) {
        // Each key is written three times, so a refused key stays refused and a stored one is
        // overwritten in place.
        EXPECT_EQ(store.write("ROA", c.key, c.value), c.stored) << c.key;
        EXPECT_EQ(store.write("ROA", c.key, "again"), c.stored) << c.key;
        EXPECT_EQ(store.write("ROA", c.key, c.value), c.stored) << c.key;
        EXPECT_EQ(store.has("ROA", c.key), c.stored) << c.key;
    }
    ConfigStore reopened(files, path);
    for (const auto& c : cases) {
        if (c.stored) {
            EXPECT_EQ(reopened.read("ROA", c.key, "<absent>"), c.value) << c.key;
        }
    }
    // No refused key left a section named "x" in the file.
    EXPECT_FALSE(reopened.hasSection("x"));
}

TEST(LocalFileSystem, ReplacingIsAtomicAndLeavesNoTemporaryFiles) {
    TempFolder folder;
    LocalFileSystem files;
    const std::string path = folder.file("sim.ini");
    ASSERT_TRUE(files.replaceAtomically(path, "[A]\nx=1\n").ok);
    ASSERT_TRUE(files.replaceAtomically(path, "[A]\nx=2\n").ok);
    EXPECT_EQ(readFile(path), "[A]\nx=2\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    // Only sim.ini is left in the folder, so the replace left no temporary file behind.
    EXPECT_EQ(entries, 1);
}

TEST(LocalFileSystem, AFolderThatCannotBeWrittenKeepsTheOldFile) {
    // Root ignores the folder's permissions, so the test could not fail the write.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write anywhere";
    TempFolder folder;
    LocalFileSystem files;
    const std::string path = folder.file("sim.ini");
    ASSERT_TRUE(files.replaceAtomically(path, "old").ok);
    // The folder keeps owner read and execute but loses write, so no new file can be made in it,
    // and the old content must survive.
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(files.replaceAtomically(path, "new").ok);
    EXPECT_EQ(readFile(path), "old");
}

// Both file systems give a file's lock to one holder at a time: a second
// taker is refused as by a holder, not by a failure, and the lock is free
// again once its holder is destroyed.
TEST(FileLocks, OneHolderAtATimeUntilTheHolderIsDestroyed) {
    TempFolder folder;
    LocalFileSystem local;
    MemoryFileSystem memory;
    const struct {
        const char* name;
        FileSystem& files;
    } cases[] = {{"local", local}, {"memory", memory}};
    for (const auto& c : cases) {
        const std::string path = folder.file(std::string(c.name) + ".lock");
        std::string error;
        // A granted lock is an owning handle that creates the lock file. A refusal is a null
        // handle.
        auto first = c.files.lockExclusively(path, &error);
        ASSERT_NE(first, nullptr) << c.name << ": " << error;
        EXPECT_TRUE(c.files.exists(path)) << c.name;
        error = "left over";
        EXPECT_EQ(c.files.lockExclusively(path, &error), nullptr) << c.name;
        // `error` is cleared on a refusal caused by another holder, which tells it apart from a
        // failure that reports a reason.
        EXPECT_EQ(error, "") << c.name;
        EXPECT_NE(c.files.lockExclusively(path + ".other", &error), nullptr) << c.name;
        // Destroying the handle releases the lock, so the next take succeeds.
        first.reset();
        EXPECT_NE(c.files.lockExclusively(path, &error), nullptr) << c.name;
    }
}

}  // namespace
}  // namespace pw
