/*
 * Sorts characters into scripts, picks a font resource for them and opens it through SDL_ttf. A
 * character goes through scriptOf to a Script, which scriptTag turns into a shaping tag and
 * fallbackFor into a font resource, or nullptr where no fallback is named. FontLibrary::font takes
 * a resource name, has pathFor find its file and keeps the result in one shared table. The
 * pointers it returns belong to that table and stay valid until closeAll.
 */
#include "engine/font_library.h"

#include "engine/file_system.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

namespace eng {

namespace {

// System copies of the bundled fonts (Debian package paths).
const std::map<std::string, std::string>& systemCopies() {
    static const std::map<std::string, std::string> copies = {
        {FontLibrary::MainFont, "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
        {FontLibrary::CjkFont, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
        {FontLibrary::ThaiFont, "/usr/share/fonts/truetype/tlwg/Loma.ttf"},
        {FontLibrary::DevanagariFont, "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf"},
    };
    return copies;
}

struct FontState {
    bool ttfStarted = false;
    // The size is part of the key because SDL_ttf opens a font at one size: 20 and 24 pixels of
    // the same resource are two entries. A null value records an attempt that failed.
    std::map<std::pair<std::string, int>, TTF_Font*> open;
};

FontState& fonts() {
    // Never destroyed: what it holds stays valid for code that runs during exit.
    static FontState* s = new FontState;
    return *s;
}

bool inRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

} // namespace

Script scriptOf(char32_t c) {
    if (c < 0x80) {
        // Digits, spaces and punctuation have no script of their own: 'A' gives Latin, '7' gives
        // Common.
        return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) ? Script::Latin : Script::Common;
    }
    if (inRange(c, 0x00C0, 0x024F) || inRange(c, 0x1E00, 0x1EFF)) {
        return Script::Latin;
    }
    if (inRange(c, 0x0370, 0x03FF)) {
        return Script::Greek;
    }
    if (inRange(c, 0x0400, 0x052F)) {
        return Script::Cyrillic;
    }
    if (inRange(c, 0x0900, 0x097F) || inRange(c, 0xA8E0, 0xA8FF)) {
        return Script::Devanagari;
    }
    if (inRange(c, 0x0E00, 0x0E7F)) {
        return Script::Thai;
    }
    if (inRange(c, 0x1100, 0x11FF) || inRange(c, 0x3130, 0x318F) || inRange(c, 0xA960, 0xA97F) ||
        inRange(c, 0xAC00, 0xD7FF)) {
        return Script::Hangul;
    }
    // Kana and full-width forms are counted as Han too: U+3042 lies in 0x3000 to 0x30FF and so
    // leads to the CJK fallback font.
    if (inRange(c, 0x2E80, 0x2FDF) || inRange(c, 0x3000, 0x30FF) || inRange(c, 0x31F0, 0x31FF) ||
        inRange(c, 0x3400, 0x4DBF) || inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0xF900, 0xFAFF) ||
        inRange(c, 0xFF00, 0xFFEF) || inRange(c, 0x20000, 0x2FFFF)) {
        return Script::Han;
    }
    return Script::Common;
}

const char* scriptTag(Script s) {
    switch (s) {
        case Script::Greek:
            return "Grek";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Hangul:
            return "Hang";
        case Script::Han:
            return "Hani";
        case Script::Thai:
            return "Thai";
        case Script::Devanagari:
            return "Deva";
        // Characters without a script are shaped as Latin. With no default case here, a compiler
        // can warn when a new Script has no tag.
        case Script::Common:
        case Script::Latin:
            break;
    }
    return "Latn";
}

FontLibrary& FontLibrary::get() {
    static FontLibrary instance;
    return instance;
}

const char* FontLibrary::fallbackFor(Script s) {
    switch (s) {
        case Script::Hangul:
        case Script::Han:
            return CjkFont;
        case Script::Thai:
            return ThaiFont;
        case Script::Devanagari:
            return DevanagariFont;
        default:
            return nullptr;
    }
}

std::string FontLibrary::resourceForFamily(const std::string& family) {
    auto endsWith = [&family](const char* ext) {
        std::string e(ext);
        // The strict > asks for something before the extension: ".ttf" alone is 4 characters
        // against 4 and ends up as MainFont. Case matters, so "x.TTF" does too.
        return family.size() > e.size() && family.compare(family.size() - e.size(), e.size(), e) == 0;
    };
    if (endsWith(".ttf") || endsWith(".ttc") || endsWith(".otf")) {
        return family;
    }
    return MainFont;
}

std::string FontLibrary::pathFor(const std::string& resourceName) const {
    std::string path = FileSystem::get().fullPathForResource(resourceName);
    if (!path.empty()) {
        return path;
    }
    // Reached only when the resource itself is not there, so a bundled file wins over the system
    // copy.
    if (auto it = systemCopies().find(resourceName); it != systemCopies().end()) {
        return FileSystem::get().fullPathForResource(it->second);
    }
    return {};
}

_TTF_Font* FontLibrary::font(const std::string& resourceName, int pixelSize) {
    auto key = std::make_pair(resourceName, pixelSize);
    if (auto it = fonts().open.find(key); it != fonts().open.end()) {
        return it->second;
    }
    if (!fonts().ttfStarted) {
        // This failure is not put in the table, so the next request for a font tries to start
        // SDL_ttf again.
        if (TTF_Init() != 0) {
            AssetLog::get().reportMissing(resourceName, std::string("no font engine: ") + TTF_GetError());
            return nullptr;
        }
        fonts().ttfStarted = true;
    }
    TTF_Font* f = nullptr;
    std::string path = pathFor(resourceName);
    if (path.empty()) {
        AssetLog::get().reportMissing(resourceName, "no such font");
    } else {
        f = TTF_OpenFont(path.c_str(), pixelSize);
        if (f == nullptr) {
            AssetLog::get().reportMissing(resourceName, std::string("cannot open font: ") + TTF_GetError());
        } else {
            TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
        }
    }
    // A font that failed stays failed: it is looked up once, not on every label.
    fonts().open[key] = f;
    return f;
}

// Ends the life of every font handed out so far, so holders must drop their pointers first.
// Clearing the table also forgets the failed entries, and the next font() call looks for them
// again. SDL_ttf itself stays started.
void FontLibrary::closeAll() {
    for (auto& [key, f] : fonts().open) {
        if (f != nullptr) {
            TTF_CloseFont(f);
        }
    }
    fonts().open.clear();
}

} // namespace eng
