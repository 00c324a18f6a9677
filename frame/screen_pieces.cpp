/*
 * Builds the sprites, labels, buttons and popup parts that screens are put together from, and
 * answers whether a button can be pressed. Apart from sceneWith and addPictures, the builders
 * return nodes without a parent, so the caller has to add them to its tree. Pictures and buttons
 * carry their file name as node name.
 */
#include "frame/screen_pieces.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "state/grades.h"

eng::Scene* sceneWith(eng::Node* layer) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

eng::Sprite* namedSprite(const std::string& picture) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setName(picture);
    return sprite;
}

void addPictures(eng::Node* parent, std::span<const PlacedPicture> pictures) {
    for (const PlacedPicture& p : pictures) {
        eng::Sprite* sprite = namedSprite(p.name);
        sprite->setPosition(p.at);
        parent->addChild(sprite, p.z);
    }
}

eng::Label* textLabel(float size) {
    return eng::Label::createWithTTF("", "fonts/arial.ttf", size);
}

eng::MenuItemImage* makeButton(const std::string& picture, int tag, eng::MenuCallback callback) {
    // The pressed look is a second sprite of the same picture, so the grey tint leaves the normal
    // one untouched.
    eng::Sprite* pressed = eng::Sprite::create(picture);
    pressed->setColor(eng::colors::Gray);
    eng::MenuItemImage* item =
        eng::MenuItemImage::createWithSprites(eng::Sprite::create(picture), pressed, nullptr, std::move(callback));
    item->setTag(tag);
    item->setName(picture);
    return item;
}

eng::Sprite* makeDimmer(eng::Vec2 centre) {
    // A small dark picture scaled over the whole 480 x 800 screen.
    eng::Sprite* dimmer = eng::Sprite::create("popup/pop_back.webp");
    dimmer->setPosition(centre);
    // 480 / 15 and 800 / 25 are both 32, so a picture of at least 32 x 32 covers the screen.
    dimmer->setScale(15, 25);
    dimmer->setOpacity(208);
    return dimmer;
}

eng::NineSlice* makePopupWindow(eng::Size size, eng::Vec2 centre) {
    eng::NineSlice* window =
        eng::NineSlice::create("popup/Window.webp", eng::Rect(0, 0, 150, 150), eng::Rect(8, 8, 134, 134));
    window->setAnchorPoint({0.5f, 0.5f});
    window->setPreferredSize(size);
    window->setPosition(centre);
    return window;
}

void restartPulse(eng::Node* node, int tag) {
    node->stopActionByTag(tag);
    // A pulse stopped midway leaves the node at some scale up to 1.05, so the size is reset before
    // the new one starts.
    node->setScale(1);
    auto pulse = eng::repeatForever(eng::sequence(eng::scaleTo(0.2f, 1.05f), eng::scaleTo(0.2f, 1.0f)));
    pulse->setTag(tag);
    node->runAction(std::move(pulse));
}

std::string gradePicture(const char* folder, int grade) {
    return std::string(folder) + "/Class" + grade_letter(grade) + ".webp";
}

bool isUsable(const eng::MenuItem* item) {
    if (!item || !item->isEnabled())
        return false;
    // The walk starts at the item itself, so its own visibility counts too, and one hidden
    // ancestor is enough to refuse it.
    for (const eng::Node* n = item; n; n = n->getParent()) {
        if (!n->isVisible())
            return false;
        if (const auto* menu = dynamic_cast<const eng::Menu*>(n); menu && !menu->isEnabled())
            return false;
    }
    return true;
}
