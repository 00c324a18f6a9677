// The fonts the engine looks for under "fonts/": the game's own face (metric-compatible with the face the
// layouts were made for) and the fallbacks that cover Chinese, Japanese, Korean, Thai and Devanagari.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/font_faces.h"

#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

bool hasFontMagic(const Bytes& bytes) {
    if (bytes.size() < 4) {
        return false;
    }
    const std::string tag(bytes.begin(), bytes.begin() + 4);
    return tag == std::string("\0\1\0\0", 4) || tag == "true" || tag == "OTTO" || tag == "ttcf";
}

void addFontCopy(JobList& jobs, const std::string& name, const std::string& source) {
    jobs.add(name, [name, source](OutputDir& out) {
        const Bytes bytes = readWholeFile(source);
        if (!hasFontMagic(bytes)) {
            throw std::runtime_error(source + " is not a TrueType font");
        }
        out.write(name, bytes);
    });
}

} // namespace

void addFonts(JobList& jobs) {
    addFontCopy(jobs, "fonts/arial.ttf", FontFiles::sansRegular);
    addFontCopy(jobs, "fonts/fallback_cjk.ttc", FontFiles::cjk);
    addFontCopy(jobs, "fonts/fallback_thai.ttf", FontFiles::thai);
    addFontCopy(jobs, "fonts/fallback_deva.ttf", FontFiles::devanagari);
}

} // namespace assetgen
