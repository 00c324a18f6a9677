#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// The typefaces the pictures are lettered in, read straight from the font files (not through the system's
// font matching), so the same files always give the same pixels.
enum class Face { Bold, Regular, Serif, Cjk };

// Loads every face; throws when a font file is missing. Call once before drawing, from one thread.
void loadFontFaces();
cairo_font_face_t* fontFace(Face face);

// The font files the game ships (copied into "fonts/") and the faces above are read from.
struct FontFiles {
    static const std::string sansRegular;
    static const std::string sansBold;
    static const std::string serifBold;
    static const std::string cjk;
    static const std::string thai;
    static const std::string devanagari;
};

} // namespace assetgen
