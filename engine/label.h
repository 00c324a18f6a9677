#pragma once

#include "engine/node.h"

#include <string>

namespace eng {

class Texture;

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// A line or block of text, shaped with HarfBuzz, drawn at the surface's pixel size (again when the surface
// changes size) while its content size stays in design points. Anchor (0.5, 0.5). Multi-line on '\n' and, with a
// width set in the dimensions, wrapped at that width. Text in a script the font lacks (Korean,
// Japanese, Chinese, Thai, Devanagari) is drawn with the fallback font for that script.
class Label : public Node {
public:
    // fontFile is a resource ("fonts/arial.ttf"); dimensions {0,0} = as large as the text.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = {}, TextHAlign h = TextHAlign::Left, TextVAlign v = TextVAlign::Top);
    // System font by family name; "Arial" (and any unknown family) uses the bundled "fonts/arial.ttf".
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       Size dimensions = {}, TextHAlign h = TextHAlign::Left,
                                       TextVAlign v = TextVAlign::Top);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color4B color); // the glyph colour (white by default); setColor tints on top
    void setHorizontalAlignment(TextHAlign h);
    void setVerticalAlignment(TextVAlign v);
    void setDimensions(float width, float height);
    float getFontSize() const { return fontSize_; }
    // Content size follows the text; reading it lays the text out if needed.
    Size getLayoutSize();

    void visit(Renderer& renderer, const Affine& parent, Color4B parentColor) override;
    void draw(Renderer& renderer, const Affine& world, Color4B color) override;

protected:
    Label(std::string text, std::string fontFile, float fontSize, Size dimensions, TextHAlign h, TextVAlign v);

private:
    void relayout();
    std::string text_;
    std::string fontFile_;
    float fontSize_;
    Size dimensions_;
    TextHAlign hAlign_;
    TextVAlign vAlign_;
    Color4B textColor_{255, 255, 255, 255};
    Texture* texture_ = nullptr;
    float renderScale_ = 1; // surface pixels per design point the texture was drawn at
    bool dirty_ = true;
};

} // namespace eng
