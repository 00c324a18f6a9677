/*
 * Drives the file and asset-log services against a temporary directory that also acts as the
 * resource root. Names go in through FileSystem::get() or as full paths to the static read and
 * write functions, and results are checked against what is really on disk. Failure shows as false
 * or an empty optional, so the tests dereference a read only where the file must exist.
 */
#include "engine/file_system.h"

#include "platform_fixture.h"

#include <algorithm>

using namespace eng;
using namespace test_support;

namespace {

class Files : public PlatformTest {};

std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

} // namespace

TEST_F(Files, ResourceNamesResolveInsideTheRootOnly) {
    dir_.writeText("snd/button.ogg", "x");
    TempDir outside;
    outside.writeText("secret.txt", "s");
    // The target really exists in a sibling temporary directory, so a false result comes from
    // refusing the climb and not from a missing file.
    std::string climb = "../" + std::filesystem::path(outside.path()).filename().string() + "/secret.txt";
    struct Case {
        std::string name;
        bool found;
    };
    // A directory and an empty name are not resources. The last row shows that an absolute path is
    // looked up as given, even outside the root.
    const Case cases[] = {{"snd/button.ogg", true},
                          {"snd/./button.ogg", true},
                          {"snd/missing.ogg", false},
                          {"snd", false},
                          {"", false},
                          {climb, false},
                          {"snd/../../x.ogg", false},
                          {outside.file("secret.txt"), true}};
    for (const Case& c : cases) {
        EXPECT_EQ(FileSystem::get().resourceExists(c.name), c.found) << c.name;
    }
    EXPECT_EQ(FileSystem::get().fullPathForResource("snd/button.ogg"), dir_.file("snd/button.ogg"));
    EXPECT_EQ(*FileSystem::get().readResource("snd/button.ogg"), bytes("x"));
}

TEST_F(Files, WritableDirectoryIsCreatedAndEndsInASlash) {
    std::string where = dir_.file("data/deeper");
    FileSystem::get().setWritablePath(where);
    EXPECT_EQ(FileSystem::get().getWritablePath(), where + "/");
    EXPECT_TRUE(std::filesystem::is_directory(where));
}

TEST_F(Files, WriteReplacesTheWholeFileAndLeavesNoTemporary) {
    std::string path = dir_.file("lumaroMoney.dat");
    // The first content is 27 bytes and the second 5, so a write that did not truncate would leave
    // a 22-byte tail.
    ASSERT_TRUE(FileSystem::writeFile(path, bytes("a much longer first content")));
    ASSERT_TRUE(FileSystem::writeFile(path, bytes("short")));
    EXPECT_EQ(*FileSystem::readFile(path), bytes("short"));
    EXPECT_EQ(*FileSystem::readText(path), "short");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(Files, EmptyFileIsWrittenAndReadBack) {
    std::string path = dir_.file("empty.dat");
    ASSERT_TRUE(FileSystem::writeFile(path, {}));
    // An empty file must give an optional holding zero bytes, distinct from the empty optional of
    // a failed read.
    auto read = FileSystem::readFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->empty());
}

TEST_F(Files, FailedWriteKeepsTheOldContent) {
    std::string path = dir_.file("keep.dat");
    ASSERT_TRUE(FileSystem::writeFile(path, bytes("old")));
    // A directory stands where the file should go: the rename over it fails.
    std::string blocked = dir_.file("blocked");
    std::filesystem::create_directories(blocked + "/inside");
    EXPECT_FALSE(FileSystem::writeFile(blocked, bytes("new")));
    // Missing parent directories are not created by writeFile; the call fails instead.
    EXPECT_FALSE(FileSystem::writeFile(dir_.file("no/such/dir/file.dat"), bytes("new")));
    EXPECT_EQ(*FileSystem::readFile(path), bytes("old"));
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

TEST_F(Files, ReadingWhatIsNotAFileGivesNothing) {
    EXPECT_FALSE(FileSystem::readFile(dir_.file("absent")).has_value());
    EXPECT_FALSE(FileSystem::readFile(dir_.path()).has_value());
    EXPECT_FALSE(FileSystem::readFile("").has_value());
}

TEST_F(Files, AssetLogKeepsEachNameOnceInOrder) {
    AssetLog::get().reportMissing("b.png", "no such picture");
    AssetLog::get().reportMissing("a.png", "no such picture");
    // A repeat with another reason adds nothing, and the order is that of first reports, not
    // alphabetical.
    AssetLog::get().reportMissing("b.png", "again");
    EXPECT_EQ(AssetLog::get().missing(), (std::vector<std::string>{"b.png", "a.png"}));
    AssetLog::get().clear();
    EXPECT_TRUE(AssetLog::get().missing().empty());
}
