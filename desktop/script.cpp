/*
 * Turns script text into checked commands without running them. parse_script cuts the text into
 * lines, tokenize splits a line into words, and readCommand looks the first word up in kCommands
 * and checks the others for that command. Trouble travels back as a reason text, empty when all is
 * well, to which parse_script adds the source name, line number and line. The first bad line ends
 * the parse, so the caller gets the whole script or an error.
 */
#include "desktop/script.h"

#include "host/host_callbacks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

struct Tokens {
    std::vector<std::string> words;
    // When set, words holds just what came before the bad word and must not be used.
    std::string error;
};

// A message quotes at most 200 characters of a bad line: its text and one word of it.
constexpr std::size_t kQuotedLine = 160;
constexpr std::size_t kQuotedWord = 40;

// Text over the limit keeps its first characters and gains "...", so a 45-character word is shown
// as 40 characters and three dots.
std::string clipped(std::string_view text, std::size_t most) {
    return text.size() <= most ? std::string(text) : std::string(text.substr(0, most)) + "...";
}

// Splits a line into words; an unquoted "#" ends the line.
Tokens tokenize(std::string_view line) {
    Tokens out;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') {
            break;
        }
        // Quotes may open and close inside a word: a"b c"d gives the one word "ab cd".
        std::string word;
        bool quoted = false;
        while (i < line.size()) {
            c = line[i];
            if (quoted) {
                // A backslash before anything but a quote or a backslash stays as written, so
                // "a\b" keeps its backslash. Outside quotes it has no special meaning at all.
                if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[i + 1];
                    i += 2;
                    continue;
                }
                if (c == '"') {
                    quoted = false;
                    ++i;
                    continue;
                }
                word += c;
                ++i;
                continue;
            }
            // "#" ends a word even without a blank before it: in "tap 1 2#x" the last word is 2,
            // and the outer loop then stops at the "#".
            if (c == ' ' || c == '\t' || c == '\r' || c == '#') {
                break;
            }
            if (c == '"') {
                quoted = true;
                ++i;
                continue;
            }
            word += c;
            ++i;
        }
        if (quoted) {
            out.error = "unterminated quote";
            return out;
        }
        // The word is kept even when empty, so "" counts as an argument; commands that need text
        // check for it themselves.
        out.words.push_back(std::move(word));
    }
    return out;
}

// The whole word must be a finite number: "1.5x" fails because the conversion stops before its
// end, and "inf" and "nan" convert but fail the finite check.
std::optional<double> parseNumber(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Nothing for an empty word, trailing characters such as "12a", or a value beyond long long, which
// from_chars reports as an error.
std::optional<long long> parseInteger(const std::string& word) {
    long long value = 0;
    const char* begin = word.data();
    const char* end = word.data() + word.size();
    if (begin != end && *begin == '+') {
        ++begin; // "+5" reads as 5, as in the other numbers
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end) {
        return std::nullopt;
    }
    return value;
}

struct CommandWord {
    std::string_view word;
    ScriptOp op;
};

// The verbs as scripts spell them. A new command needs a row here and a case in readCommand's
// switch.
constexpr CommandWord kCommands[] = {
    {"wait", ScriptOp::Wait},
    {"tap", ScriptOp::Tap},
    {"touch-down", ScriptOp::TouchDown},
    {"touch-move", ScriptOp::TouchMove},
    {"touch-up", ScriptOp::TouchUp},
    {"back", ScriptOp::Back},
    {"key", ScriptOp::Key},
    {"background", ScriptOp::Background},
    {"foreground", ScriptOp::Foreground},
    {"host", ScriptOp::Host},
    {"screenshot", ScriptOp::Screenshot},
    {"dump", ScriptOp::Dump},
    {"expect-scene", ScriptOp::ExpectScene},
    {"timing-label", ScriptOp::TimingLabel},
    {"quit", ScriptOp::Quit},
};

// Fills the command from its words; an empty result means it is good, otherwise the reason.
std::string readCommand(const std::vector<std::string>& words, ScriptCommand& cmd) {
    // The caller must pass at least one word; parse_script skips blank lines before it gets here.
    const std::string& verb = words[0];
    const CommandWord* known = nullptr;
    for (const CommandWord& candidate : kCommands) {
        if (candidate.word == verb) {
            known = &candidate;
        }
    }
    if (known == nullptr) {
        return "unknown command '" + clipped(verb, kQuotedWord) + "'";
    }
    cmd.op = known->op;
    const std::size_t argc = words.size() - 1;
    // Empty when the count fits, else a reason built from the verb, such as "tap takes X Y".
    auto expectArgs = [&](std::size_t n, const char* usage) -> std::string {
        return argc == n ? "" : verb + " takes " + usage;
    };
    switch (cmd.op) {
        case ScriptOp::Wait: {
            if (std::string why = expectArgs(1, "SECONDS"); !why.empty()) {
                return why;
            }
            std::optional<double> seconds = parseNumber(words[1]);
            if (!seconds) {
                return "bad number '" + clipped(words[1], kQuotedWord) + "'";
            }
            // Both ends are allowed. NaN cannot slip past these comparisons, because parseNumber
            // has already refused it.
            if (*seconds < 0 || *seconds > kMaxWaitSeconds) {
                return "wait must be between 0 and 86400 seconds";
            }
            cmd.seconds = *seconds;
            return "";
        }
        case ScriptOp::Tap:
        case ScriptOp::TouchDown:
        case ScriptOp::TouchMove:
        case ScriptOp::TouchUp: {
            if (std::string why = expectArgs(2, "X Y"); !why.empty()) {
                return why;
            }
            std::optional<double> x = parseNumber(words[1]);
            std::optional<double> y = parseNumber(words[2]);
            if (!x || !y) {
                // When both coordinates are bad, the message names the first.
                return "bad number '" + clipped(!x ? words[1] : words[2], kQuotedWord) + "'";
            }
            cmd.point = {static_cast<float>(*x), static_cast<float>(*y)};
            return "";
        }
        case ScriptOp::Back:
        case ScriptOp::Background:
        case ScriptOp::Foreground:
        case ScriptOp::Quit:
            return expectArgs(0, "no arguments");
        case ScriptOp::Key: {
            if (std::string why = expectArgs(1, "LETTER"); !why.empty()) {
                return why;
            }
            const std::string& letter = words[1];
            // The cast to unsigned char matters: isalpha and tolower are undefined for negative
            // values, which a plain char holding a non-ASCII byte can have.
            if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0]))) {
                return "key takes one letter, not '" + clipped(letter, kQuotedWord) + "'";
            }
            // Stored in lower case, so "key H" and "key h" give the same command, in the form
            // window_letter_key compares with.
            cmd.name = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0]))));
            return "";
        }
        case ScriptOp::Screenshot:
        case ScriptOp::Dump:
            if (std::string why = expectArgs(1, "FILE"); !why.empty()) {
                return why;
            }
            // A quoted empty argument passes the count check above, so it is refused separately.
            if (words[1].empty()) {
                return verb + " needs a file name";
            }
            cmd.name = words[1];
            return "";
        case ScriptOp::ExpectScene:
        case ScriptOp::TimingLabel:
            if (std::string why = expectArgs(1, "NAME"); !why.empty()) {
                return why;
            }
            cmd.name = words[1];
            return "";
        case ScriptOp::Host: {
            if (argc == 0) {
                return "host takes CALLBACK ARGS...";
            }
            cmd.name = words[1];
            // The pointer is used after the loop, so the list from host_callbacks() has to outlive
            // it.
            const HostMethod* method = nullptr;
            for (const HostMethod& candidate : host_callbacks()) {
                if (candidate.name == cmd.name) {
                    method = &candidate;
                }
            }
            if (method == nullptr) {
                return "unknown host callback '" + clipped(cmd.name, kQuotedWord) + "'";
            }
            // One character per parameter of the callback. argc also counts the callback's name,
            // hence argc - 1: "host setCountryLang ko ko" has argc 3 and leaves two arguments.
            const std::string kinds = parameterKinds(method->signature);
            if (kinds.size() != argc - 1) {
                return cmd.name + " takes " + std::to_string(kinds.size()) + " arguments";
            }
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                // words[0] is "host" and words[1] the callback, so argument k is at k + 2.
                const std::string& word = words[k + 2];
                if (kinds[k] == 'B') {
                    cmd.hostArgs.emplace_back(std::in_place_type<std::string>, word);
                    continue;
                }
                std::optional<long long> value = parseInteger(word);
                if (!value) {
                    return "bad integer '" + clipped(word, kQuotedWord) + "'";
                }
                // Checked here because the value is stored as a long long whatever its kind, and a
                // later narrowing to int would change it: 2147483648 is refused for an 'I'.
                if (kinds[k] == 'I' &&
                    (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())) {
                    return "'" + clipped(word, kQuotedWord) + "' does not fit a 32-bit integer";
                }
                cmd.hostArgs.emplace_back(std::in_place_type<long long>, *value);
            }
            return "";
        }
    }
    // The cases above all return, so this serves an op that has none.
    return "unknown command '" + verb + "'";
}

} // namespace

ScriptParse parse_script(std::string_view text, const std::string& sourceName) {
    ScriptParse result;
    int lineNumber = 0;
    std::size_t start = 0;
    // "<=" lets the empty text after a final newline count as one more blank line, which is
    // skipped. Without a final newline, end becomes text.size() and start passes it, which ends
    // the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        // Files with CRLF line ends leave a "\r" here; removing it keeps it out of quoted words,
        // cmd.text and messages.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }

        Tokens tokens = tokenize(line);
        std::string why = tokens.error;
        // Looks at the raw line, so a NUL inside a comment is refused too, and this reason
        // replaces one from tokenize.
        if (line.find('\0') != std::string_view::npos) {
            why = "a NUL byte in the line"; // no file or scene name holds one
        }
        ScriptCommand cmd;
        // The reason is tested first: an unterminated quote in the first word also leaves no
        // words, and would otherwise pass for a blank line.
        if (why.empty() && tokens.words.empty()) {
            continue; // blank or comment
        }
        if (why.empty()) {
            why = readCommand(tokens.words, cmd);
        }
        if (!why.empty()) {
            // Commands from the good lines before this one are dropped, so a failed parse never
            // leaves a partial script to run.
            result.commands.clear();
            std::string shown = clipped(line, kQuotedLine);
            std::replace(shown.begin(), shown.end(), '\0', ' ');
            result.error = sourceName + " line " + std::to_string(lineNumber) + ": " + why + ": " + shown;
            return result;
        }
        cmd.line = lineNumber;
        cmd.text = std::string(line);
        result.commands.push_back(std::move(cmd));
    }
    return result;
}
