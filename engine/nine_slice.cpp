/*
 * Draws a picture stretched to a box while its corners keep their size where they fit. The
 * constructor settles the source and centre rectangles, computeSlices pairs nine source pieces
 * with nine destination pieces for the current content size, and draw transforms the pairs into
 * textured quads. The slices are not cached, so a new size takes effect on the next draw.
 */
#include "engine/renderer.h"
#include "engine/sprite.h"

#include <algorithm>

namespace eng {

NineSlice* NineSlice::create(const std::string& fileName, Rect sourceRect, Rect centreRect) {
    return new NineSlice(TextureCache::get().addImage(fileName), sourceRect, centreRect);
}

NineSlice::NineSlice(Texture* texture, Rect sourceRect, Rect centreRect)
    : texture_(texture), source_(sourceRect), centre_(centreRect) {
    texture_->retain();
    setAnchorPoint({0.5f, 0.5f});
    Size whole = texture_->getContentSize();
    if (source_.size.width <= 0 || source_.size.height <= 0) {
        source_ = Rect(0, 0, whole.width, whole.height);
    }
    // The centre must lie inside the source rectangle.
    float cx = std::clamp(centre_.origin.x, 0.0f, source_.size.width);
    // The centre is measured from the source rectangle's corner, not the texture's. In a source 64
    // wide, a centre at x 20 with width 60 is cut to 44, which leaves a right column of 0.
    float cy = std::clamp(centre_.origin.y, 0.0f, source_.size.height);
    float cw = std::clamp(centre_.size.width, 0.0f, source_.size.width - cx);
    float ch = std::clamp(centre_.size.height, 0.0f, source_.size.height - cy);
    centre_ = Rect(cx, cy, cw, ch);
    setContentSize(texture_->isPlaceholder() ? Size(32, 32) : source_.size);
}

NineSlice::~NineSlice() {
    texture_->release();
}

NineSlice::Slices NineSlice::computeSlices() const {
    Slices s;
    Size cs = getContentSize();
    // Source columns and rows in texture pixels (rows from the top of the picture).
    float left = centre_.origin.x, midW = centre_.size.width, right = source_.size.width - left - midW;
    float top = centre_.origin.y, midH = centre_.size.height, bottom = source_.size.height - top - midH;
    // Corners keep their size unless the box is too small for them; then they shrink together.
    float kx = left + right > cs.width && left + right > 0 ? cs.width / (left + right) : 1.0f;
    float ky = top + bottom > cs.height && top + bottom > 0 ? cs.height / (top + bottom) : 1.0f;
    // With borders of 20 and 20 in a box 30 wide, kx is 0.75, so both become 15 and the middle
    // column is 0.
    float dl = left * kx, dr = right * kx, dmW = std::max(0.0f, cs.width - dl - dr);
    float db = bottom * ky, dt = top * ky, dmH = std::max(0.0f, cs.height - db - dt);

    const float srcX[3] = {source_.origin.x, source_.origin.x + left, source_.origin.x + left + midW};
    const float srcW[3] = {left, midW, right};
    // Destination rows go up from the bottom; the bottom row comes from the bottom of the picture.
    const float srcY[3] = {source_.origin.y + top + midH, source_.origin.y + top, source_.origin.y};
    const float srcH[3] = {bottom, midH, top};
    const float dstX[3] = {0, dl, dl + dmW};
    const float dstW[3] = {dl, dmW, dr};
    const float dstY[3] = {0, db, db + dmH};
    const float dstH[3] = {db, dmH, dt};
    // Both arrays share the index row * 3 + col, from 0 at the bottom left to 8 at the top right;
    // draw relies on this to pair them.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            s.src[row * 3 + col] = Rect(srcX[col], srcY[row], srcW[col], srcH[row]);
            s.dst[row * 3 + col] = Rect(dstX[col], dstY[row], dstW[col], dstH[row]);
        }
    }
    return s;
}

void NineSlice::draw(Renderer& renderer, const Affine& world, Color4B color) {
    Size cs = getContentSize();
    if (texture_->isPlaceholder()) {
        // A placeholder is drawn as one stretched quad, since the slicing rectangles describe the
        // real picture and not this texture.
        Size t = texture_->getContentSize();
        Vec2 corners[4] = {world.apply({0, 0}), world.apply({cs.width, 0}), world.apply({cs.width, cs.height}),
                           world.apply({0, cs.height})};
        Vec2 uv[4] = {{0, t.height}, {t.width, t.height}, {t.width, 0}, {0, 0}};
        renderer.drawQuad(texture_, corners, uv, color);
        return;
    }
    Slices s = computeSlices();
    for (int i = 0; i < 9; ++i) {
        const Rect& d = s.dst[i];
        const Rect& src = s.src[i];
        // Pieces without area on either side are skipped, such as the middle column of a box
        // narrower than its borders.
        if (d.size.width <= 0 || d.size.height <= 0 || src.size.width <= 0 || src.size.height <= 0) {
            continue;
        }
        Vec2 corners[4] = {world.apply({d.minX(), d.minY()}), world.apply({d.maxX(), d.minY()}),
                           world.apply({d.maxX(), d.maxY()}), world.apply({d.minX(), d.maxY()})};
        // The corners run anticlockwise from the bottom left with y up, while texture rows count
        // from the top, so the bottom corners take maxY.
        Vec2 uv[4] = {
            {src.minX(), src.maxY()}, {src.maxX(), src.maxY()}, {src.maxX(), src.minY()}, {src.minX(), src.minY()}};
        renderer.drawQuad(texture_, corners, uv, color);
    }
}

} // namespace eng
