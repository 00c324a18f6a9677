#pragma once

#include "engine/label.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct TextStyle {
    std::string fontFile; // resource name of the label's font
    float fontSize = 12;
    Size box; // 0 = as large as the text; a width wraps the lines
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
};

// Text laid out and drawn in white: alpha carries the glyphs (the label colours it when it draws).
struct RenderedText {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width x height, rows from the top
    int lineCount = 0;
    bool fontMissing = false; // the label's own font could not be opened
};

// Lines on '\n', wrapping at the box width, runs of each script shaped with the font that has it.
RenderedText renderText(const std::string& utf8, const TextStyle& style);

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);

} // namespace eng
