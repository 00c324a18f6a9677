/*
 * Adds to CasinoBaseLayer the chip rack, the drawn bets, the win animation and the closing of the
 * class popup. setPlusMoney shows a win and starts a timer; cb_moneyPlusTimer then asks
 * moneyTimerLook how each tick looks and, in the Count phase, moves ex_lTmpMyMoney on with the
 * balance ex_lMyMoney as its goal. A bet is one base sprite with the other chips as its children,
 * so a single slot pointer stands for the whole stack. The popup methods restore or compare the
 * chip row through ex_cTmpChipOffset, which keeps the row used before.
 */
#include "frame/game_base_layer.h"

#include "app/sound.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame/amount_alignment.h"
#include "frame/chip_stack_plan.h"
#include "frame/comma_number.h"
#include "frame/money_counter.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <algorithm>
#include <json/value.h>

namespace {

const char* const kMoneyTimer = "cb_moneyPlusTimer";
// Points between the win pile's right edge and the win label's first character.
constexpr float kWinPileGap = 4;

// A chip picture like `model` (same sheet frame, or the same texture part when it has no frame), so that
// chips after the first of their kind make no new textures.
eng::Sprite* chipLike(eng::Sprite* model) {
    if (eng::SpriteFrame* frame = model->getSpriteFrame())
        return eng::Sprite::createWithSpriteFrame(frame);
    return eng::Sprite::createWithTexture(model->getTexture(), model->getTextureRect());
}

} // namespace

GameBaseLayer::GameBaseLayer() = default;

bool GameBaseLayer::init(bool table) {
    if (!CasinoBaseLayer::init(table, false))
        return false;
    ex_bCall = 0;
    m_cState = 1;
    ex_cTmpChipOffset = static_cast<std::int8_t>(current_chip_row());
    m_chipRack.attach(this, cx(), bottom(), left());
    m_chipRack.setSelected(2);
    m_nMoneyTick = 0;

    // These are two pictures of one pile at the same place; the Rise phase shows one or the other,
    // never both.
    m_winChipsA = eng::Sprite::create("common/ChipWin0.webp");
    m_winChipsB = eng::Sprite::create("common/ChipWin1.webp");
    for (eng::Sprite* pile : {m_winChipsA, m_winChipsB}) {
        pile->setPosition(cx() + 35.5f, winStartY());
        pile->setVisible(false);
        addChild(pile, 48);
    }
    m_winLabel = eng::Label::createWithTTF("", "fonts/arial.ttf", 20);
    m_winLabel->setPosition(cx() + 105.5f, winStartY());
    m_winLabel->setVisible(false);
    addChild(m_winLabel, 49);

    setLvlMoneyTxt();
    return true;
}

void GameBaseLayer::pre_replaceScene() {
    // Only the first call pauses the listeners, and isDestroyed is asked before Director::get is
    // used.
    if (!m_bLeaving && !eng::Director::isDestroyed())
        eng::Director::get().getEventDispatcher().pauseListenersUnder(this);
    m_bLeaving = true;
    CasinoBaseLayer::pre_replaceScene();
    // This cuts a running count short. The callback assigns only the counted figure
    // ex_lTmpMyMoney, so the balance itself does not depend on the count finishing.
    unschedule(kMoneyTimer);
    check_level();
}

void GameBaseLayer::dumpScreen(Json::Value& out) const {
    CasinoBaseLayer::dumpScreen(out);
    out["selectedChip"] = m_chipRack.selected();
    out["countingUp"] = isMoneyTimerRunning();
}

void GameBaseLayer::setLvlMoneyTxt() {
    const int grade = current_grade();
    if (m_gradeMoneyLabels[0])
        m_gradeMoneyLabels[0]->setString(grade_caption(grade));
    if (!m_gradeMoneyLabels[1])
        return;
    if (grade >= kTopGrade) {
        m_gradeMoneyLabels[1]->removeFromParent();
        // Nulled so that later calls leave at the check above instead of using the removed label.
        m_gradeMoneyLabels[1] = nullptr;
    } else {
        m_gradeMoneyLabels[1]->setString(grade_caption(grade + 1));
    }
}

void GameBaseLayer::setPlusMoney(std::int64_t amount) {
    m_nMoneyTick = 0;
    const std::string amountText = commaNumber(amount);
    m_winLabel->setString("+ " + amountText);
    m_winLabel->setPosition(rightAlignedAmountX(cx() + 101.5f, amountText), top() - 145);
    // The Rise phase of an earlier win may have left the label and piles faded, so their opacity
    // is set back before they are shown.
    m_winLabel->setOpacity(255);
    m_winLabel->setVisible(true);

    // The label grows to the left with the amount; the pile steps aside so that it never hides the "+".
    const float labelLeft = m_winLabel->getPositionX() - m_winLabel->getLayoutSize().width / 2;
    // With cx() at 240, a pile 40 wide and the label starting at 280, the pile's centre moves from
    // 275.5 to 256, which leaves its right edge at 276.
    const float pileX = std::min(cx() + 35.5f, labelLeft - kWinPileGap - m_winChipsA->getContentSize().width / 2);
    for (eng::Sprite* pile : {m_winChipsA, m_winChipsB}) {
        pile->setPosition(pileX, winStartY());
        pile->setOpacity(255);
    }
    m_winChipsA->setVisible(true);
    m_winChipsB->setVisible(false);
    schedule([this](float dt) { cb_moneyPlusTimer(dt); }, kMoneyTimer, 0.05f);
}

// True from setPlusMoney on, so during the rise as well as during the count itself.
bool GameBaseLayer::isMoneyTimerRunning() const {
    return isScheduled(kMoneyTimer);
}

void GameBaseLayer::cb_moneyPlusTimer(float dt) {
    (void)dt;
    ++m_nMoneyTick;
    const MoneyTimerLook look = moneyTimerLook(m_nMoneyTick);
    switch (look.phase) {
        case MoneyTimerPhase::Still:
            break;
        case MoneyTimerPhase::Rise:
            m_winChipsA->setPositionY(winStartY() + look.rise);
            m_winChipsB->setPositionY(winStartY() + look.rise);
            m_winLabel->setPositionY(winStartY() - 1 + look.rise);
            m_winChipsA->setVisible(look.firstFrame);
            m_winChipsB->setVisible(!look.firstFrame);
            m_winChipsA->setOpacity(look.pileOpacity);
            m_winChipsB->setOpacity(look.pileOpacity);
            m_winLabel->setOpacity(look.labelOpacity);
            break;
        case MoneyTimerPhase::Vanish:
            // The timer is left running here, so that later ticks can reach Count, which ends it.
            m_winChipsA->setVisible(false);
            m_winChipsB->setVisible(false);
            m_winLabel->setVisible(false);
            playEffect("snd/chip_add.ogg");
            break;
        case MoneyTimerPhase::Count: {
            // The counted figure is kept for the next tick, while r.shown is what goes on the
            // screen.
            const MoneyCountResult r = moneyCountTick(ex_lTmpMyMoney, m_nCountStep, ex_lMyMoney);
            ex_lTmpMyMoney = r.counted;
            showBalance(r.shown);
            if (r.finished)
                unschedule(kMoneyTimer);
            break;
        }
    }
}

// Replaces the stack in slot and returns true when nothing was drawn, as for an amount of 5, which
// is below the smallest chip. slot is then null.
bool GameBaseLayer::reset_betChip_Money(eng::Sprite*& slot, long long amount, int z, float x, float y) {
    if (slot) {
        slot->removeAllChildren();
        slot->removeFromParent();
        slot = nullptr;
    }
    eng::Sprite* previous = nullptr;
    for (const StackChip& chip : planChipStack(amount)) {
        eng::Sprite* sprite = chip.newDenomination || !previous
                                  ? eng::Sprite::createWithSpriteFrameName(stackChipFrameName(chip.denomination))
                                  : chipLike(previous);
        if (chip.height == 0) {
            sprite->setScale(kStackScale);
            sprite->setPosition(x, y);
            addChild(sprite, z);
            slot = sprite;
        } else {
            // Children take on the base's scale of 0.6, so their spacing of 5 points comes to 3 on
            // the layer.
            sprite->setPosition(stackChildX(), stackChildY(chip.height));
            slot->addChild(sprite);
        }
        previous = sprite;
    }
    return slot == nullptr;
}

// source and target must be different slots, because target is emptied before source is read.
void GameBaseLayer::copy_betChip(eng::Sprite*& source, eng::Sprite*& target, float x, float y) {
    if (target) {
        target->removeAllChildren();
        target->removeFromParent();
        target = nullptr;
    }
    // target is already cleared at this point, so copying an empty bet empties the target too.
    if (!source)
        return;
    eng::Sprite* base = chipLike(source);
    base->setScale(kStackScale);
    base->setPosition(x, y);
    addChild(base, 4);
    int height = 1;
    for (eng::Node* child : source->getChildren()) {
        auto* chip = dynamic_cast<eng::Sprite*>(child);
        if (!chip)
            continue;
        eng::Sprite* copy = chipLike(chip);
        // Heights are counted from 1 again rather than read from the source; the first child lies
        // at y 21, the next at 26.
        copy->setPosition(stackChildX(), stackChildY(height++));
        base->addChild(copy);
    }
    target = base;
}

eng::Node* GameBaseLayer::makeChipStack(std::int64_t amount, eng::Vec2 at, int z) {
    eng::Sprite* stack = nullptr;
    if (!reset_betChip_Money(stack, amount, z, at.x, at.y))
        return stack;
    // An amount too small for a chip still gives the caller a node at the same place and depth, so
    // the result can be moved or removed like a real stack.
    eng::Node* carrier = eng::Node::create();
    carrier->setPosition(at);
    addChild(carrier, z);
    return carrier;
}

void GameBaseLayer::classPopupClose() {
    // Puts back the row from before the popup, dropping a choice that was not confirmed;
    // setChipMark comes after it so that it runs with the restored row.
    ex_cInfo[kInfoChipRow] = ex_cTmpChipOffset;
    setChipMark();
    popup_disable();
}

bool GameBaseLayer::classPopupConfirm() {
    popup_disable();
    // In state 1, which init sets, confirming rebuilds even with an unchanged row. In other states
    // it takes a change, such as row 0 kept in ex_cTmpChipOffset against 1 in ex_cInfo; otherwise
    // nothing is written to the save.
    const bool rebuild = m_cState == 1 || ex_cTmpChipOffset != ex_cInfo[kInfoChipRow];
    if (rebuild) {
        setBettingChip();
        infoWrite();
    }
    // These follow setBettingChip on purpose: ChipRack::setBettingChip compares them with the
    // current grade and row, and if they already matched it would keep the old chips.
    ex_cTmpChipOffset = ex_cInfo[kInfoChipRow];
    ex_cTmpGradeOffset = ex_cInfo[kInfoGrade];
    return rebuild;
}
