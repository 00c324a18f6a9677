/*
 * Keeps one counted reference to the picture on show: show takes it, and release or the destructor
 * gives it back.
 */
#include "frame/shown_capture.h"

#include "engine/sprite.h"

ShownCapture::~ShownCapture() {
    // The node itself goes with the layer's tree.
    if (m_sprite)
        m_sprite->release();
}

void ShownCapture::show(eng::Node* parent, eng::Sprite* sprite, eng::Vec2 position, int z) {
    // The earlier picture goes even when the new one is then refused.
    release();
    if (!sprite || sprite->getParent())
        return;
    sprite->retain();
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    m_sprite = sprite;
}

bool ShownCapture::release() {
    if (!m_sprite)
        return false;
    m_sprite->removeFromParent();
    m_sprite->release();
    m_sprite = nullptr;
    return true;
}
