/*
 * Tests how the program decides where its files live. userDataFolder builds a per-user data folder
 * from XDG_DATA_HOME and HOME values. programLayout looks at the folder of the executable to tell
 * a build tree from an installed prefix and to locate the exercise labs. programFolder picks the
 * folder to use from an optional chosen path and that layout, and writes an error text when it
 * refuses.
 */
#include "app/program_folder.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "test_support.hpp"

namespace pw {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, UserDataFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    };
    // An absolute XDG_DATA_HOME is used with or without a trailing slash. An unset, empty or
    // relative one falls back to HOME/.local/share. With HOME unset or empty as well, the result
    // is "".
    const Case cases[] = {
        {"/data", "/home/t", "/data/pathwick/"},
        {"/data/", "/home/t", "/data/pathwick/"},
        {nullptr, "/home/t", "/home/t/.local/share/pathwick/"},
        {"", "/home/t", "/home/t/.local/share/pathwick/"},
        {"relative/data", "/home/t", "/home/t/.local/share/pathwick/"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), c.expected);
    }
}

// Sets an environment variable for the life of a test.
class ScopedEnv {
  public:
    // Saves any old value before overwriting it, so the destructor can put that value back or
    // unset a name that was unset before.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = ::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name passed in must outlive the object; the tests pass
    // string literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ProgramFolder, ABuildTreeKeepsItsFilesBesideTheProgram) {
    test::TempFolder dir;
    // A labs folder beside the program marks a build tree. programFolder then returns the
    // program's own folder.
    fs::create_directories(dir.file("labs"));
    const ProgramLayout layout = programLayout(dir.path());
    EXPECT_FALSE(layout.installed);
    EXPECT_EQ(layout.exerciseLabs, dir.file("labs") + "/");
    std::string error;
    EXPECT_EQ(programFolder(std::nullopt, layout, &error), dir.path());
}

TEST(ProgramFolder, AnInstalledProgramKeepsItsFilesInTheUserDataFolder) {
    test::TempFolder prefix;
    test::TempFolder data;
    fs::create_directories(prefix.path() + "bin");
    fs::create_directories(prefix.path() + "share/pathwick/labs");
    ScopedEnv xdg("XDG_DATA_HOME", data.path());
    // Even where it could write into bin/ (as root, or a prefix of the user's own).
    const ProgramLayout layout = programLayout(prefix.path() + "bin");
    EXPECT_TRUE(layout.installed);
    EXPECT_EQ(layout.exerciseLabs,
              fs::canonical(prefix.path() + "share/pathwick/labs").string() + "/");
    std::string error;
    EXPECT_EQ(programFolder(std::nullopt, layout, &error), data.path() + "pathwick/");
    EXPECT_TRUE(fs::is_directory(data.path() + "pathwick"));
}

TEST(ProgramFolder, AChosenFolderWinsAndMustExist) {
    test::TempFolder dir;
    test::TempFolder chosen;
    const ProgramLayout layout = programLayout(dir.path());
    std::string error;
    // A chosen folder is returned in canonical form with a trailing slash. A missing one gives
    // nullopt plus an error text.
    EXPECT_EQ(programFolder(chosen.path(), layout, &error),
              fs::canonical(chosen.path()).string() + "/");
    EXPECT_EQ(programFolder(chosen.file("missing"), layout, &error), std::nullopt);
    EXPECT_NE(error.find("does not exist"), std::string::npos);
}

}  // namespace
}  // namespace pw
