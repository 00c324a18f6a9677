// Runs the built lumaro program headless and checks what it leaves behind: exit statuses, screenshots,
// dumps, save files and the host log.

#include "../support/built_program.h"

#include <json/reader.h>
#include <json/value.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Starts the built program through the shell and judges it by what it leaves in a temporary folder
// that each test gets for itself. run() feeds a script on standard input, redirects both outputs
// to files there and returns the exit status; read, bytes, pngSize and json then look at those
// files or at the screenshots, dumps and logs that the run was asked for. data() puts the saves in
// the same folder, so several runs in one test share them, and the career and coach tests depend
// on that.
class LumaroRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lumaro-run-XXXXXX").string();
        // mkdtemp writes the real name over the six X's, hence the modifiable string. dir_ is set
        // only on success, so a failure leaves TearDown an empty path and nothing to remove.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Runs the program with these arguments (and the script text on standard input); returns the status.
    int run(const std::string& args, const std::string& input = "") {
        // Written even when empty: a program that reads standard input then meets its end instead
        // of waiting for a terminal.
        write("stdin.txt", input);
        const std::string command = programCommand(LUMARO_PROGRAM) + " --headless " + args + " < '" +
                                    path("stdin.txt") + "' > '" + path("stdout.txt") + "' 2> '" + path("stderr.txt") +
                                    "'";
        // std::system returns a wait status, not the exit status. A crash shows as -1 or as the
        // shell's 128 plus the signal, and no test expects either.
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        // The stream is a temporary and closes with the statement, so the text is in the file
        // before a run starts. Folders in the name must exist already.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        // A file that cannot be opened reads as empty text, which pngSize turns into (0, 0) and
        // json into a failed expectation.
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<unsigned char> bytes(const std::string& name) const {
        const std::string text = read(name);
        return {text.begin(), text.end()};
    }
    // Width and height from a PNG's header; (0, 0) when it is not a PNG.
    std::pair<int, int> pngSize(const std::string& name) const {
        const std::vector<unsigned char> b = bytes(name);
        // A PNG starts with 8 signature bytes, then the header chunk's length and type, 4 bytes
        // each, so the width is at 16 and the height at 20, and 24 bytes are needed.
        if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') {
            return {0, 0};
        }
        // Most significant byte first: 0, 0, 1, 224 gives 1 * 256 + 224 = 480.
        auto be32 = [&](std::size_t at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
        return {be32(16), be32(20)};
    }
    Json::Value json(const std::string& name) const {
        Json::Value value;
        std::istringstream in(read(name));
        Json::CharReaderBuilder builder;
        std::string errors;
        // EXPECT and not ASSERT, since ASSERT can only be used in functions that return nothing.
        // Unreadable text is reported here and the test goes on.
        EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << errors;
        return value;
    }
    std::string data() const { return "--data-dir '" + path("data") + "'"; }

    fs::path dir_;
};

struct StatusCase {
    // Becomes part of the test's name, so letters and digits only.
    const char* name;
    const char* args;
    const char* script; // on standard input when args name "--script -"
    int status;
    const char* message; // part of standard error, or ""
};

class LumaroExitStatus : public LumaroRun, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(LumaroExitStatus, TellsHowTheRunEnded) {
    const StatusCase& c = GetParam();
    EXPECT_EQ(run(data() + " " + c.args, c.script), c.status) << read("stderr.txt");
    // An empty message is found at position 0, so such a case checks the status alone.
    EXPECT_NE(read("stderr.txt").find(c.message), std::string::npos) << read("stderr.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LumaroExitStatus,
    ::testing::Values(
        StatusCase{"ScriptPasses", "--start demo --script -", "wait 0.2\nexpect-scene DemoLayer\n", 0, ""},
        StatusCase{"ExpectationFails", "--start demo --script -", "expect-scene TitleLayer\nwait 0.1\n", 1,
                   "expected scene TitleLayer"},
        StatusCase{"QuitEndsTheScript", "--start demo --script -", "quit\nexpect-scene Nothing\n", 0, ""},
        StatusCase{"BadNumberNamesTheLine", "--start demo --script -", "wait 1\n\ntap 10 x\n", 2,
                   "line 3: bad number 'x': tap 10 x"},
        StatusCase{"UnknownCommand", "--start demo --script -", "wait 1\nfly 1 2\n", 2,
                   "line 2: unknown command 'fly'"},
        StatusCase{"UnreadableScript", "--start demo --script /no/such/script", "", 2, "cannot read the script"},
        StatusCase{"UnknownFlag", "--start demo --wobble", "", 2, "wobble"},
        StatusCase{"ScriptNamesAFolder", "--start demo --script /", "", 2, "cannot read the script /: it is a folder"},
        StatusCase{"ScriptFromAnEndlessDevice", "--start demo --script /dev/zero", "", 2, "longer than 16 MiB"},
        StatusCase{"EmptyClock", "--start demo --clock '' --frames 2", "", 2, "--clock"},
        StatusCase{"ScreenshotOnAFullDevice", "--start demo --script -", "wait 0.1\nscreenshot /dev/full\n", 3,
                   "cannot write the screenshot"},
        StatusCase{"DumpOnAFullDevice", "--start demo --script -", "dump /dev/full\n", 3, "cannot write the dump"},
        StatusCase{"HostLogOnAFullDevice", "--host-log /dev/full --script -", "wait 1\n", 3,
                   "cannot write the host log"},
        StatusCase{"BadClock", "--start demo --clock tomorrow", "", 2, "--clock"},
        StatusCase{"FramesWithoutScript", "--start demo --frames 5", "", 0, "launch to first drawn frame"}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

struct ScriptSource {
    const char* name;
    // A bash command line; SCRIPT is the script file, PROGRAM the game's command. A writer into the FIFO gives
    // up on its own should the game never open it.
    const char* command;
};

// Googletest finds this by the argument's type and prints the name in its messages; without it the
// struct would be shown as raw bytes, pointers included.
void PrintTo(const ScriptSource& c, std::ostream* os) {
    *os << c.name;
}

class LumaroScriptSource : public LumaroRun, public ::testing::WithParamInterface<ScriptSource> {};

// A script that is not a plain file is read to its end like one: a pipe, a FIFO, a process substitution.
TEST_P(LumaroScriptSource, IsReadWhole) {
    write("s.script", "wait 0.2\nexpect-scene DemoLayer\ndump " + path("state.json") + "\n");
    std::string command = GetParam().command;
    auto put = [&command](const std::string& name, const std::string& value) {
        // Searches from the start again after each replacement, so a value must not contain the
        // name it replaces, or the loop would not end.
        for (std::size_t at; (at = command.find(name)) != std::string::npos;) {
            command.replace(at, name.size(), value);
        }
    };
    put("SCRIPT", "'" + path("s.script") + "'");
    put("FIFO", "'" + path("fifo") + "'");
    put("PROGRAM", programCommand(LUMARO_PROGRAM) + " --headless --start demo " + data());
    // Run from a file by bash, because std::system starts sh, which need not know process
    // substitution. In all three commands the game comes last, so the redirections and the status
    // are the game's.
    write("command.sh", command + " > '" + path("stdout.txt") + "' 2> '" + path("stderr.txt") + "'\n");
    const int raw = std::system(("bash '" + path("command.sh") + "'").c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << read("stderr.txt");
    EXPECT_EQ(json("state.json")["scene"].asString(), "DemoLayer");
}

// Opening a FIFO to write waits for a reader, so its writer runs in the background while the game
// opens the other end.
INSTANTIATE_TEST_SUITE_P(
    Runs, LumaroScriptSource,
    ::testing::Values(
        ScriptSource{"PipeOnStandardInput", "cat SCRIPT | PROGRAM --script /dev/stdin"},
        ScriptSource{"ProcessSubstitution", "PROGRAM --script <(cat SCRIPT)"},
        ScriptSource{"Fifo", "mkfifo FIFO && { timeout 20 sh -c 'cat SCRIPT > FIFO' & } && PROGRAM --script FIFO"}),
    [](const ::testing::TestParamInfo<ScriptSource>& info) { return std::string(info.param.name); });

TEST_F(LumaroRun, ANulInAFileNameIsAMalformedLine) {
    // The length is given because a string built from the bare literal would stop at the NUL. No
    // file named a may appear afterwards: the name must not be cut short there.
    EXPECT_EQ(run(data() + " --start demo --script -", std::string("wait 0.1\nscreenshot a\0b.png\n", 29)), 2);
    EXPECT_NE(read("stderr.txt").find("line 2: a NUL byte"), std::string::npos) << read("stderr.txt");
    EXPECT_FALSE(fs::exists(path("a")));
}

TEST_F(LumaroRun, AnErrorQuotesAtMostTwoHundredCharactersOfTheBadLine) {
    const std::string word(5000, 'x');
    EXPECT_EQ(run(data() + " --start demo --script -", "tap 1 " + word + "\n"), 2);
    const std::string message = read("stderr.txt");
    EXPECT_NE(message.find("line 1: bad number"), std::string::npos) << message;
    // Counts over the whole of standard error, so the quoted number and the quoted line share the
    // limit, out of 5000.
    EXPECT_LE(std::count(message.begin(), message.end(), 'x'), 200);
}

// The save folder is a file: nothing can be saved. The game runs, and says so once for each file.
TEST_F(LumaroRun, SavesThatFailAreReportedOnceEach) {
    write("data", "a file, not a folder");
    // Both charges change the balance while the save folder cannot be used, giving the money file
    // more than one chance to fail; the status stays 0 all the same.
    EXPECT_EQ(run(data() + " --script -", "wait 2\nhost setCharge 1000\nwait 1\nhost setCharge 1000\nwait 1\n"), 0);
    const std::string message = read("stderr.txt");
    std::size_t lines = 0;
    for (std::size_t at = message.find("cannot save " + path("data") + "/lumaroMoney.dat"); at != std::string::npos;
         at = message.find("cannot save " + path("data") + "/lumaroMoney.dat", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << message;
}

TEST_F(LumaroRun, DemonstrationWritesA480By800Screenshot) {
    ASSERT_EQ(run(data() + " --start demo --frames 120 --screenshot '" + path("out.png") + "'"), 0)
        << read("stderr.txt");
    EXPECT_EQ(pngSize("out.png"), std::make_pair(480, 800));
}

TEST_F(LumaroRun, TheSurfaceFlagGivesTheScreenshotsItsSize) {
    ASSERT_EQ(run(data() + " --start demo --frames 30 --surface 720x1200 --screenshot '" + path("out.png") + "'"), 0)
        << read("stderr.txt");
    EXPECT_EQ(pngSize("out.png"), std::make_pair(720, 1200));
}

TEST_F(LumaroRun, MalformedScriptRunsNothing) {
    // Only the third line is bad. The first would take a screenshot, so its absence shows that the
    // script is checked whole before a line runs; not even the save folder is made.
    write("bad.script", "screenshot \"" + path("early.png") + "\"\nwait 1\nwait x\n");
    EXPECT_EQ(run(data() + " --start game --host-log '" + path("host.log") + "' --script '" + path("bad.script") + "'"),
              2);
    EXPECT_FALSE(fs::exists(path("data")));
    EXPECT_FALSE(fs::exists(path("host.log")));
    EXPECT_FALSE(fs::exists(path("early.png")));
}

TEST_F(LumaroRun, ScriptCommandsWriteScreenshotsAndDumps) {
    // The quotes let the path hold a space, and the folder shots does not exist yet: the program
    // has to make it.
    const std::string script = "wait 0.5\nscreenshot \"" + path("shots/first shot.png") +
                               "\"\ntap 240 170\nwait 0.5\n" + "dump " + path("state.json") + "\n";
    ASSERT_EQ(run(data() + " --start demo --script -", script), 0) << read("stderr.txt");
    EXPECT_EQ(pngSize("shots/first shot.png"), std::make_pair(480, 800));
    Json::Value state = json("state.json");
    EXPECT_EQ(state["scene"].asString(), "DemoLayer");
    EXPECT_EQ(state["taps"].asInt(), 1);
    EXPECT_EQ(state["popup"].asInt(), 0);
    EXPECT_EQ(state["ex_lMyMoney"].asInt64(), 100000);
    ASSERT_EQ(state["ex_cInfo"].size(), 8u);
    EXPECT_EQ(state["ex_cInfo"][1].asInt(), 1);
}

// --timing reports the frames per screen and per timing label: a row for the logo, one for the screen the
// logo leads to and one for the labelled stretch, each with the number of frames it covered.
TEST_F(LumaroRun, TimingReportsFrameCostPerScreenAndLabel) {
    const std::string script = "wait 0.5\nexpect-scene LogoLayer\ntiming-label \"logo at rest\"\nwait 0.25\n"
                               "wait 1\n";
    ASSERT_EQ(run(data() + " --start game --timing --clock 2026-12-23T09:00:00 --script -", script), 0)
        << read("stderr.txt");
    const std::string err = read("stderr.txt");
    // A row starts on a new line with its label and at least two spaces; stoi skips the spaces and
    // reads the first number. A label without a row gives -1, which fails the checks below.
    auto framesOf = [&err](const std::string& label) {
        const std::size_t at = err.find("\n" + label + "  ");
        return at == std::string::npos ? -1 : std::stoi(err.substr(at + 1 + label.size()));
    };
    EXPECT_EQ(framesOf("LogoLayer"), 31) << err; // the first frame, then 30 frames of waiting
    // 0.25 s is 15 frames at 60 a second, so more than 15 means that the label holds into the next
    // wait.
    EXPECT_GT(framesOf("logo at rest"), 15) << err;
    EXPECT_GT(framesOf("BonusLayer"), 0) << err;
    EXPECT_NE(err.find("update min/median/p95"), std::string::npos) << err;
}

TEST_F(LumaroRun, HostCommandReachesTheGame) {
    const std::string script = "host setCharge 50000\nwait 0.1\ndump " + path("state.json") + "\n";
    ASSERT_EQ(run(data() + " --start demo --script -", script), 0) << read("stderr.txt");
    Json::Value state = json("state.json");
    EXPECT_EQ(state["ex_lMyMoney"].asInt64(), 150000);
    EXPECT_EQ(state["ex_cCharge"].asInt(), 1);
}

// A tour of the five tables from the game select screen: leaving a table leaves none of its pictures
// behind, so the select screen costs the same after every table.
TEST_F(LumaroRun, LeavingATableLetsGoOfItsPictures) {
    const struct {
        const char* scene;
        int x, y; // its button on the select screen
    } tables[] = {{"BlackjackLayer", 80, 531},
                  {"BaccaratLayer", 240, 531},
                  {"RouletteLayer", 160, 243},
                  {"VideoPokerLayer", 400, 531},
                  {"SlotmachineLayer", 320, 243}};
    // The way through the bonus wheel and the title to the select screen. If a tap misses, the
    // next expect-scene fails the run with status 1 and names the scene it wanted.
    std::string script = "wait 1.5\nexpect-scene BonusLayer\nwait 0.5\ntap 240 50\nwait 8.5\ntap 240 50\nwait 2\n"
                         "expect-scene TitleLayer\ntap 240 300\nwait 1\nexpect-scene SelectLayer\n";
    int n = 0;
    for (const auto& table : tables) {
        script += "tap " + std::to_string(table.x) + " " + std::to_string(table.y) + "\nwait 1\nexpect-scene " +
                  table.scene + "\ntap 315 182\nwait 1\nback\nwait 0.5\ntap 320 120\nwait 1\n" +
                  "expect-scene SelectLayer\nwait 1\ndump " + path("select" + std::to_string(++n) + ".json") + "\n";
    }
    ASSERT_EQ(run(data() + " --start game --clock 2026-12-23T09:00:00 --script -", script), 0) << read("stderr.txt");
    // Measured after the first table, since the later dumps are compared with a select screen
    // reached the same way.
    const Json::UInt64 select = json("select1.json")["decodedPictureBytes"].asUInt64();
    // 480 * 800 * 4 is 1536000 bytes, one full screen; without this check, five zeros would pass
    // the comparison.
    EXPECT_GT(select, 480u * 800 * 4) << "at least the background is decoded";
    // Dump i follows entry i - 1 of the array: select2.json comes after BaccaratLayer.
    for (int i = 2; i <= n; ++i) {
        EXPECT_EQ(json("select" + std::to_string(i) + ".json")["decodedPictureBytes"].asUInt64(), select)
            << "after " << tables[i - 1].scene;
    }
}

TEST_F(LumaroRun, CoachStartsOnWithItsFlagAndTheHostSwitchesIt) {
    // 0 switches the coach off and 2 switches it on, so the argument is not a plain 0 or 1; the
    // log keeps it as sent.
    const std::string script = "wait 0.1\ndump " + path("first.json") + "\nhost setCoach 0\nwait 0.1\ndump " +
                               path("off.json") + "\nhost setCoach 2\nwait 0.1\ndump " + path("on.json") + "\n";
    ASSERT_EQ(run(data() + " --start demo --coach --host-log '" + path("host.log") + "' --script -", script), 0)
        << read("stderr.txt");
    EXPECT_TRUE(json("first.json")["coach"]["on"].asBool());
    EXPECT_FALSE(json("off.json")["coach"]["on"].asBool());
    EXPECT_TRUE(json("on.json")["coach"]["on"].asBool());
    const std::string log = read("host.log");
    EXPECT_NE(log.find(R"("dir":"callback","name":"setCoach","sig":"(I)V","args":[0])"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("dir":"callback","name":"setCoach","sig":"(I)V","args":[2])"), std::string::npos) << log;

    // Same save folder as the run before, which ended with the coach on: a demo run does not bring
    // that choice back.
    ASSERT_EQ(run(data() + " --start demo --script -", "dump " + path("plain.json") + "\n"), 0);
    EXPECT_FALSE(json("plain.json")["coach"]["on"].asBool()) << "off by default";
}

// The game's first start on an empty save folder: the logo for at least a second, the four save files,
// and the host hears of the consent request, the logo and the starting balance.
TEST_F(LumaroRun, FirstStartOfTheGameOnAnEmptySaveFolder) {
    // 0.9 s is still within the logo's second; at 1.4 s it must have given way.
    const std::string script = "wait 0.9\nexpect-scene LogoLayer\nwait 0.5\ndump " + path("state.json") + "\n";
    ASSERT_EQ(run(data() + " --start game --clock 2026-12-23T09:00:00 --host-log '" + path("host.log") + "' --script -",
                  script),
              0)
        << read("stderr.txt");
    EXPECT_NE(json("state.json")["scene"].asString(), "LogoLayer");

    EXPECT_EQ(bytes("data/lumaro.dat"), (std::vector<unsigned char>{0, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(bytes("data/lumaroMoney.dat"), (std::vector<unsigned char>{0xa0, 0x86, 0x01, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytes("data/lumaroTime.dat"),
              (std::vector<unsigned char>{'1', '2', '2', '3', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The value cannot be known beforehand, so only the shape is checked: 36 characters of text
    // and two zero bytes.
    const std::vector<unsigned char> uuid = bytes("data/lumaroUuid.dat");
    ASSERT_EQ(uuid.size(), 38u);
    EXPECT_EQ(uuid[36], 0);
    EXPECT_EQ(uuid[37], 0);

    const std::string log = read("host.log");
    const std::size_t money = log.find(R"("name":"doMyMoney","sig":"(J)V","args":[100000])");
    const std::size_t consent = log.find(R"("name":"ump_consentRequest","sig":"()V")");
    const std::size_t title = log.find(R"("name":"doTitle","sig":"()V")");
    // A text that is missing gives npos, the largest number, which could pass as later; so all
    // three must be found before their places are compared.
    ASSERT_NE(money, std::string::npos) << log;
    ASSERT_NE(consent, std::string::npos) << log;
    ASSERT_NE(title, std::string::npos) << log;
    EXPECT_LT(money, consent);
    EXPECT_LT(consent, title);
}

// A blackjack game played through the real screens (bonus wheel, title, select, the table's class popup, a
// stake and Deal, the user standing), then --career: the record holds that one game, and its payouts less its
// stakes are what the visit did to the balance.
TEST_F(LumaroRun, CareerPrintsTheGamesJustPlayed) {
    // The cards are not known in advance, so no amounts are expected, only that the record and the
    // saved balance agree. before.json is dumped on the select screen, before any stake is down.
    const std::string script = "wait 1.5\nexpect-scene BonusLayer\nwait 0.5\ntap 240 50\nwait 8.5\ntap 240 50\nwait 2\n"
                               "expect-scene TitleLayer\ntap 240 300\nwait 1\nexpect-scene SelectLayer\n"
                               "dump " +
                               path("before.json") +
                               "\n"
                               "tap 80 531\nwait 1\nexpect-scene BlackjackLayer\ntap 315 182\nwait 2.5\n"
                               "tap 240 280\nwait 1\ntap 360 38\nwait 26.5\ntap 295 38\nwait 18\n"
                               "quit\n";
    ASSERT_EQ(run(data() + " --clock 2026-12-23T09:00:00 --script -", script), 0) << read("stderr.txt");
    // The saved balance counts the next game's stake, already put down again, as the player's.
    std::int64_t saved = 0;
    const std::vector<unsigned char> money = bytes("data/lumaroMoney.dat");
    ASSERT_EQ(money.size(), 8u);
    // Lowest byte first in the file, so the loop runs from byte 7 down: 1, 2 and six zeros give 2
    // * 256 + 1 = 513.
    for (int i = 7; i >= 0; --i)
        saved = saved * 256 + money[static_cast<std::size_t>(i)];
    const std::int64_t change = saved - json("before.json")["ex_lMyMoney"].asInt64();

    ASSERT_EQ(run(data() + " --career --json"), 0) << read("stderr.txt");
    const Json::Value career = json("stdout.txt");
    for (const char* table : {"blackjack", "baccarat", "roulette", "videopoker", "slot"}) {
        SCOPED_TRACE(table);
        ASSERT_TRUE(career.isMember(table));
        for (const char* member : {"games", "won", "staked", "paid", "biggestWin"})
            EXPECT_TRUE(career[table][member].isInt64()) << member;
        if (std::string(table) != "blackjack") {
            EXPECT_EQ(career[table]["games"].asInt64(), 0);
        }
    }
    const Json::Value& blackjack = career["blackjack"];
    EXPECT_EQ(blackjack["games"].asInt64(), 1);
    EXPECT_GT(blackjack["staked"].asInt64(), 0);
    // Stake 1000 and be paid 2000, and both sides are 1000; lose it and both are -1000.
    EXPECT_EQ(blackjack["paid"].asInt64() - blackjack["staked"].asInt64(), change);
    EXPECT_EQ(blackjack["balances"].size(), 1u);

    ASSERT_EQ(run(data() + " --career"), 0) << read("stderr.txt");
    const std::string text = read("stdout.txt");
    EXPECT_NE(text.find("Career since the first launch"), std::string::npos) << text;
    EXPECT_NE(text.find("Blackjack          1"), std::string::npos) << text;
}

TEST_F(LumaroRun, CareerOfADamagedRecordIsAFreshOneAndTheFileIsKeptAside) {
    fs::create_directories(path("data"));
    write("data/lumaroCareer.dat", "not a career record");
    write("data/lumaroMoney.dat", std::string("\x10\x27\0\0\0\0\0\0", 8));
    ASSERT_EQ(run(data() + " --career --json"), 0) << read("stderr.txt");
    EXPECT_EQ(json("stdout.txt")["slot"]["games"].asInt64(), 0);
    // The damaged bytes are kept whole under another name, so a fresh record does not destroy
    // them.
    EXPECT_EQ(read("data/lumaroCareer.dat.damaged"), "not a career record");
    EXPECT_EQ(bytes("data/lumaroMoney.dat").size(), 8u) << "nothing else is touched";
    EXPECT_EQ(run(data() + " --json"), 2) << "--json alone is no command";
}

// The S key lays the career screen over the game select screen and back takes it away, leaving the screen's
// pixels as they were.
TEST_F(LumaroRun, TheCareerScreenOpensOverAScreenAndLeavesItAsItWas) {
    const std::string script = "wait 1.5\nexpect-scene BonusLayer\nwait 0.5\ntap 240 50\nwait 8.5\ntap 240 50\nwait 2\n"
                               "expect-scene TitleLayer\ntap 240 300\nwait 2\nexpect-scene SelectLayer\n"
                               "screenshot " +
                               path("before.png") + "\nkey S\nscreenshot " + path("open.png") +
                               "\nwait 1\nback\nscreenshot " + path("after.png") +
                               "\nexpect-scene SelectLayer\nkey s\nback\nscreenshot " + path("again.png") + "\n";
    ASSERT_EQ(run(data() + " --clock 2026-12-23T09:00:00 --script -", script), 0) << read("stderr.txt");
    EXPECT_EQ(pngSize("open.png"), std::make_pair(480, 800));
    // Whole files are compared, so the select screen must stand still and equal pixels must give
    // equal files. That before and open differ shows that the key did something; without it the
    // two checks below would prove little.
    EXPECT_NE(bytes("open.png"), bytes("before.png"));
    EXPECT_EQ(bytes("after.png"), bytes("before.png"));
    EXPECT_EQ(bytes("again.png"), bytes("before.png"));
}

// The coach's switch lives in the career record: --coach once keeps it on at the next launch, and the host
// switching it off is kept too.
TEST_F(LumaroRun, TheCoachsChoiceIsKeptBetweenLaunches) {
    // Three launches on one save folder: the first has the flag, the second finds the coach on
    // without it and switches it off, the third finds it off.
    ASSERT_EQ(run(data() + " --coach --frames 30"), 0) << read("stderr.txt");
    const std::string script = "wait 0.5\ndump " + path("on.json") + "\nhost setCoach 0\nwait 0.2\n";
    ASSERT_EQ(run(data() + " --script -", script), 0) << read("stderr.txt");
    EXPECT_TRUE(json("on.json")["coach"]["on"].asBool());
    ASSERT_EQ(run(data() + " --script -", "wait 0.5\ndump " + path("off.json") + "\n"), 0) << read("stderr.txt");
    EXPECT_FALSE(json("off.json")["coach"]["on"].asBool());
}

} // namespace
