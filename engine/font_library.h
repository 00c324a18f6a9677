#pragma once

#include <string>

struct _TTF_Font;

namespace eng {

// Writing systems that need a font or a shaping script of their own.
enum class Script { Common, Latin, Greek, Cyrillic, Hangul, Han, Thai, Devanagari };

Script scriptOf(char32_t c);
// The ISO 15924 tag HarfBuzz shapes a run of the script with ("Latn", "Hang", ...).
const char* scriptTag(Script s);

// Opened TrueType fonts by resource name and size. A bundled font that is not among the resources is
// taken from the system copy it was made from, so text renders before the asset generator has run.
class FontLibrary {
public:
    static FontLibrary& get();

    static constexpr const char* MainFont = "fonts/arial.ttf";
    static constexpr const char* CjkFont = "fonts/fallback_cjk.ttc";
    static constexpr const char* ThaiFont = "fonts/fallback_thai.ttf";
    static constexpr const char* DevanagariFont = "fonts/fallback_deva.ttf";

    // The font that draws a script when the label's own font cannot: nullptr for the label's font.
    static const char* fallbackFor(Script s);
    // "Arial" and every family we do not ship map to the bundled font; a resource name stays itself.
    static std::string resourceForFamily(const std::string& family);

    // nullptr when the font cannot be opened (reported once to the asset log).
    _TTF_Font* font(const std::string& resourceName, int pixelSize);
    // The file a font resource is read from; empty when there is none.
    std::string pathFor(const std::string& resourceName) const;
    void closeAll();
};

} // namespace eng
