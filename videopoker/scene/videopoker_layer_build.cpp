/*
 * Creates the machine's lasting sprites, buttons and labels once and keeps pointers to them, so
 * that the sync methods need only change visibility, pictures and text. Cards, buttons, grey
 * copies, hold markers and rank lights start hidden until the rules' look asks for them. Sprites
 * that take turns are stacked on one spot, and the z values decide what covers what.
 */
#include "videopoker/scene/videopoker_layer.h"

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"

#include <string>

namespace {

struct ButtonPlace {
    const char* picture;
    float x; // from the centre
    float y; // from the bottom edge
};
// Indexed by button tag, so the order must match the VP_BTN values. Deal, Change and Ok share one
// spot, and the rules' control modes decide which of them is seen there.
constexpr ButtonPlace kButtons[kVpButtonCount] = {
    {"video/ButtonBet+.webp", -158, 116}, {"video/ButtonBet-.webp", -158, 60},  {"video/ButtonRebet.webp", -36, 88},
    {"video/ButtonDeal.webp", 121, 88},   {"video/ButtonChange.webp", 121, 88}, {"video/ButtonOk.webp", 121, 88},
};

// The hold markers sit across the middle of each main card, between its two corner indices; the hold buttons
// sit under it.
constexpr float kHoldMarkerRise = 0;
constexpr float kHoldButtonDrop = 64;

// The sign and the pay table take turns on the plate under the machine's screen.
constexpr float kSignDrop = 193;

// Adds the sprite to the layer and returns it for callers that change it later; a higher z is
// drawn in front.
eng::Sprite* placed(eng::Node* layer, const std::string& picture, eng::Vec2 at, int z, bool visible = true) {
    eng::Sprite* sprite = namedSprite(picture);
    sprite->setPosition(at);
    sprite->setVisible(visible);
    layer->addChild(sprite, z);
    return sprite;
}

// The same picture tinted grey, hidden at first. showControl swaps it with the live button, which
// is why both need the same place.
eng::Sprite* greyCopy(eng::Node* layer, const std::string& picture, eng::Vec2 at, int z) {
    eng::Sprite* grey = placed(layer, picture, at, z, false);
    grey->setColor(eng::colors::Gray);
    return grey;
}

} // namespace

void VideoPokerLayer::buildMachine() {
    placed(this, "common/BG.webp", {cx(), cy()}, 0);
    const eng::Vec2 machine{cx(), cy() - 62.5f};
    placed(this, "video/Machine.webp", machine, 1);
    // Both light pictures cover the same spot, with only the first visible until syncMachine
    // applies the rules' light flags.
    for (int i = 0; i < 2; ++i)
        m_lights[i] = placed(this, "video/Light" + std::to_string(i) + ".webp", machine, 6, i == 0);
    // The z values 4, 3, 2 and the hidden third picture are the same arrangement marqueeStep
    // restores after each fade, starting from m_marqueeTop 0.
    for (int i = 0; i < 3; ++i)
        m_marquee[i] = placed(this, "video/Ani" + std::to_string(i) + ".webp", {cx(), cy() + 192}, 4 - i, i < 2);
    // The sign starts visible and the pay table hidden; syncMachine keeps exactly one of them on
    // view.
    m_sign = placed(this, "video/VideoPoker.webp", {cx(), cy() - kSignDrop}, 7);
    m_payTable = placed(this, "video/PorkerRanking.webp", {cx(), cy() - kSignDrop}, 7, false);

    placed(this, "common/Bet.webp", {left() + 82, bottom() + 163}, 3);
    placed(this, "common/Total.webp", {cx() + 60, bottom() + 163}, 3);
    // The rack's caption beside "Bet": the rack sets its text and x, the machine its height.
    m_betCaption = eng::Label::createWithTTF("", "fonts/arial.ttf", 18);
    m_betCaption->setColor(eng::colors::Yellow);
    m_betCaption->setPosition(left() + 82, bottom() + 163);
    addChild(m_betCaption, 3);
    m_totalLabel = eng::Label::createWithTTF("0", "fonts/arial.ttf", 18);
    m_totalLabel->setPosition(cx() + 90, bottom() + 163);
    addChild(m_totalLabel, 3);
    m_chipRack.setKind(ChipRack::Kind::None);
    m_chipRack.setCaption(m_betCaption);
}

// Sprites start hidden and recorded as empty, so the first syncCards shows every place whose look
// is not empty.
void VideoPokerLayer::buildCards() {
    for (int h = 0; h < kVpHands; ++h) {
        for (int i = 0; i < kVpCards; ++i) {
            eng::Sprite* card = eng::Sprite::createWithSpriteFrameName("back.webp");
            card->setName("back.webp");
            // Hand and position in one number: hand 3, position 2 gives 32. This stays unique
            // while a hand has at most ten cards.
            card->setTag(10 * h + i);
            card->setScale(cardScale(h));
            card->setPosition(cardPlace(h, i));
            card->setVisible(false);
            addChild(card, 2);
            m_cards[h][i] = card;
            m_cardShown[h][i] = kCardPlaceEmpty;
        }
    }
    for (int i = 0; i < kVpCards; ++i)
        m_holdMarkers[i] =
            placed(this, "video/HoldBig.webp", mainCardPlace(i) + eng::Vec2{0, kHoldMarkerRise}, 3, false);
}

void VideoPokerLayer::buildButtons() {
    m_menu = eng::Menu::create();
    auto onGame = [this](eng::MenuItem* sender) { cb_gamebtn_touched(sender); };
    for (int tag = 0; tag < kVpButtonCount; ++tag) {
        // The live button is a child of the menu and its grey copy a child of the layer, so they
        // coincide only while the menu's origin is the layer's.
        const eng::Vec2 at{cx() + kButtons[tag].x, bottom() + kButtons[tag].y};
        // The tag comes back through sender->getTag() and goes straight to the rules as the button
        // index.
        m_buttons[tag] = makeButton(kButtons[tag].picture, tag, onGame);
        m_buttons[tag]->setPosition(at);
        m_buttons[tag]->setVisible(false);
        m_menu->addChild(m_buttons[tag]);
        m_greyButtons[tag] = greyCopy(this, kButtons[tag].picture, at, 3);
    }
    auto onHold = [this](eng::MenuItem* sender) { cb_holdbtn_touched(sender); };
    for (int i = 0; i < kVpCards; ++i) {
        // The button's centre is at cy - 72 - 64 = cy - 136, below the card's touch rectangle,
        // which ends at cy - 114.
        const eng::Vec2 at = mainCardPlace(i) - eng::Vec2{0, kHoldButtonDrop};
        m_holdButtons[i] = makeButton("video/ButtonHold.webp", i, onHold);
        m_holdButtons[i]->setPosition(at);
        m_holdButtons[i]->setVisible(false);
        m_menu->addChild(m_holdButtons[i]);
        m_greyHolds[i] = greyCopy(this, "video/ButtonHold.webp", at, 3);
    }
    auto onBuy = [this](eng::MenuItem* sender) { cb_moredealbtn_touched(sender); };
    for (int r = 0; r < kVpExtraHands; ++r) {
        // Button r carries tag r but buys extra hand r + 1, hence the shift for the place.
        const eng::Vec2 at = extraHandPlace(r + 1);
        m_buyButtons[r] = makeButton("video/MoreDeal1.webp", r, onBuy);
        m_buyButtons[r]->setPosition(at);
        m_buyButtons[r]->setVisible(false);
        m_menu->addChild(m_buyButtons[r]);
        m_greyBuys[r] = greyCopy(this, "video/MoreDeal1.webp", at, 4);
        // Shown through look.bought, apart from the buy button's own mode, and set 10 lower than
        // the button.
        m_boughtFrames[r] = placed(this, "video/MoreDeal2.webp", at - eng::Vec2{0, 10}, 4, false);
    }
    addChild(m_menu, 4);
}

// Only the lights are made here. syncRanks creates the rank pictures as codes arrive and puts them
// at the lights' positions, so moving a light moves its picture too.
void VideoPokerLayer::buildRanks() {
    m_rankLights[0] = placed(this, "video/Rank000.webp", {cx(), cy() - 103}, 4, false);
    for (int hand = 1; hand <= kVpExtraHands; ++hand)
        m_rankLights[hand] = placed(this, "video/Rank100.webp", extraHandPlace(hand) - eng::Vec2{0, 12}, 4, false);
}
