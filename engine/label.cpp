/*
 * Draws a text node from a texture that relayout() renders at the surface's pixel size, while the
 * content size stays in design points. A change of text, alignment or box renders again at once; a
 * change of surface scale is noticed when the label is next visited or measured through
 * getLayoutSize(). The label holds one reference to its texture and gives it back on the next
 * layout or on destruction. Text colour needs no new texture, as draw() multiplies it in.
 */
#include "engine/label.h"

#include "engine/director.h"
#include "engine/font_library.h"
#include "engine/renderer.h"
#include "engine/text_layout.h"
#include "engine/texture.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Surface pixels per design point: text is laid out and drawn at that size so that it stays sharp on a
// surface larger than the design. Of the two axes of an exact fit the smaller, so that no glyph column is
// dropped when the quad is drawn.
float textScale() {
    const Director& director = Director::get();
    const Size frame = director.getFrameSize();
    const Size design = director.getDesignSize();
    // A zero size would break the division or give a scale of 0, by which relayout() divides.
    if (frame.width <= 0 || frame.height <= 0 || design.width <= 0 || design.height <= 0) {
        return 1;
    }
    // A 720 x 1920 surface with a 360 x 640 design gives min(2, 3) = 2.
    return std::min(frame.width / design.width, frame.height / design.height);
}

} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                            TextHAlign h, TextVAlign v) {
    return new Label(text, fontFile, fontSize, dimensions, h, v);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   Size dimensions, TextHAlign h, TextVAlign v) {
    return new Label(text, FontLibrary::resourceForFamily(fontName), fontSize, dimensions, h, v);
}

Label::Label(std::string text, std::string fontFile, float fontSize, Size dimensions, TextHAlign h, TextVAlign v)
    : text_(std::move(text)), fontFile_(std::move(fontFile)), fontSize_(fontSize), dimensions_(dimensions), hAlign_(h),
      vAlign_(v) {
    setAnchorPoint({0.5f, 0.5f});
    relayout();
}

Label::~Label() {
    if (texture_ != nullptr) {
        texture_->release();
    }
}

void Label::setString(const std::string& text) {
    if (text == text_ && !dirty_) {
        return;
    }
    text_ = text;
    relayout();
}

void Label::setTextColor(Color4B color) {
    textColor_ = color; // applied when drawing: the glyphs are rendered white
}

void Label::setHorizontalAlignment(TextHAlign h) {
    if (h != hAlign_) {
        hAlign_ = h;
        relayout();
    }
}

void Label::setVerticalAlignment(TextVAlign v) {
    if (v != vAlign_) {
        vAlign_ = v;
        relayout();
    }
}

void Label::setDimensions(float width, float height) {
    if (width != dimensions_.width || height != dimensions_.height) {
        dimensions_ = {width, height};
        relayout();
    }
}

Size Label::getLayoutSize() {
    if (dirty_ || renderScale_ != textScale()) {
        relayout();
    }
    return getContentSize();
}

void Label::relayout() {
    dirty_ = false;
    renderScale_ = textScale();
    if (texture_ != nullptr) {
        texture_->release();
        texture_ = nullptr;
    }
    const float s = renderScale_;
    // Font size and box grow by the scale: a 20-point font at scale 2 is laid out at 40, and a
    // result 90 pixels wide becomes 45 points below.
    TextStyle style{fontFile_, fontSize_ * s, {dimensions_.width * s, dimensions_.height * s}, hAlign_, vAlign_};
    RenderedText r = renderText(text_, style);
    // With no box set, "abcd" at size 20 gets 0.55 * 20 * 4 = 44 by 1.2 * 20 = 24 points. size()
    // counts bytes, so multi-byte characters widen the box.
    if (r.fontMissing) {
        // A box of about the text's size shows where the words would be.
        float w = dimensions_.width > 0
                      ? dimensions_.width
                      : std::max(1.0f, 0.55f * fontSize_ * float(std::max<std::size_t>(1, text_.size())));
        float h = dimensions_.height > 0 ? dimensions_.height : std::max(1.0f, 1.2f * fontSize_);
        texture_ = TextureCache::get().getPlaceholder();
        // Retained like a rendered texture, since relayout() and the destructor release whichever
        // kind is held.
        texture_->retain();
        setContentSize({w, h});
        return;
    }
    setContentSize({float(r.width) / s, float(r.height) / s});
    // With no pixels texture_ stays null, and draw() returns early.
    if (r.width > 0 && r.height > 0) {
        texture_ = Texture::createFromRGBA(r.width, r.height, r.rgba.data());
        if (texture_ != nullptr) {
            texture_->retain();
        }
    }
}

void Label::visit(Renderer& renderer, const Affine& parent, Color4B parentColor) {
    if (dirty_ || renderScale_ != textScale()) {
        // Done before Node::visit so that size and texture are current for this frame.
        relayout();
    }
    Node::visit(renderer, parent, parentColor);
}

void Label::draw(Renderer& renderer, const Affine& world, Color4B color) {
    if (texture_ == nullptr) {
        return;
    }
    Size cs = getContentSize();
    Size t = texture_->getContentSize();
    Vec2 corners[4] = {world.apply({0, 0}), world.apply({cs.width, 0}), world.apply({cs.width, cs.height}),
                       world.apply({0, cs.height})};
    // Local y and texture v run opposite ways, so the y = 0 edge takes v = t.height.
    Vec2 uv[4] = {{0, t.height}, {t.width, t.height}, {t.width, 0}, {0, 0}};
    Color4B c = color;
    if (!texture_->isPlaceholder()) {
        // 255 leaves a channel unchanged; 200 with 128 gives 25600 / 255 = 100. The placeholder
        // skips this and keeps the node's colour alone.
        c = {std::uint8_t(color.r * textColor_.r / 255), std::uint8_t(color.g * textColor_.g / 255),
             std::uint8_t(color.b * textColor_.b / 255), std::uint8_t(color.a * textColor_.a / 255)};
    }
    renderer.drawQuad(texture_, corners, uv, c);
}

} // namespace eng
