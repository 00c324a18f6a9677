// The game installed from this build as a Debian program would be: into a scratch DESTDIR with the prefix
// /usr, run from a folder that is not the build, and packed by CPack into a .deb.

#include "../support/built_program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing screenshot shows up later as
// a size of zero by zero and not as a crash.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs a shell command; its exit status, with standard output and error in *output.
int run(const std::string& command, std::string* output = nullptr) {
    // The process id in the name keeps test programs that run at the same time from writing over
    // each other's capture.
    const fs::path capture = fs::temp_directory_path() / ("lumaro-packaging-" + std::to_string(::getpid()) + ".txt");
    const int raw = std::system((command + " > '" + capture.string() + "' 2>&1").c_str());
    if (output != nullptr) {
        *output = readFile(capture);
    }
    fs::remove(capture);
    // A shell that could not be started, or a command ended by a signal, gives -1, so a comparison
    // with 0 holds only for a normal, successful exit.
    return raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

bool onPath(const std::string& program) {
    // command -v is built into the shell and succeeds only when the name can be run, so no helper
    // program is needed to look.
    return run("command -v " + program) == 0;
}

// The sizes come from the build as text between commas: "48,128" gives 48 and 128. An empty text
// is reported as a failure, as otherwise the icon checks would pass without looking at one icon.
std::vector<int> iconSizes() {
    std::vector<int> sizes;
    EXPECT_STRNE(LUMARO_ICON_SIZES, "");
    std::istringstream list(LUMARO_ICON_SIZES);
    for (std::string size; std::getline(list, size, ',');) {
        sizes.push_back(std::stoi(size));
    }
    return sizes;
}

// The files a user expects of the program, under the prefix, with the folder the programs are in.
std::vector<std::string> expectedFiles(const std::string& programs) {
    std::vector<std::string> files = {programs + "/lumaro",
                                      programs + "/lumaro-sim",
                                      "share/lumaro/manifest.txt",
                                      "share/lumaro/title/logo.png",
                                      "share/applications/lumaro.desktop",
                                      "share/doc/lumaro/copyright",
                                      "share/man/man6/lumaro.6.gz",
                                      "share/man/man6/lumaro-sim.6.gz"};
    // Size 48, for instance, asks for share/icons/hicolor/48x48/apps/lumaro.png.
    for (int size : iconSizes()) {
        const std::string n = std::to_string(size);
        files.push_back("share/icons/hicolor/" + n + "x" + n + "/apps/lumaro.png");
    }
    return files;
}

// Width and height from a PNG's header; zero when the bytes are not a PNG.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
    // The length comes first because the height is read from bytes 20 to 23. Before it stand the
    // 8-byte signature, the length and type of the first chunk, and the width at byte 16.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        return {0, 0};
    }
    auto be32 = [&bytes](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // Plain char may be signed, and a byte of 0x80 or more would then fill the upper bits
            // with ones. The bytes 00 00 01 E0 give 1 * 256 + 224 = 480.
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return v;
    };
    return {be32(16), be32(20)};
}

// Gives each test an empty folder of its own and removes it afterwards, whether or not the test
// passed.
class Scratch : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X letters in place, so it needs a string that
        // can be changed, and dir_ is set only after the call.
        std::string pattern = (fs::temp_directory_path() / "lumaro-install-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The form with an error code does not throw, so a folder that cannot be removed does not
        // turn a passed test into a failed one.
        fs::remove_all(dir_, ignored);
    }
    fs::path dir_;
};

using InstalledGame = Scratch;

TEST_F(InstalledGame, RunsFromItsInstalledFilesWithoutAFlag) {
    const fs::path root = dir_ / "root";
    std::string out;
    // DESTDIR is put in front of the prefix, so the files land in root/usr while the program is
    // installed as if for /usr. The quotes join up because the LUMARO names are string literals.
    ASSERT_EQ(
        run("DESTDIR='" + root.string() + "' '" LUMARO_CMAKE "' --install '" LUMARO_BUILD_DIR "' --prefix /usr", &out),
        0)
        << out;
    for (const std::string& file : expectedFiles("bin")) {
        EXPECT_TRUE(fs::is_regular_file(root / "usr" / file)) << file;
    }
    EXPECT_FALSE(fs::exists(root / "usr/share/lumaro/fonts")) << "the fonts are the system's own";
    // The validator is optional: without it the menu entry is only checked to be there.
    if (onPath("desktop-file-validate")) {
        EXPECT_EQ(
            run("desktop-file-validate '" + (root / "usr/share/applications/lumaro.desktop").string() + "'", &out), 0)
            << out;
    }

    // From a folder of its own, with nothing pointing at the build: the resources are found beside the
    // program, as ../share/lumaro.
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before the game reads it.
    std::ofstream(home / "logo.script") << "wait 0.5\nexpect-scene LogoLayer\n";
    // Removing LUMARO_RESOURCES keeps a setting of the developer's shell from hiding a failed
    // search, and XDG_DATA_HOME keeps the run away from the user's real saves. The cd makes the
    // relative script and screenshot names fall in this folder.
    ASSERT_EQ(run("cd '" + home.string() + "' && env -u LUMARO_RESOURCES XDG_DATA_HOME='" + home.string() + "' " +
                      programCommand((root / "usr/bin/lumaro").string()) +
                      " --headless --script logo.script --screenshot logo.png",
                  &out),
              0)
        << out;
    // Missing pictures are looked for in the output, since the exit status is not relied on to
    // reveal them.
    EXPECT_EQ(out.find("[asset] missing"), std::string::npos) << out;
    EXPECT_EQ(out.find("assets were missing"), std::string::npos) << out;
    EXPECT_EQ(pngSize(readFile(home / "logo.png")), std::make_pair(480u, 800u));
    EXPECT_TRUE(fs::is_regular_file(home / "lumaro" / "lumaroMoney.dat")) << "the saves go to $XDG_DATA_HOME/lumaro";
}

using DebianPackage = Scratch;

TEST_F(DebianPackage, HoldsTheProgramsResourcesMenuEntryAndIcons) {
    if (!onPath("dpkg-deb") || !onPath("dpkg-shlibdeps")) {
        GTEST_SKIP() << "dpkg-deb and dpkg-shlibdeps are needed to make and read a .deb (Debian's dpkg-dev)";
    }
    std::string out;
    // CPack reads its configuration from the current folder, hence the cd, while -B sends the
    // package to the scratch folder so that the build is not littered.
    ASSERT_EQ(run("cd '" LUMARO_BUILD_DIR "' && '" LUMARO_CPACK "' -G DEB -B '" + dir_.string() + "'", &out), 0) << out;
    std::vector<fs::path> debs;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
        if (entry.path().extension() == ".deb") {
            debs.push_back(entry.path());
        }
    }
    // Must stop the test when it fails, because debs[0] is used next.
    ASSERT_EQ(debs.size(), 1u) << out;
    const std::string deb = debs[0].string();

    ASSERT_EQ(run("dpkg-deb -c '" + deb + "'", &out), 0) << out;
    std::set<std::string> listed;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // Each line of the listing ends with the path, as in " ./usr/games/lumaro". Skipping the
        // three characters of the match leaves "usr/games/lumaro", the form looked up below.
        const std::size_t at = line.find(" ./");
        if (at != std::string::npos) {
            listed.insert(line.substr(at + 3));
        }
    }
    // The package puts the programs in usr/games, whereas the plain install above uses usr/bin.
    for (const std::string& file : expectedFiles("games")) {
        EXPECT_EQ(listed.count("usr/" + file), 1u) << file;
    }

    ASSERT_EQ(run("dpkg-deb -f '" + deb + "' Depends", &out), 0) << out;
    // Names are searched for anywhere in the field, so version conditions after them do not
    // matter. The fonts must be listed because the game does not install its own.
    for (const char* package :
         {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0", "libcurl4",
          "libjsoncpp25", "fonts-liberation", "fonts-wqy-microhei", "fonts-tlwg-loma-ttf", "fonts-lohit-deva"}) {
        EXPECT_NE(out.find(package), std::string::npos) << package << " is not among: " << out;
    }
    if (onPath("lintian")) {
        // Only errors fail the test; warnings from lintian are let through.
        EXPECT_EQ(run("lintian --fail-on error '" + deb + "'", &out), 0) << out;
    }
}

} // namespace
