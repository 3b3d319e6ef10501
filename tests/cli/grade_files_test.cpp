// The files a graded file's run sees: its program folder in memory, the rest
// on the disk. A write meant for the program folder never reaches the disk;
// a lab beside it is read, written and copied as a lab script expects.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "grade_files.hpp"
#include "temporary_folder.hpp"

namespace pw::cli {
namespace {

const std::string kFolder(GradingFiles::kProgramFolder);

std::string onDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GradeFiles, TheProgramFolderStaysInMemoryAndEverythingElseOnDisk) {
    TemporaryFolder disk;
    ASSERT_FALSE(disk.path().empty());
    const std::string lab = disk.path() + "/saved.lab";
    GradingFiles files;

    ASSERT_TRUE(files.replaceAtomically(kFolder + "sim.ini", "[device]\n").ok);
    EXPECT_EQ(files.readAll(kFolder + "sim.ini", nullptr), "[device]\n");
    EXPECT_EQ(files.sizeOf(kFolder + "sim.ini"), 9u);
    EXPECT_FALSE(std::filesystem::exists(kFolder + "sim.ini"));
    // Nothing of the write is left beside it for the next start to clear.
    files.removeLeftoverTemporaries(kFolder + "sim.ini");
    EXPECT_TRUE(files.exists(kFolder + "sim.ini"));

    ASSERT_TRUE(files.saveOver(lab, "a lab").ok);
    EXPECT_EQ(onDisk(lab), "a lab");
    EXPECT_TRUE(files.exists(lab));
    EXPECT_FALSE(files.exists(kFolder + "saved.lab"));

    ASSERT_TRUE(files.remove(kFolder + "sim.ini").ok);
    EXPECT_FALSE(files.exists(kFolder + "sim.ini"));
    ASSERT_TRUE(files.remove(lab).ok);
    EXPECT_FALSE(std::filesystem::exists(lab));
}

// The message for a file that is missing reads the same wherever it lies.
TEST(GradeFiles, AMissingFileIsMissingInTheSameWords) {
    TemporaryFolder disk;
    GradingFiles files;
    LocalFileSystem local;
    std::string inMemory;
    std::string besides;
    std::string expected;
    EXPECT_FALSE(files.readAll(kFolder + "simb.ini", &inMemory));
    EXPECT_FALSE(files.readAll(disk.path() + "/simb.ini", &besides));
    EXPECT_FALSE(local.readAll(disk.path() + "/simb.ini", &expected));
    EXPECT_EQ(inMemory, expected);
    EXPECT_EQ(besides, expected);
}

TEST(GradeFiles, CopiesCrossBetweenMemoryAndDisk) {
    TemporaryFolder disk;
    const std::string outside = disk.path() + "/lab.txt";
    GradingFiles files;
    ASSERT_TRUE(files.replaceAtomically(kFolder + "sim.ini", "the store").ok);

    ASSERT_TRUE(files.copy(kFolder + "sim.ini", outside).ok);
    EXPECT_EQ(onDisk(outside), "the store");
    ASSERT_TRUE(files.saveOver(outside, "edited").ok);
    ASSERT_TRUE(files.copy(outside, kFolder + "simb.ini").ok);
    EXPECT_EQ(files.readAll(kFolder + "simb.ini", nullptr), "edited");
    ASSERT_TRUE(files.copy(outside, disk.path() + "/again.txt").ok);
    EXPECT_EQ(onDisk(disk.path() + "/again.txt"), "edited");
    EXPECT_FALSE(files.copy(kFolder + "missing", outside).ok);
    EXPECT_EQ(onDisk(outside), "edited");
}

// A save must not land on the program's own files, however the path is spelt.
TEST(GradeFiles, SameFileKnowsTheProgramFolder) {
    TemporaryFolder disk;
    const std::string outside = disk.path() + "/lab.txt";
    std::ofstream(outside) << "a lab";
    GradingFiles files;
    struct Case {
        std::string a;
        std::string b;
        bool same;
    };
    const Case cases[] = {
        {kFolder + "sim.ini", kFolder + "sim.ini", true},
        {kFolder + "sim.ini", kFolder + "./sim.ini", true},
        {kFolder + "sim.ini", kFolder + "x/../sim.ini", true},
        {kFolder + "sim.ini", kFolder + "simb.ini", false},
        {kFolder + "sim.ini", outside, false},
        {outside, disk.path() + "/./lab.txt", true},
        {outside, disk.path() + "/other.txt", false},
    };
    for (const Case& c : cases) EXPECT_EQ(files.sameFile(c.a, c.b), c.same) << c.a << " " << c.b;
}

}  // namespace
}  // namespace pw::cli
