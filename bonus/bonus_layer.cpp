/*
 * Runs the free-chip bonus screen, from the drawing of a prize to its payment. The phase goes from
 * Ready through Spinning to Stopped and Collected, and skip() can jump to Stopped from either of
 * the first two. The prize is drawn before anything moves; wheel and reel merely play out a known
 * result. update() drives the wheel and starts the reel, whose stop callback brings up the Get
 * button. collect() then adds the prize to the balance, saves it and changes the screen.
 */
#include "bonus/bonus_layer.h"

#include "app/scene_flow.h"
#include "app/sound.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/screen_pieces.h"
#include "frame/slot_list_view.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <json/value.h>

namespace {

constexpr int kTagSpin = 0;
constexpr int kTagGet = 1;
constexpr int kTagSkip = 2;
constexpr int kPulseTag = 0x42;

// A touch on the wheel spins it like the Spin button when it begins and ends in this band.
constexpr float kSpinTouchBottom = 180;
constexpr float kSpinTouchTop = 660;

// The chip reel: a 284 x 64 window on cells of 215 x 40, the nine amounts twice over.
constexpr float kReelWidth = 284;
constexpr float kReelHeight = 64;
constexpr float kCellWidth = 215;
constexpr float kCellHeight = 40;
constexpr float kReelRefreshBottom = -667;
constexpr float kReelSpeed = 10;
constexpr float kReelDelay = 2.0f;

const char* const kTickSound = "snd/atten_1roullet.ogg";
const char* const kResultSound = "snd/atten_3result.ogg";
const char* const kMusic = "snd/atten_bgm.ogg";

} // namespace

eng::Scene* BonusLayer::createScene(bool chance) {
    // Must be set before create(), because init() copies it into m_bChance.
    g_bBonusgame = chance ? 1 : 0;
    return sceneWith(create());
}

BonusLayer* BonusLayer::create() {
    auto* layer = new BonusLayer();
    layer->init();
    return layer;
}

BonusLayer::BonusLayer() = default;

BonusLayer::~BonusLayer() = default;

// The listeners come after the nodes, since their callbacks use the buttons, the prize label and
// the pictures.
bool BonusLayer::init() {
    m_bChance = g_bBonusgame != 0;
    setContentSize(eng::Director::get().getWinSize());
    buildPictures();
    buildChipReel();
    buildButtons();
    registerListeners();
    playBackgroundMusic(kMusic);
    return true;
}

void BonusLayer::buildPictures() {
    eng::Director& director = eng::Director::get();
    const eng::Size size = director.getVisibleSize();
    const eng::Vec2 origin = director.getVisibleOrigin();
    const float cx = origin.x + size.width / 2;
    const float cy = origin.y + size.height / 2;
    const float top = origin.y + size.height;
    const float bottom = origin.y;

    auto place = [this](const std::string& picture, float x, float y, int z) {
        eng::Sprite* sprite = namedSprite(picture);
        sprite->setPosition(x, y);
        addChild(sprite, z);
        return sprite;
    };
    place("title/BG.webp", cx, cy, 0);
    place("bonusgame/Title.webp", cx, top - 104, 1);
    place(m_bChance ? "bonusgame/TextChance.webp" : "bonusgame/TextEveryday.webp", cx, cy + 190, 1);
    // The only wheel picture that update() and skip() rotate; Circle01 and the light lie over it
    // and stay still.
    m_wheelPicture = place("bonusgame/Circle02.webp", cx, cy, 1);
    place("bonusgame/Circle01.webp", cx, cy, 2);
    m_light = place("bonusgame/CircleLight.webp", cx, cy, 3);
    // The chip reel goes in at z 2, between these two pictures, so the second one covers it.
    place("bonusgame/ChipZone01.webp", cx - 60, bottom + 150, 1);
    place("bonusgame/ChipZone02.webp", cx - 60, bottom + 150, 3);
    m_multiplierZone = place("bonusgame/MultipleZone.webp", cx + 154, bottom + 150, 2);
}

void BonusLayer::buildChipReel() {
    eng::Director& director = eng::Director::get();
    const float cx = director.getVisibleOrigin().x + director.getVisibleSize().width / 2;
    const float bottom = director.getVisibleOrigin().y;

    m_chipReel = SlotListView::create(kBonusChipCount);
    m_chipReel->setContentSize({kReelWidth, kReelHeight});
    for (int copy = 0; copy < 2; ++copy) {
        for (int i = 0; i < kBonusChipCount; ++i) {
            // A cell of fixed size, so the strip's geometry does not depend on the picture.
            eng::Node* cell = eng::Node::create();
            cell->setContentSize({kCellWidth, kCellHeight});
            // Both copies use the same tags 0 to 8, so a tag tells the amount and not the copy.
            cell->setTag(i);
            eng::Sprite* amount = namedSprite(bonus_chip_picture(i));
            amount->setPosition(kCellWidth / 2, kCellHeight / 2);
            cell->addChild(amount);
            m_chipReel->pushBackItem(cell);
        }
    }
    m_chipReel->setWheelSpeed(kReelSpeed);
    m_chipReel->setDelayTime(kReelDelay);
    m_chipReel->setRefreshBottomPos(kReelRefreshBottom);
    // Index k stops at -667 + 40 x k: index 1 at -627, index 8 at -347. Index 0 is set apart
    // because it stops one whole copy further, at -667 + 360 = -307, instead of on the refresh
    // position itself.
    m_chipReel->setStopPos(0, kReelRefreshBottom + kCellHeight * kBonusChipCount);
    for (int k = 1; k < kBonusChipCount; ++k)
        m_chipReel->setStopPos(static_cast<char>(k), kReelRefreshBottom + kCellHeight * static_cast<float>(k));
    m_chipReel->setNumberPos(0);
    m_chipReel->setStopCallback([this](SlotListView* reel) { cb_SlotRollong_done(reel); });
    // Half the window is taken off each way to centre the reel on the chip zone pictures at (cx -
    // 60, bottom + 150).
    m_chipReel->setPosition(cx - 60 - kReelWidth / 2, bottom + 150 - kReelHeight / 2);
    addChild(m_chipReel, 2);
}

void BonusLayer::buildButtons() {
    eng::Director& director = eng::Director::get();
    const float cx = director.getVisibleOrigin().x + director.getVisibleSize().width / 2;
    const float bottom = director.getVisibleOrigin().y;
    auto callback = [this](eng::MenuItem* sender) { cb_btn_touched(sender); };
    auto button = [&callback](const std::string& picture, int tag, float x, float y) {
        eng::MenuItemImage* item = makeButton(picture, tag, callback);
        item->setPosition(x, y);
        return item;
    };
    m_spinButton = button("bonusgame/ButtonSpin.webp", kTagSpin, cx, bottom + 50);
    // Shares its place with Spin, so whoever shows Get must have hidden Spin first.
    m_getButton = button("bonusgame/ButtonGet.webp", kTagGet, cx, bottom + 50);
    m_skipButton = button("bonusgame/ButtonSkip.webp", kTagSkip, cx + 154, bottom + 210);

    const eng::Size getSize = m_getButton->getContentSize();
    m_prizeLabel = eng::Label::createWithTTF("", "fonts/arial.ttf", 36);
    m_prizeLabel->setPosition(getSize.width / 2, getSize.height / 2);
    // As a child of the button, the prize text is hidden, shown and scaled with it.
    m_getButton->addChild(m_prizeLabel, 1);
    m_getButton->setVisible(false);

    m_menu = eng::Menu::create(m_spinButton, m_getButton, m_skipButton);
    addChild(m_menu, 10);
    restartPulse(m_spinButton, kPulseTag);
}

void BonusLayer::registerListeners() {
    auto touch = std::make_shared<eng::TouchListener>();
    touch->swallow = true;
    touch->onBegan = [this](const eng::Touch& t) { return spinsAt(t.location); };
    // Checked again at the end: a finger that slid out of the band, or a phase that changed
    // meanwhile, starts no spin.
    touch->onEnded = [this](const eng::Touch& t) {
        if (spinsAt(t.location))
            spin();
    };
    m_listeners.addTouch(this, touch);
    m_listeners.addKey(this, [this](int keyCode) { cb_keyPressed(keyCode); });
}

// Looks at the height only, so the band spans the full width; its two edges do not count.
bool BonusLayer::spinsAt(eng::Vec2 location) const {
    // Spin and Skip both leave Ready and hide the Spin button.
    return m_phase == Ready && location.y > kSpinTouchBottom && location.y < kSpinTouchTop;
}

// Draws the prize and prepares its multiplier picture and label, both still out of sight. spin()
// and skip() call it in Ready only, so the prize stays the same from then on.
void BonusLayer::drawPrize() {
    m_prize = draw_bonus_prize(current_grade());
    if (m_multiplierPicture)
        m_multiplierPicture->removeFromParent();
    m_multiplierPicture = namedSprite(bonus_multiplier_picture(m_prize.sector));
    m_multiplierPicture->setPosition(m_multiplierZone->getPosition());
    m_multiplierPicture->setVisible(false);
    addChild(m_multiplierPicture, 5);
    m_prizeLabel->setString(bonus_prize_label(m_prize.prize));
}

void BonusLayer::spin() {
    if (m_phase != Ready)
        return;
    m_spinButton->setVisible(false);
    m_spinButton->stopAllActions();
    drawPrize();
    // Needs the sector just drawn. Updates are scheduled last, when the wheel and the multiplier
    // picture that update() uses are ready.
    m_wheel.start(m_prize.sector);
    m_bReelStarted = false;
    m_phase = Spinning;
    scheduleUpdate();
}

// Ignores dt and advances the wheel by one step per call, so its speed follows the frame rate.
void BonusLayer::update(float dt) {
    (void)dt;
    const BonusWheel::Frame f = m_wheel.advance();
    m_light->setVisible(f.lightVisible);
    if (f.tick)
        playEffect(kTickSound);
    m_wheelPicture->setRotation(f.rotation);
    // The flag lets the reel start once per spin, even if the wheel asks for it on several frames.
    if (f.startReel && !m_bReelStarted) {
        m_bReelStarted = true;
        m_chipReel->setSlotNumber(static_cast<char>(m_prize.chipIndex));
    }
    // Landing shows the multiplier but leaves the phase at Spinning; the reel's stop ends it.
    // Updates go on until skip() or pre_replaceScene() unschedules them.
    if (f.landed)
        m_multiplierPicture->setVisible(true);
}

void BonusLayer::cb_SlotRollong_done(SlotListView* reel) {
    (void)reel;
    // A stop reported after skip() has set Stopped is ignored, so the result sound and the pulse
    // do not start a second time.
    if (m_phase != Spinning)
        return;
    m_skipButton->setVisible(false);
    m_getButton->setVisible(true);
    restartPulse(m_getButton, kPulseTag);
    m_phase = Stopped;
    playEffect(kResultSound);
}

// Goes straight to the result. From Ready it has to draw a prize first; from Spinning it keeps the
// one already drawn, so skipping never changes the win. In the later phases it does nothing.
void BonusLayer::skip() {
    if (m_phase == Ready) {
        drawPrize();
        m_wheel.start(m_prize.sector);
    } else if (m_phase == Spinning) {
        // Without this, update() would go on advancing the wheel after it was set on its target.
        unscheduleUpdate();
    } else {
        return;
    }
    m_multiplierPicture->setVisible(true);
    m_spinButton->setVisible(false);
    m_spinButton->stopAllActions();
    m_skipButton->setVisible(false);
    m_prizeLabel->setString(bonus_prize_label(m_prize.prize));
    m_getButton->setVisible(true);
    restartPulse(m_getButton, kPulseTag);
    // The wheel must land before its rotation is read, or the picture would get the angle from
    // before the skip.
    m_wheel.land();
    m_wheelPicture->setRotation(m_wheel.rotation());
    m_chipReel->setNumberPos(static_cast<char>(m_prize.chipIndex));
    m_phase = Stopped;
    playEffect(kResultSound);
}

void BonusLayer::collect() {
    if (m_phase != Stopped)
        return;
    // Set before the payment, so that a second tap or Back key press cannot pay the prize again.
    m_phase = Collected;
    change_money(m_prize.prize);
    // Saved after the prize is added and before the screen changes, so the stored balance includes
    // it.
    moneyInfoWrite();
    pre_replaceScene();
    // Everyday mode tries the MoreGames screen first; if that may not be shown or the change
    // fails, it ends on the title like chance mode.
    if (!m_bChance && can_show_screen(Screen::MoreGames) && replace_screen(Screen::MoreGames))
        return;
    replace_screen(Screen::Title);
}

void BonusLayer::pre_replaceScene() {
    stopBackgroundMusic();
    for (eng::Node* button : {static_cast<eng::Node*>(m_spinButton), static_cast<eng::Node*>(m_getButton)}) {
        button->stopAllActions();
        // A pulse can be stopped halfway, so the scale is put back to 1.
        button->setScale(1);
    }
    m_listeners.removeAll();
    m_menu->setEnabled(false);
    unscheduleUpdate();
    // In collect() the prize is already in the balance here, so the level check takes it into
    // account.
    check_level();
}

// Needs no phase test of its own, as spin(), skip() and collect() each check the phase.
void BonusLayer::cb_btn_touched(eng::MenuItem* sender) {
    switch (sender->getTag()) {
        case kTagSpin:
            spin();
            break;
        case kTagGet:
            collect();
            break;
        case kTagSkip:
            skip();
            break;
        default:
            break;
    }
}

// Back never leaves without the prize: the first press skips to the result and the next one
// collects it. Once collected, skip() ignores further presses.
void BonusLayer::cb_keyPressed(int keyCode) {
    if (keyCode != eng::KeyBack)
        return;
    if (m_phase == Stopped)
        collect();
    else
        skip();
}

// Until a prize is drawn, the prize, sector and chip index are the zeros of a fresh BonusPrize,
// not a result.
void BonusLayer::dumpScreen(Json::Value& out) const {
    out["chance"] = m_bChance;
    out["prize"] = m_prize.prize;
    out["sector"] = m_prize.sector;
    out["chipIndex"] = m_prize.chipIndex;
    out["wheelAngle"] = m_wheel.angle();
    out["wheelRotation"] = m_wheel.rotation();
    out["getShown"] = m_getButton->isVisible();
}
