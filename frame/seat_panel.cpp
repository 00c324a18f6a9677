/*
 * Builds a seat's plate and fills it. The labels and the picture are children found again by tag,
 * so the plate's sprite is all a caller has to keep. The hurry bubble is different: it hangs on
 * the parent beside the plate, and its state lives in variables the caller passes in.
 */
#include "frame/seat_panel.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/screen_pieces.h"

#include <cstdio>

namespace {

// The panel's children, by tag.
constexpr int kMoneyTag = 1;
constexpr int kNameTag = 2;
constexpr int kPictureTag = 3;

} // namespace

eng::Sprite* addSeatPanel(eng::Node* parent, eng::Vec2 at, bool visible) {
    eng::Sprite* panel = namedSprite("blackjack_table/Info.webp");
    panel->setPosition(at);
    panel->setVisible(visible);
    parent->addChild(panel, 1);
    eng::Label* money = textLabel(11);
    money->setPosition(43, 9);
    panel->addChild(money, 1, kMoneyTag);
    eng::Label* name = textLabel(13);
    name->setPosition(60, 35);
    panel->addChild(name, 1, kNameTag);
    return panel;
}

// Works only on a plate from addSeatPanel, since the cast relies on the tag belonging to a label.
eng::Label* seatPanelMoney(eng::Sprite* panel) {
    return static_cast<eng::Label*>(panel->getChildByTag(kMoneyTag));
}

eng::Label* seatPanelName(eng::Sprite* panel) {
    return static_cast<eng::Label*>(panel->getChildByTag(kNameTag));
}

void showSeatPicture(eng::Sprite* panel, bool defaultPicture, int nameIndex) {
    // The old picture goes first, so the tag stays unique and a changed player leaves no face
    // underneath.
    panel->removeChildByTag(kPictureTag);
    char picture[32];
    if (defaultPicture)
        std::snprintf(picture, sizeof picture, "npc/Default.webp");
    else
        std::snprintf(picture, sizeof picture, "npc/NPC%.2d.webp", nameIndex);
    eng::Sprite* face = namedSprite(picture);
    face->setPosition(19, 36);
    panel->addChild(face, 1, kPictureTag);
}

void showSeatPlayer(eng::Sprite* panel, const std::string& name, bool defaultPicture, int nameIndex) {
    seatPanelName(panel)->setString(name);
    showSeatPicture(panel, defaultPicture, nameIndex);
}

void syncSeatBubble(eng::Node* parent, eng::Vec2 panelAt, std::int8_t bubble, std::int8_t& shown,
                    eng::Sprite*& picture) {
    // An unchanged value returns early, so calling this repeatedly does not rebuild the sprite.
    if (bubble == shown)
        return;
    shown = bubble;
    // Any change takes the old bubble down, from one number to another as well as to 0.
    if (picture) {
        picture->removeFromParent();
        picture = nullptr;
    }
    if (bubble != 0) {
        picture = namedSprite("hurry/Hurry" + std::to_string(bubble) + ".webp");
        picture->setPosition(panelAt + eng::Vec2{0, 50});
        parent->addChild(picture, 49);
    }
}
