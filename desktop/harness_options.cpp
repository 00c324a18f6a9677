/*
 * Turns the command line and a few environment variables into the options of a run, or into a
 * message and an exit code when there is nothing to run. HarnessEnvironment::current() gathers
 * what depends on the process, and the parser receives it as an argument. The defaults from it are
 * filled in first, CLI11 overwrites those that a flag names, and checks then run one after
 * another. The first that fails ends the parse through malformed().
 */
#include "desktop/harness_options.h"

#include "engine/clock.h"
#include "host/host_backend.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

std::string defaultDataDir(const HarnessEnvironment& env) {
    // A variable that is set but empty counts as unset. With only HOME=/home/user the result is
    // /home/user/.local/share/lumaro.
    if (env.xdgDataHome != nullptr && env.xdgDataHome[0] != '\0') {
        return std::string(env.xdgDataHome) + "/lumaro";
    }
    if (env.home != nullptr && env.home[0] != '\0') {
        return std::string(env.home) + "/.local/share/lumaro";
    }
    return ""; // no default: --data-dir is then required
}

std::string defaultResourcesDir(const HarnessEnvironment& env) {
    if (env.resources != nullptr && env.resources[0] != '\0') {
        return env.resources;
    }
    // Both layouts are found from the program's own folder: /opt/game/bin leads to
    // /opt/game/share/lumaro when installed, and /work/build/bin to /work/build/resources in a
    // build folder.
    const std::filesystem::path bin(env.executableDir);
    const std::filesystem::path folder = env.inBuildFolder ? bin / ".." / "resources" : bin / ".." / "share" / "lumaro";
    // Resolves the ".." in the text alone, without looking at the disk, so the folder need not
    // exist yet.
    return folder.lexically_normal().string();
}

bool isHostMethod(const std::string& name) {
    for (const HostMethod& method : host_methods()) {
        // The comparison is exact, including upper and lower case.
        if (method.name == name) {
            return true;
        }
    }
    return false;
}

HarnessOptionsParse malformed(std::string message) {
    HarnessOptionsParse out;
    out.outcome = HarnessOptionsParse::Outcome::Exit;
    // The same number as kExitMalformed in desktop/harness.h; the two must change together.
    out.exitCode = 2;
    out.message = "lumaro: " + std::move(message);
    return out;
}

} // namespace

HarnessEnvironment HarnessEnvironment::current(const char* argv0) {
    HarnessEnvironment env;
    // getenv returns pointers into the process environment, or null for an unset variable. They
    // are kept as they are, so the environment should not be changed while this object is in use.
    env.xdgDataHome = std::getenv("XDG_DATA_HOME");
    env.home = std::getenv("HOME");
    env.lang = std::getenv("LANG");
    env.resources = std::getenv("LUMARO_RESOURCES");
    std::error_code ec;
    // On Linux this link names the running program however it was started. Where it cannot be
    // read, argv0 is made absolute from the current folder instead.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        self = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", ec);
    }
    env.executableDir = self.parent_path().string();
    // Passing the error code makes a missing folder come out as false rather than as an exception.
    env.inBuildFolder = std::filesystem::is_directory(self.parent_path() / ".." / "resources", ec);
    return env;
}

HarnessOptionsParse parse_harness_options(int argc, const char* const* argv, const HarnessEnvironment& env) {
    CLI::App cli{"Lumaro: the casino game on the desktop, in a window or headless"};
    // CLI11 writes into these variables by reference, so one whose flag is absent keeps the value
    // given here.
    std::string dataDir = defaultDataDir(env);
    std::string resources = defaultResourcesDir(env);
    bool headless = false;
    int frames = 0;
    std::string script;
    std::string clock;
    std::string lang;
    std::string hostLog;
    std::string hostMissing;
    std::string screenshot;
    float scale = 0;
    std::string start = "auto";
    bool timing = false;
    bool hostRewards = false;
    std::string catalogue;
    std::string surface;
    bool career = false;
    bool json = false;
    bool coach = false;
    bool noCoach = false;

    cli.add_option("--data-dir", dataDir, "folder of the save files (default $XDG_DATA_HOME/lumaro)");
    cli.add_option("--resources", resources, "folder of the generated resources");
    cli.add_flag("--headless", headless, "no window: offscreen drawing, virtual clock, dummy audio");
    // The option pointers are kept where a flag's presence matters: count() tells a given --frames
    // 0, which is refused, from no --frames at all.
    CLI::Option* framesOption = cli.add_option("--frames", frames, "frames to run when there is no script");
    cli.add_option("--script", script, "script of commands to run (- for standard input)");
    CLI::Option* clockOption =
        cli.add_option("--clock", clock, "local start time of the virtual clock, YYYY-MM-DDTHH:MM:SS");
    CLI::Option* langOption = cli.add_option("--lang", lang, "language reported by the host (ko, zh-TW, ...)");
    cli.add_option("--host-log", hostLog, "write every host call and callback as a JSON line to FILE");
    cli.add_option("--host-missing", hostMissing, "host methods to leave out, separated by commas");
    cli.add_option("--screenshot", screenshot, "write a PNG of the last frame");
    CLI::Option* scaleOption = cli.add_option("--scale", scale, "window scale");
    CLI::Option* surfaceOption =
        cli.add_option("--surface", surface, "headless: the frame's size in pixels, WxH (default 480x800)");
    cli.add_option("--start", start, "first scene: auto (the game when its title screen exists), game or demo");
    cli.add_flag("--host-rewards", hostRewards, "simulate a watched rewarded video whenever one is offered");
    cli.add_flag("--coach", coach, "start with the coach on: the best play at blackjack and video poker (H toggles)");
    cli.add_flag("--no-coach", noCoach, "leave the coach out: the tables build none of its marks");
    cli.add_flag("--timing", timing, "print the launch time and, per screen, the frame cost (update and drawing)");
    cli.add_flag("--career", career, "print the career record of the save folder as a table, and end");
    cli.add_flag("--json", json, "with --career: print it as JSON");
    cli.add_option("--catalogue", catalogue,
                   "base address of the more-games server (http or https), \"moregame/main.json\" is read under it");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help has to be caught before ParseError, its base class; otherwise asking for help would
        // be answered as a malformed command line.
        HarnessOptionsParse out;
        out.outcome = HarnessOptionsParse::Outcome::Exit;
        out.message = cli.help();
        return out;
    } catch (const CLI::ParseError& e) {
        return malformed(e.what());
    }

    HarnessOptionsParse out;
    HarnessOptions& o = out.options;
    o.dataDir = dataDir;
    o.resourcesDir = resources;
    o.headless = headless;
    o.scriptPath = script;
    o.hostLog = hostLog;
    o.screenshot = screenshot;
    o.timing = timing;
    o.hostRewards = hostRewards;
    o.catalogue = catalogue;
    o.career = career;
    o.json = json;
    o.coach = coach;
    o.noCoach = noCoach;

    // Checked after parsing, so a folder from the flag makes up for a missing default, and an
    // explicitly empty --data-dir is refused too.
    if (o.dataDir.empty()) {
        return malformed("--data-dir must name a folder (there is no $XDG_DATA_HOME or $HOME)");
    }
    if (json && !career) {
        return malformed("--json only goes with --career");
    }
    if (framesOption->count() > 0) {
        if (frames <= 0) {
            return malformed("--frames must be a positive number of frames");
        }
        o.frames = frames;
    }
    if (clockOption->count() > 0) {
        std::time_t startTime = 0;
        if (!eng::Clock::parseLocal(clock.c_str(), startTime)) {
            return malformed("--clock must be a local time YYYY-MM-DDTHH:MM:SS, not '" + clock + "'");
        }
        o.clock = startTime;
    }
    if (langOption->count() > 0) {
        // An unknown code given by flag is an error. LANG is consulted only when the flag is
        // absent.
        std::optional<HostLanguage> language = host_language_from_flag(lang);
        if (!language) {
            return malformed("--lang must be a language code such as ko or zh-TW, not '" + lang + "'");
        }
        o.language = *language;
    } else {
        o.language = host_language_from_environment(env.lang);
    }
    std::stringstream names(hostMissing);
    // Splits at commas and skips empty pieces, so "a,,b," names just a and b. Spaces are not
    // trimmed: " b" is looked up with its space.
    for (std::string name; std::getline(names, name, ',');) {
        if (name.empty()) {
            continue;
        }
        if (!isHostMethod(name)) {
            return malformed("--host-missing: there is no host method '" + name + "'");
        }
        o.hostMissing.insert(name);
    }
    if (scaleOption->count() > 0) {
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // as well.
        if (!(scale > 0 && scale <= 8)) {
            return malformed("--scale must be above 0 and at most 8");
        }
        o.scale = scale;
    }
    if (surfaceOption->count() > 0) {
        int w = 0, h = 0;
        char x = 0, extra = 0;
        // Exactly three conversions must succeed. "960x1600" gives three, "960" only one, and
        // "960x1600px" gives four because the last %c catches trailing text. At the limit of 8192
        // a side, a frame takes 268,435,456 bytes.
        if (std::sscanf(surface.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w <= 0 || h <= 0 ||
            w > 8192 || h > 8192) {
            return malformed("--surface must be WIDTHxHEIGHT in pixels, each 1 to 8192, not '" + surface + "'");
        }
        o.surfaceWidth = w;
        o.surfaceHeight = h;
    }
    if (!catalogue.empty() && catalogue.rfind("http://", 0) != 0 && catalogue.rfind("https://", 0) != 0) {
        return malformed("--catalogue must be an http or https address, not '" + catalogue + "'");
    }
    if (start == "auto") {
        o.start = StartScene::Automatic;
    } else if (start == "game") {
        o.start = StartScene::Game;
    } else if (start == "demo") {
        o.start = StartScene::Demo;
    } else {
        return malformed("--start must be auto, game or demo, not '" + start + "'");
    }
    return out;
}
