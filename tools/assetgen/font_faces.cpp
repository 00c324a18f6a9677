/*
 * Opens four font files with FreeType, wraps each as a cairo font face and keeps them in a table
 * indexed by the Face value. loadFontFaces fills the table and must have run before fontFace,
 * which only looks entries up. A file that cannot be read stops loading with an exception.
 */
#include "tools/assetgen/font_faces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <stdexcept>

namespace assetgen {

const std::string FontFiles::sansRegular = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
const std::string FontFiles::sansBold = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
const std::string FontFiles::serifBold = "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf";
const std::string FontFiles::cjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const std::string FontFiles::thai = "/usr/share/fonts/truetype/tlwg/Loma.ttf";
const std::string FontFiles::devanagari = "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf";

namespace {

// The faces live for the whole run of the program; cairo keeps its own reference to each.
FT_Library library = nullptr;
std::array<cairo_font_face_t*, 4> faces{};

cairo_font_face_t* load(const std::string& path) {
    FT_Face ftFace = nullptr;
    // Index 0 takes the first face in the file; the .ttc path names a collection, which can hold
    // several.
    if (FT_New_Face(library, path.c_str(), 0, &ftFace) != 0) {
        throw std::runtime_error("cannot read font " + path);
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    // cairo identifies user data by the key's address, not its content, so the key has to be
    // static.
    static const cairo_user_data_key_t key{};
    // Let cairo close the FreeType face when it drops the font face.
    cairo_font_face_set_user_data(face, &key, ftFace, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return face;
}

} // namespace

void loadFontFaces() {
    // A set library marks an earlier call, so repeated calls load nothing again.
    if (library) {
        return;
    }
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    faces[static_cast<int>(Face::Bold)] = load(FontFiles::sansBold);
    faces[static_cast<int>(Face::Regular)] = load(FontFiles::sansRegular);
    faces[static_cast<int>(Face::Serif)] = load(FontFiles::serifBold);
    faces[static_cast<int>(Face::Cjk)] = load(FontFiles::cjk);
}

cairo_font_face_t* fontFace(Face face) {
    cairo_font_face_t* f = faces[static_cast<int>(face)];
    // The table starts out all null, so a lookup before loading throws here. The returned face
    // still belongs to the table.
    if (!f) {
        throw std::logic_error("font faces not loaded");
    }
    return f;
}

} // namespace assetgen
