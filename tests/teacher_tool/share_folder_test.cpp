// Which folders `share` turns into an smb.conf section. The share is writable
// by every student as a guest, so a wrong path or owner is not a cosmetic
// fault: '%m' splits the hand-ins per machine, a line break adds a share of
// its own, and `force user = root` lets guests write anywhere.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "classroom_tool.hpp"
#include "share_folder.hpp"

namespace pw::test {
namespace {

namespace fs = std::filesystem;
using classroom::systemFolder;
using classroom::unsafePathCharacters;

// `faultPart` is a substring the rule's message must contain; an empty one means the rule must
// return no fault.
struct TextCase {
    std::string text;
    std::string faultPart;  // empty: accepted
};

// gtest evaluates a streamed message only when its assertion fails, so `*fault` is read only when
// a fault exists. ASSERT_TRUE ends the case before `fault->find` runs on an empty optional.
void checkRule(std::optional<std::string> (*rule)(std::string_view),
               const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto fault = rule(c.text);
        if (c.faultPart.empty()) {
            EXPECT_FALSE(fault) << *fault;
        } else {
            ASSERT_TRUE(fault);
            EXPECT_NE(fault->find(c.faultPart), std::string::npos) << *fault;
        }
    }
}

// Non-ASCII UTF-8, ';', '#' and an inner backslash are accepted. '%' anywhere, CR or LF, a tab or
// DEL, a double quote, a trailing blank, invalid UTF-8 (including an encoded surrogate) and a
// relative path are refused. So is a trailing backslash, which smb.conf reads as continuing the
// line.
TEST(ShareFolderRules, PathCharactersSmbConfCannotHold) {
    checkRule(unsafePathCharacters, {
                                        {"/srv/homework", ""},
                                        {"/home/teacher/作业 2024", ""},
                                        {"/srv/a;b#c", ""},
                                        {"/srv/back\\slash/inside", ""},
                                        {"/srv/%m", "'%'"},
                                        {"/srv/homework%", "'%'"},
                                        {"/srv/a\nb", "line break"},
                                        {"/srv/a\r", "line break"},
                                        {"/srv/x\\", "ends in '\\'"},
                                        {"/srv/a\tb", "control character"},
                                        {"/srv/a\x7f", "control character"},
                                        {"/srv/\"quoted\"", "'\"'"},
                                        {"/srv/homework ", "blank"},
                                        {"/srv/\xff\xfe", "not UTF-8"},
                                        {"/srv/\xed\xa0\x80", "not UTF-8"},  // a surrogate
                                        {"srv/homework", "not an absolute path"},
                                    });
}

// A listed folder itself is reported as a "system folder", and a folder below some of them as
// "lies in" that folder. /tmp, /home and /var refuse only themselves, while /var/lib refuses what
// lies in it, so /var/www/homework passes. Matching is by whole path component, so /etcetera is
// accepted.
TEST(ShareFolderRules, SystemFoldersAndWhatLiesInThem) {
    const std::string system = "system folder";
    checkRule(systemFolder, {
                                {"/", system},
                                {"/etc", system},
                                {"/etc/samba", "lies in /etc"},
                                {"/usr", system},
                                {"/usr/local/share/homework", "lies in /usr"},
                                {"/bin", system},
                                {"/boot", system},
                                {"/dev", system},
                                {"/dev/shm/homework", "lies in /dev"},
                                {"/proc", system},
                                {"/sys", system},
                                {"/root", system},
                                {"/root/homework", "lies in /root"},
                                {"/var", system},
                                {"/var/lib/homework", "lies in /var/lib"},
                                {"/lib", system},
                                {"/lib64", system},
                                {"/sbin", system},
                                {"/home", system},
                                {"/tmp", system},
                                {"/srv/homework", ""},
                                {"/tmp/homework", ""},
                                {"/var/www/homework", ""},
                                {"/home/teacher/homework", ""},
                                {"/opt/pathwick/homework", ""},
                                // A name that merely begins like a system folder.
                                {"/etcetera", ""},
                                {"/usr2/homework", ""},
                                {"/rootbeer", ""},
                            });
}

// A scratch folder the way a teacher's own folder is: owned by someone other
// than root. Run as root, the test hands it to `nobody`.
class ShareCommand : public ::testing::Test {
  protected:
    // base is canonical so that expected paths match what `share` prints after it resolves links
    // in the scratch path. Under root the owner becomes `nobody`, or the test is skipped without
    // it; otherwise it is the effective user. If getpwuid fails, owner stays empty and ownerId
    // stays 0.
    void SetUp() override {
        base = fs::canonical(scratch.path());
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody)
                GTEST_SKIP() << "no user 'nobody' to own the folder";
            owner = nobody->pw_name;
            ownerId = nobody->pw_uid;
        } else if (const passwd* me = ::getpwuid(::geteuid())) {
            owner = me->pw_name;
            ownerId = me->pw_uid;
        }
    }

    // A folder named `name` in the scratch folder, owned by the teacher.
    fs::path teachersFolder(const std::string& name) {
        // The chown happens only under root, because a non-root user already owns what it creates.
        // gid -1 leaves the group unchanged.
        const fs::path folder = base / name;
        fs::create_directory(folder);
        if (::geteuid() == 0 && ::chown(folder.c_str(), ownerId, static_cast<gid_t>(-1)) != 0)
            ADD_FAILURE() << "cannot hand " << folder << " to " << owner;
        return folder;
    }

    ScratchFolder scratch;
    fs::path base;
    std::string owner;
    // Used by chown in teachersFolder and set only in SetUp; `owner` is the name expected on the
    // force user line.
    uid_t ownerId = 0;
};

// Paths are resolved before they are checked, so "/tmp/../etc" and "/etc/" are both refused as
// /etc. Every refusal exits with status 2 and writes nothing to stdout.
TEST_F(ShareCommand, RefusesEachUnsafeFolderWithAReason) {
    struct Case {
        std::string argument;
        std::string reasonPart;
    };
    std::vector<Case> cases = {
        {teachersFolder("hand-ins %m").string(), "holds '%'"},
        {teachersFolder("hand-ins\n[evil]\npath = tmp").string(), "line break"},
        {teachersFolder("hand-ins\\").string(), "ends in '\\'"},
        {teachersFolder("hand-ins\x01").string(), "control character"},
        {teachersFolder("hand-ins\x1b[2J").string(), "control character"},
        {"/tmp/../etc", "/etc is a system folder"},
        {"/etc/", "/etc is a system folder"},
        {"/usr/share", "lies in /usr"},
    };
    // Only folders that exist here are added, because a missing path is reported as "not a folder"
    // with status 1 rather than as a system folder.
    for (const char* system : {"/", "/etc", "/usr", "/bin", "/boot", "/dev", "/proc", "/sys",
                               "/root", "/var", "/lib", "/sbin"}) {
        if (fs::is_directory(system))
            cases.push_back({system, "system folder"});
    }
    // A link inside the scratch folder that points to /etc is refused as /etc, so the check
    // applies to the link's target and not to its name.
    fs::create_directory_symlink("/etc", base / "looks-harmless");
    cases.push_back({(base / "looks-harmless").string(), "/etc is a system folder"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        const ToolRun run = runClassroom({"share", c.argument});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.reasonPart), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        // The message names the path a terminal can show: no raw control character.
        EXPECT_EQ(run.err.find_first_of("\x01\x1b"), std::string::npos) << run.err;
    }
}

// The folder name contains a blank, and it must appear unchanged on the path line. The force user
// line must name the folder's owner from SetUp and never root.
TEST_F(ShareCommand, NormalFolderIsSharedAsItsOwner) {
    const fs::path folder = teachersFolder("hand-ins 2024");
    const ToolRun run = runClassroom({"share", folder.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("[qov$]\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n   path = " + folder.string() + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n   force user = " + owner + "\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("force user = root"), std::string::npos) << run.out;
}

// ".." segments and a trailing slash are resolved away, and the path line must equal the canonical
// folder.
TEST_F(ShareCommand, RelativePathIsWrittenAsTheCanonicalFolder) {
    const fs::path folder = teachersFolder("hand-ins");
    const std::string relative = (base / "hand-ins" / ".." / "hand-ins" / "").string();
    const ToolRun run = runClassroom({"share", relative});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n   path = " + folder.string() + "\n"), std::string::npos) << run.out;
}

// A directory created while running as root belongs to root. `share` must refuse it with status 2,
// suggest a chown, and print no force user line at all.
TEST_F(ShareCommand, FolderOfRootIsRefusedWithTheChownToRun) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a folder of root's";
    const fs::path folder = base / "made-by-sudo";
    fs::create_directory(folder);
    const ToolRun run = runClassroom({"share", folder.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("belongs to root"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("chown"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("force user"), std::string::npos) << run.out;
}

// A missing path or a regular file exits with status 1. A wrong argument count, or an option such
// as --port that `share` does not take, exits with status 2 and prints a usage line.
TEST_F(ShareCommand, MissingFolderOrWrongArgumentCount) {
    const ToolRun missing = runClassroom({"share", (base / "missing").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing: not a folder"), std::string::npos) << missing.err;

    const fs::path file = base / "file.txt";
    writeFile(file, "not a folder");
    EXPECT_EQ(runClassroom({"share", file.string()}).status, 1);

    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"share"},
                                               {"share", base.string(), base.string()},
                                               {"share", "--port", "1", base.string()}}) {
        const ToolRun run = runClassroom(args);
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace pw::test
