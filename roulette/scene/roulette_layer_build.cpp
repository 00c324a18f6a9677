/*
 * Builds the roulette screen's pictures, labels, buttons, history strip, finger guide and input
 * listeners, and places them from the edges of the visible area. The buttons, history labels,
 * guide pieces and information popup start hidden; syncLook shows them later from the rules' look.
 * It uses these members without creating them, so the pictures, buttons and history must be built
 * before its first full pass.
 */
#include "roulette/scene/roulette_layer.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "roulette/scene/roulette_table.h"

namespace {

// Drawing order: the buttons lie over the table and the command bar, the guide over the buttons,
// and the information popup over both.
constexpr int kButtonZ = 6;
constexpr int kGuideZ = 40;
constexpr int kInfoPopupZ = 51;

struct ButtonPlace {
    const char* picture;
    float x;       // from the left edge; negative from the right edge
    bool greyCopy; // Rebet and Spin show a grey copy while unusable
};
// Indexed by button tag, so the rows must stay in the order of the RO_BTN codes that the rules'
// look uses. The two Auto pictures share one place, and their modes decide which is seen.
constexpr ButtonPlace kButtons[kRouletteButtonCount] = {
    {"roulette/ButtonRebet.webp", 80, true},
    {"roulette/ButtonAuto2.webp", 205, false},
    {"roulette/ButtonAuto1.webp", 205, false},
    {"roulette/ButtonSpin.webp", -115, true},
};

} // namespace

void RouletteLayer::buildPictures() {
    eng::Sprite* background = namedSprite("roulette/BgGreen.webp");
    background->setPosition(cx(), cy());
    addChild(background, 0);

    m_table = RouletteTable::create(left(), bottom(), m_visibleSize.width);
    m_table->setPosition(left(), bottom() + 200);
    // The table reports the ball's stop and the arrivals of chip flights by event number, and this
    // passes them to the layer's own callback.
    m_table->addCallbackFunc([this](int event) { cb_rouletteTable_call(event); });
    addChild(m_table, 1);

    m_infoButton = namedSprite("roulette/InfoButton.webp");
    m_infoButton->setPosition(left() + 40, bottom() + 230);
    addChild(m_infoButton, 2);

    eng::Sprite* bar = namedSprite("roulette/BgCommand.webp");
    bar->setPosition(cx(), bottom() + 93.5f);
    addChild(bar, 4);
    eng::Sprite* bet = namedSprite("common/Bet.webp");
    bet->setPosition(left() + 82, bottom() + 163);
    addChild(bet, 5);
    eng::Sprite* total = namedSprite("common/Total.webp");
    total->setPosition(cx() + 60, bottom() + 163);
    addChild(total, 5);

    m_chipCaption = eng::Label::createWithTTF("", "fonts/arial.ttf", 20);
    m_chipCaption->setColor(eng::colors::Yellow);
    m_chipCaption->setPosition(left() + 82, bottom() + 162);
    addChild(m_chipCaption, 6);
    m_totalLabel = eng::Label::createWithTTF("0", "fonts/arial.ttf", 20);
    // syncLook hands the same offset to showTotalPlate, so the two must agree.
    m_totalLabel->setPosition(cx() + kTotalLabelX, bottom() + 162);
    addChild(m_totalLabel, 6);

    m_chipRack.setKind(ChipRack::Kind::Sprites);
    m_chipRack.setZOrder(5);
    // The caption label has to exist by now, which is why the labels are made before the rack is
    // set up.
    m_chipRack.setCaption(m_chipCaption);

    m_infoPopup = namedSprite("roulette/Info.webp");
    m_infoPopup->setPosition(cx() + 2.5f, cy() - 24.5f);
    m_infoPopup->setVisible(false);
    addChild(m_infoPopup, kInfoPopupZ);
}

void RouletteLayer::buildButtons() {
    m_buttonMenu = eng::Menu::create();
    auto onButton = [this](eng::MenuItem* sender) { cb_gamebtn_touched(sender); };
    for (int tag = 0; tag < kRouletteButtonCount; ++tag) {
        const ButtonPlace& place = kButtons[tag];
        // A negative x counts back from the right edge: with that edge at 480, Spin's -115 gives
        // 365, while Rebet's 80 counts from the left.
        const eng::Vec2 at{place.x >= 0 ? left() + place.x : right() + place.x, bottom() + 38};
        m_buttons[tag] = makeButton(place.picture, tag, onButton);
        m_buttons[tag]->setPosition(at);
        m_buttons[tag]->setVisible(false);
        m_buttonMenu->addChild(m_buttons[tag]);
        // Buttons without a grey copy leave a null slot in m_greyButtons, and syncButtons tests
        // for it.
        if (!place.greyCopy)
            continue;
        m_greyButtons[tag] = namedSprite(place.picture);
        m_greyButtons[tag]->setColor(eng::colors::Gray);
        m_greyButtons[tag]->setPosition(at);
        m_greyButtons[tag]->setVisible(false);
        addChild(m_greyButtons[tag], kButtonZ);
    }
    addChild(m_buttonMenu, kButtonZ);
}

void RouletteLayer::buildHistory() {
    m_history = namedSprite("roulette/History.webp");
    m_history->setPosition(cx(), bottom() + 155);
    addChild(m_history, 3);
    for (int k = 0; k < kHistorySize; ++k) {
        eng::Label* label = eng::Label::createWithTTF("", "fonts/arial.ttf", 20);
        // Places are relative to the strip, so the labels travel with it. The columns stand at 15,
        // 46, 76 and so on; the height is provisional, as syncHistory sets it from the result's
        // colour.
        label->setPosition(k == 0 ? 15.0f : 16.0f + 30.0f * k, 14);
        label->setVisible(false);
        m_history->addChild(label, 1);
        m_historyLabels[static_cast<std::size_t>(k)] = label;
    }
}

void RouletteLayer::buildGuide() {
    m_guideFinger = namedSprite("common/Finger.webp");
    m_guideFinger->setScale(1.2f);
    m_guideFinger->setVisible(false);
    addChild(m_guideFinger, kGuideZ);
    // Made without a picture because the chip it shows depends on current_chip(2), which
    // startGuideLoop looks up when the animation begins.
    m_guideChip = eng::Sprite::create();
    m_guideChip->setScale(0.5f);
    m_guideChip->setVisible(false);
    addChild(m_guideChip, kGuideZ);
}

void RouletteLayer::buildListeners() {
    auto touch = std::make_shared<eng::TouchListener>();
    // A touch that onTouchBegan accepts is kept from the listeners behind this one; a refused
    // touch goes on to them.
    touch->swallow = true;
    touch->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    touch->onMoved = [this](const eng::Touch& t) { onTouchMoved(t); };
    touch->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    touch->onCancelled = [this](const eng::Touch& t) { onTouchCancelled(t); };
    m_listeners.addTouch(this, touch);
    m_listeners.addKey(this, [this](int keyCode) { cb_keyPressed(keyCode); });
}
