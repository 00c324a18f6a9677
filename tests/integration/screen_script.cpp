/*
 * Reads a script file whole, scans it once line by line into a ScreenScript and later plays that
 * in a sandbox. The same text serves twice: the scan picks out header values and screenshot names,
 * and runIn passes the text on unchanged with the setup built from it. Failures travel in the
 * error field rather than as exceptions, so a caller looks there before running.
 */
#include "screen_script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".script";

bool hexDigit(char c, std::uint8_t& value) {
    if (c >= '0' && c <= '9') {
        value = static_cast<std::uint8_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
        value = static_cast<std::uint8_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
        value = static_cast<std::uint8_t>(c - 'A' + 10);
    } else {
        return false;
    }
    return true;
}

// Appends the bytes to what the vector already holds. On a bad digit the bytes decoded so far stay
// in it, so the result counts only when this returns true. An empty string is refused, which means
// a save line cannot ask for an empty file.
bool decodeHex(const std::string& hex, std::vector<std::uint8_t>& bytes) {
    if (hex.empty() || hex.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        std::uint8_t high = 0;
        std::uint8_t low = 0;
        if (!hexDigit(hex[i], high) || !hexDigit(hex[i + 1], low)) {
            return false;
        }
        // The first digit is the high half: "a7" gives 10 and 7, so 160 + 7 = 167.
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return true;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// The value of a header line "# KEY: VALUE", or false when the line is not one.
bool headerValue(const std::string& line, std::string_view key, std::string& value) {
    const std::string prefix = "# " + std::string(key) + ":";
    // Searching backwards from position 0 can only match at the start of the line, so a key
    // further along does not count.
    if (line.rfind(prefix, 0) != 0) {
        return false;
    }
    value = line.substr(prefix.size());
    // For a blank value the search gives npos and the erase empties the string, so "# flags:"
    // yields "" and still returns true.
    value.erase(0, value.find_first_not_of(' '));
    return true;
}

ScreenScript parseScreenScript(const std::string& name, const std::string& text) {
    ScreenScript script;
    script.name = name;
    script.text = text;
    std::istringstream lines(text);
    int number = 0;
    // Headers are recognised on any line, not just at the top. A repeated clock replaces the
    // earlier one, while flags and saves add up.
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::string value;
        if (headerValue(line, "clock", value)) {
            script.setup.clock = value;
        } else if (headerValue(line, "flags", value)) {
            for (const std::string& flag : words(value)) {
                script.setup.flags.push_back(flag);
            }
        } else if (headerValue(line, "save", value)) {
            const std::vector<std::string> parts = words(value);
            std::vector<std::uint8_t> bytes;
            // The count is tested first because parts[1] exists only with two words; a file name
            // containing a blank therefore fails here.
            if (parts.size() != 2 || !decodeHex(parts[1], bytes)) {
                // Scanning goes on after a bad save line, so with several of them the error names
                // the last.
                script.error = name + " line " + std::to_string(number) + ": expected \"# save: FILE HEX\"";
                continue;
            }
            script.saves.emplace_back(parts[0], bytes);
        } else if (line.rfind("screenshot ", 0) == 0) {
            script.screenshots.push_back(line.substr(std::string("screenshot ").size()));
        }
    }
    return script;
}

} // namespace

ScreenScript load_screen_script(const std::string& name) {
    std::ifstream in(fs::path(LUMARO_SCREEN_SCRIPTS) / (name + std::string(kExtension)), std::ios::binary);
    if (!in) {
        ScreenScript missing;
        missing.name = name;
        missing.error = "no script " + name;
        return missing;
    }
    return parseScreenScript(name, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

std::vector<std::string> screen_script_names() {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(LUMARO_SCREEN_SCRIPTS, error)) {
        if (entry.path().extension() == kExtension) {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Does not look at error: a script with a malformed save line would run without that save.
RunOutcome ScreenScript::runIn(LumaroSandbox& sandbox) const {
    for (const auto& [file, bytes] : saves) {
        sandbox.writeSave(file, bytes);
    }
    return sandbox.run(text, setup);
}
