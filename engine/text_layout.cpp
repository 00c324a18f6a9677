/*
 * Turns a UTF-8 string and a style into an RGBA picture of white text. The string is decoded to
 * code points, cut at newlines, wrapped to the box width and split into runs that share a font and
 * a script; the runs are then rendered with SDL_ttf and laid over the picture on a common
 * baseline. Wrapping, measuring and drawing use the same splitting and shaping, so their widths
 * agree. The script is a setting of the font object and two runs may use one font, so it is set
 * again before each run is measured or rendered.
 */
#include "engine/text_layout.h"

#include "engine/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A stretch of one line drawn with one font and one shaping script.
struct Run {
    // Borrowed, never closed here. A run without a font measures 0 and is skipped when drawing.
    TTF_Font* font = nullptr;
    Script script = Script::Latin;
    std::u32string text;
};

// The label's own font, and the size at which fallback fonts are opened so that mixed runs match.
struct Fonts {
    TTF_Font* main = nullptr;
    int size = 12;
};

// Also counts the ideographic space U+3000 and the no-break space U+00A0.
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0;
}

// Marks that belong to the character before them: a line never breaks in front of one.
bool isCombining(char32_t c) {
    // Covers the combining accents, Thai and Devanagari vowel signs and tone marks, and the two
    // zero-width joiners.
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E33 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || c == 0x200D || c == 0x200C;
}

// The script's own font wins even when the label's font has the character; the label's font is
// used when the script names no fallback or the fallback does not open.
TTF_Font* fontForScript(Script s, const Fonts& f) {
    if (const char* fallback = FontLibrary::fallbackFor(s)) {
        if (TTF_Font* font = FontLibrary::get().font(fallback, f.size)) {
            return font;
        }
    }
    return f.main;
}

// The font for one character: its script's font, else the label's font, else whichever fallback has it.
TTF_Font* fontForChar(char32_t c, Script s, const Fonts& f) {
    TTF_Font* font = fontForScript(s, f);
    if (font == nullptr || TTF_GlyphIsProvided32(font, c)) {
        return font;
    }
    // The order decides: the first font in this list that has the character is taken.
    for (const char* name : {FontLibrary::CjkFont, FontLibrary::DevanagariFont, FontLibrary::ThaiFont}) {
        if (TTF_Font* other = FontLibrary::get().font(name, f.size);
            other != nullptr && TTF_GlyphIsProvided32(other, c)) {
            return other;
        }
    }
    // No font has the character, so it stays with the first choice and its run is not broken up
    // for nothing.
    return font;
}

// Splits a line into runs. Spaces, digits and punctuation stay in the run around them when its font has
// them, so that "안녕, 세계" is one run shaped as Korean.
std::vector<Run> splitRuns(const std::u32string& line, const Fonts& f) {
    std::vector<Run> runs;
    for (char32_t c : line) {
        Script s = scriptOf(c);
        bool inherits = s == Script::Common || isCombining(c);
        // A mark joins the run even if the font lacks it, because a mark cut off from its base
        // could not be shaped with it. A neutral character joins only when the run's font can show
        // it.
        if (inherits && !runs.empty() &&
            (runs.back().font == nullptr || isCombining(c) || TTF_GlyphIsProvided32(runs.back().font, c))) {
            runs.back().text.push_back(c);
            continue;
        }
        // With no usable run to follow, a neutral character is looked up and shaped as Latin.
        if (inherits) {
            s = Script::Latin;
        }
        TTF_Font* font = fontForChar(c, s, f);
        // A neutral character gets here when the run's font lacks it; if the search ended at that
        // same font anyway, it joins whatever the run's script is.
        if (!runs.empty() && runs.back().font == font && (runs.back().script == s || inherits)) {
            runs.back().text.push_back(c);
            continue;
        }
        // A run that began with neutral characters takes the script of the first letter that follows.
        if (!runs.empty() && runs.back().font == font && runs.back().script == Script::Latin && !inherits &&
            std::all_of(runs.back().text.begin(), runs.back().text.end(),
                        [](char32_t x) { return scriptOf(x) == Script::Common; })) {
            // Changing the script in place keeps the neutral characters and the letter in one
            // shaping call. A run that already holds a real Latin letter fails the test above and
            // stays Latin.
            runs.back().script = s;
            runs.back().text.push_back(c);
            continue;
        }
        runs.push_back({font, s, std::u32string(1, c)});
    }
    return runs;
}

int measureRun(const Run& r) {
    if (r.font == nullptr || r.text.empty()) {
        return 0;
    }
    // The font may still carry the script of the run measured before, which would change the
    // shaping and the width.
    TTF_SetFontScriptName(r.font, scriptTag(r.script));
    int w = 0, h = 0;
    TTF_SizeUTF8(r.font, encodeUtf8(r.text).c_str(), &w, &h);
    return w;
}

// Splits the line afresh on each call. A character's run, and with it its width, can depend on its
// neighbours, which is why wrap measures whole candidates instead of adding up widths of pieces.
int measure(const std::u32string& line, const Fonts& f) {
    int w = 0;
    for (const Run& r : splitRuns(line, f)) {
        w += measureRun(r);
    }
    return w;
}

// Where a line may break before position i.
bool canBreakBefore(const std::u32string& s, std::size_t i) {
    if (i == 0 || i >= s.size() || isCombining(s[i])) {
        return false;
    }
    char32_t prev = s[i - 1], cur = s[i];
    // Only the end of a group of spaces is a break: in "a  b" the line may break before b, so the
    // spaces stay on the line above, where trimEnd drops them.
    if (isSpace(prev) && !isSpace(cur)) {
        return true;
    }
    Script ps = scriptOf(prev), cs = scriptOf(cur);
    // A line may break on either side of a Han character, but not in front of a space.
    if (ps == Script::Han || cs == Script::Han) {
        return !isSpace(cur);
    }
    // Thai is written without spaces: break before a consonant that no leading vowel (0E40-0E44) waits for.
    if (cs == Script::Thai && cur >= 0x0E01 && cur <= 0x0E2E && !(prev >= 0x0E40 && prev <= 0x0E44)) {
        // A Thai consonant that follows a character of another script does not open a new line.
        return ps == Script::Thai;
    }
    return false;
}

std::u32string trimEnd(std::u32string s) {
    while (!s.empty() && isSpace(s.back())) {
        s.pop_back();
    }
    return s;
}

// Greedy wrapping: as many pieces between break places as fit; a piece wider than the box is cut
// between characters.
std::vector<std::u32string> wrap(const std::u32string& paragraph, int maxWidth, const Fonts& f) {
    // A width of 0 means no wrapping. An empty paragraph measures 0 and returns as one empty line,
    // which is how blank lines keep their height.
    if (maxWidth <= 0 || measure(paragraph, f) <= maxWidth) {
        return {paragraph};
    }
    std::vector<std::u32string> lines;
    std::u32string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        std::size_t j = i + 1;
        // The piece runs from i to the next break place, trailing spaces included. It holds at
        // least one character, so the outer loop always moves on.
        while (j < paragraph.size() && !canBreakBefore(paragraph, j)) {
            ++j;
        }
        std::u32string piece = paragraph.substr(i, j - i);
        std::u32string candidate = line + piece;
        // Trailing spaces do not count. In a box of 100, a line of 60 takes a word of 35 followed
        // by a space of 6, since 95 fits although 101 would not.
        if (line.empty() || measure(trimEnd(candidate), f) <= maxWidth) {
            line = candidate;
        } else {
            lines.push_back(trimEnd(line));
            line = piece;
        }
        // A piece alone wider than the box is cut character by character.
        while (measure(trimEnd(line), f) > maxWidth && line.size() > 1) {
            std::size_t cut = line.size() - 1;
            // Walks back until the head fits and the rest does not begin with a mark, but never
            // below 1, so each pass removes something. Ten characters 20 wide in a box of 70 give
            // heads of 3, 3 and 3; the last character stays in line and the next piece may join
            // it.
            while (cut > 1 && (isCombining(line[cut]) || measure(line.substr(0, cut), f) > maxWidth)) {
                --cut;
            }
            lines.push_back(line.substr(0, cut));
            line = line.substr(cut);
        }
        i = j;
    }
    if (!line.empty() || lines.empty()) {
        lines.push_back(trimEnd(line));
    }
    return lines;
}

// Distances from the baseline in pixels, both counted as positive.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
};

LineMetrics metricsOf(const std::vector<Run>& runs, const Fonts& f) {
    // SDL_ttf gives the descent as a negative number, hence the sign. Starting from the main font
    // gives an empty line its full height. With a main font of 12 and -3 and a run of 14 and -2,
    // the line gets ascent 14 and descent 3.
    LineMetrics m{TTF_FontAscent(f.main), -TTF_FontDescent(f.main)};
    for (const Run& r : runs) {
        if (r.font != nullptr) {
            m.ascent = std::max(m.ascent, TTF_FontAscent(r.font));
            m.descent = std::max(m.descent, -TTF_FontDescent(r.font));
        }
    }
    return m;
}

// Lays the glyph coverage of src over dst ("over" on alpha alone: every glyph has the same colour).
void composite(std::vector<std::uint8_t>& dst, int dw, int dh, SDL_Surface* src, int x0, int y0) {
    // Converted so that alpha is the fourth byte of each pixel. The copy is freed here; src stays
    // with the caller.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (s == nullptr) {
        return;
    }
    for (int y = 0; y < s->h; ++y) {
        int dy = y0 + y;
        // Parts outside the picture are skipped. Offsets can be negative: text 140 wide centred in
        // 100 starts at -20.
        if (dy < 0 || dy >= dh) {
            continue;
        }
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            int dx = x0 + x;
            if (dx < 0 || dx >= dw) {
                continue;
            }
            unsigned a = row[x * 4 + 3];
            std::uint8_t& da = dst[(std::size_t(dy) * dw + dx) * 4 + 3];
            // Cannot exceed 255. Two overlapping values of 128 give 128 + 128 * 127 / 255 = 191.
            da = std::uint8_t(a + da * (255 - a) / 255);
        }
    }
    SDL_FreeSurface(s);
}

} // namespace

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        // Number of continuation bytes announced by the lead byte; -1 for a byte that cannot start
        // a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // The second test catches a sequence cut off by the end of the text, so the loop below
        // reads inside the string.
        if (extra < 0 || i + std::size_t(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cb = static_cast<unsigned char>(text[i + k]);
            if ((cb >> 6) != 0x2) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro
            // sign.
            c = (c << 6) | (cb & 0x3F);
        }
        // Smallest code point allowed for each length. It rejects overlong forms: C0 80 would give
        // 0, below 0x80.
        static const char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
        if (!ok || c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a good character right after a broken one
            // survives: E2 28 41 becomes U+FFFD, "(" and "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += std::size_t(extra) + 1;
    }
    return out;
}

// Does not check its input. Text from decodeUtf8 holds no surrogates and nothing above U+10FFFF,
// so the four lengths cover it.
std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

RenderedText renderText(const std::string& utf8, const TextStyle& style) {
    RenderedText out;
    Fonts f;
    f.size = std::max(1, int(std::lround(style.fontSize)));
    f.main = FontLibrary::get().font(style.fontFile, f.size);
    // Everything below uses f.main without asking again, so this return must stay ahead of it.
    if (f.main == nullptr) {
        out.fontMissing = true;
        return out;
    }
    // Rounded down so that no line outgrows a fractional box, while the picture is rounded up:
    // 100.5 wraps at 100 and gives a picture 101 wide.
    int maxWidth = style.box.width > 0 ? int(std::floor(style.box.width)) : 0;

    // Lines, each with its runs and metrics.
    struct Line {
        std::vector<Run> runs;
        int width = 0;
        LineMetrics metrics;
    };
    std::vector<Line> lines;
    std::u32string text = decodeUtf8(utf8);
    std::size_t start = 0;
    // The <= matters: empty text still gives one line, and "a\n" gives two, the second one empty.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) {
            end = text.size();
        }
        std::u32string paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == U'\r') {
            paragraph.pop_back();
        }
        for (const std::u32string& l : wrap(paragraph, maxWidth, f)) {
            Line line;
            line.runs = splitRuns(l, f);
            for (const Run& r : line.runs) {
                line.width += measureRun(r);
            }
            line.metrics = metricsOf(line.runs, f);
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    out.lineCount = int(lines.size());

    int textWidth = 0, textHeight = 0;
    int lineSkip = TTF_FontLineSkip(f.main);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        textWidth = std::max(textWidth, lines[i].width);
        int h = lines[i].metrics.ascent + lines[i].metrics.descent;
        textHeight += i + 1 < lines.size() ? std::max(lineSkip, h) : h;
    }
    out.width = style.box.width > 0 ? int(std::ceil(style.box.width)) : textWidth;
    out.height = style.box.height > 0 ? int(std::ceil(style.box.height)) : textHeight;
    // Empty text without a box has no width; the result keeps its height and line count but holds
    // no pixels.
    if (out.width <= 0 || out.height <= 0) {
        out.width = std::max(0, out.width);
        out.height = std::max(0, out.height);
        out.rgba.assign(std::size_t(out.width) * out.height * 4, 0);
        return out;
    }
    out.rgba.assign(std::size_t(out.width) * out.height * 4, 0);

    int y = 0;
    if (style.vAlign == TextVAlign::Center) {
        // Negative when the text is taller than the box; composite then clips it at the top and
        // the bottom.
        y = (out.height - textHeight) / 2;
    } else if (style.vAlign == TextVAlign::Bottom) {
        y = out.height - textHeight;
    }
    SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        int x = 0;
        if (style.hAlign == TextHAlign::Center) {
            x = (out.width - line.width) / 2;
        } else if (style.hAlign == TextHAlign::Right) {
            x = out.width - line.width;
        }
        for (const Run& r : line.runs) {
            if (r.font == nullptr || r.text.empty()) {
                continue;
            }
            TTF_SetFontScriptName(r.font, scriptTag(r.script));
            std::string bytes = encodeUtf8(r.text);
            int w = 0, h = 0;
            TTF_SizeUTF8(r.font, bytes.c_str(), &w, &h);
            // A run that fails to render leaves a gap, since x still moves on by its width. With a
            // line ascent of 14 and a font ascent of 12 the run is placed 2 pixels lower, which
            // brings the baselines together.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, bytes.c_str(), white)) {
                // Runs of different fonts share the line's baseline.
                composite(out.rgba, out.width, out.height, s, x, y + line.metrics.ascent - TTF_FontAscent(r.font));
                SDL_FreeSurface(s);
            }
            x += w;
        }
        int h = line.metrics.ascent + line.metrics.descent;
        y += i + 1 < lines.size() ? std::max(lineSkip, h) : h;
    }
    // composite writes alpha alone. Transparent pixels become white too, so neighbouring pixels
    // differ only in alpha.
    for (std::size_t p = 0; p < out.rgba.size(); p += 4) {
        out.rgba[p] = out.rgba[p + 1] = out.rgba[p + 2] = 255;
    }
    return out;
}

} // namespace eng
