#pragma once

namespace eng {
class Node;
class Sprite;
struct Vec2;
} // namespace eng

// A captured picture of the screen shown on a layer until its popup closes or the screen is left. The
// picture belongs to the capture hand-off; the holder keeps a counted reference while it is shown.
class ShownCapture {
public:
    ShownCapture() = default;
    ShownCapture(const ShownCapture&) = delete;
    ShownCapture& operator=(const ShownCapture&) = delete;
    ~ShownCapture();

    // Shows sprite on parent (an earlier picture goes first). No picture, or one already in another tree,
    // shows nothing.
    void show(eng::Node* parent, eng::Sprite* sprite, eng::Vec2 position, int z);
    // Takes the picture off the screen and lets it go; true when one was shown.
    bool release();

private:
    eng::Sprite* m_sprite = nullptr;
};
