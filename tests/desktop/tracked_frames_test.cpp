// The real screens played headless at a small and at a phone's size, every frame that is drawn only where it
// changed drawn whole as well: the two must have the same pixels, byte for byte.

#include "desktop/harness.h"
#include "desktop/harness_options.h"
#include "desktop/script.h"
#include "engine/software_canvas.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string and no error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parameter is the surface size as text; it goes to --surface and into the data folder's name,
// so the two sizes never share saves.
class TrackedFrames : public testing::TestWithParam<const char*> {};

TEST_P(TrackedFrames, EveryScreenDrawnWhereItChangedHasThePixelsOfTheWholeFrame) {
    const std::string text = readFile(LUMARO_SCREENS_SCRIPT);
    ScriptParse script = parse_script(text, LUMARO_SCREENS_SCRIPT);
    ASSERT_TRUE(script.ok()) << script.error;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / (std::string("lumaro-tracked-frames-") + GetParam());
    // A run that stopped at an assertion leaves its folder behind, and old saves could change the
    // walk.
    std::filesystem::remove_all(data);
    const std::vector<std::string> args = {"lumaro",      "--headless",         "--data-dir", data.string(),
                                           "--resources", LUMARO_RESOURCES_DIR, "--surface",  GetParam(),
                                           "--clock",     "2026-12-23T09:00:00"};
    // These pointers refer to the strings in args, which must therefore stay alive and unchanged
    // while the options are parsed.
    std::vector<const char*> argv;
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    HarnessOptionsParse parsed =
        parse_harness_options(int(argv.size()), argv.data(), HarnessEnvironment::current("lumaro"));
    ASSERT_NE(HarnessOptionsParse::Outcome::Exit, parsed.outcome) << parsed.message;
    reset_player_state();
    // The switch is static and not tied to one canvas, so it is set before the harness exists and
    // cleared again for later tests.
    eng::SoftwareCanvas::checkTrackedFrames(true);
    int status = 0;
    {
        Harness harness(parsed.options, script.commands, true);
        status = harness.run();
    }
    // Read after the harness has gone out of scope, so its whole life is counted.
    const eng::SoftwareCanvas::FrameCheck check = eng::SoftwareCanvas::frameCheck();
    eng::SoftwareCanvas::checkTrackedFrames(false);
    std::filesystem::remove_all(data);
    EXPECT_EQ(kExitOk, status);
    // Without this lower bound, zero differing frames would also pass when hardly any frame had
    // been compared.
    EXPECT_GT(check.frames, 1000) << "most frames of the walk are drawn only where they changed";
    EXPECT_EQ(0, check.differing) << "of " << check.frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Surfaces, TrackedFrames, testing::Values("480x800", "1080x1920"));

} // namespace
