// The level-up celebration of the casino base layer (banner, grade pictures, pulsing OK, screen capture,
// fireworks) and the host credits the lobby timers turn into balance updates and messages.

#include "frame/casino_base_layer.h"

#include "app/screen_capture.h"
#include "app/sound.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/fireworks.h"
#include "frame/popup_rules.h"
#include "frame/reward_message.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

namespace {

constexpr int kLvlPulseTag = 0x52;

} // namespace

// Shows the celebration from the grade in ex_cTmpGradeOffset to the current one. The caller must
// not update ex_cTmpGradeOffset beforehand, or both pictures would show the same grade.
void CasinoBaseLayer::setLvlUp() {
    for (eng::Sprite** picture : {&m_lvlOldGrade, &m_lvlNewGrade}) {
        if (*picture)
            (*picture)->removeFromParent();
        *picture = nullptr;
    }
    m_lvlOldGrade = namedSprite(gradePicture("levelup", ex_cTmpGradeOffset));
    m_lvlOldGrade->setPosition(cx() - 75, cy() - 5);
    addChild(m_lvlOldGrade, 52);
    m_lvlNewGrade = namedSprite(gradePicture("levelup", current_grade()));
    m_lvlNewGrade->setPosition(cx() + 75, cy() - 5);
    addChild(m_lvlNewGrade, 52);

    m_lvlBannerA->setVisible(true);
    m_lvlBannerB->setVisible(false);
    m_lvlMenu->setVisible(true);
    restartPulse(m_lvlOkButton, kLvlPulseTag);

    m_dimmer->setVisible(true);
    playEffect("snd/levelup.ogg");
    // The short delay gives the pieces shown above time to be drawn before the capture. The first
    // burst is started only after the capture call.
    scheduleOnce([this](float dt) { cb_captureTimer(dt); }, "cb_captureTimer", 0.03f);
}

void CasinoBaseLayer::cb_captureTimer(float dt) {
    (void)dt;
    captureCelebration(m_visibleOrigin);
    // A celebration started while another one's fireworks still run replaces that chain instead of
    // doubling the bursts.
    ++m_nFireChain;
    cb_fireCracker();
}

void CasinoBaseLayer::cb_fireCracker() {
    fireBurst(m_nFireChain);
}

// Each burst gets a callback that fires the next one with the same chain number. The chain ends
// when ex_bFireStop is set or the number has moved on: after a new celebration raises it from 4 to
// 5, the callback holding 4 returns at once.
void CasinoBaseLayer::fireBurst(int chain) {
    if (ex_bFireStop || chain != m_nFireChain)
        return;
    fireworkBurst(this, m_visibleSize, [this, chain] { fireBurst(chain); });
}

void CasinoBaseLayer::lvlBannerBlink(int counter) {
    if (!isLvlUpShowing())
        return;
    // Banner A shows for counter remainders 0 to 2 and banner B for 3 to 5.
    const bool first = counter % 6 < 3;
    m_lvlBannerA->setVisible(first);
    m_lvlBannerB->setVisible(!first);
}

bool CasinoBaseLayer::isLvlUpShowing() const {
    // The OK menu's visibility is the only record of a running celebration, so whatever hides that
    // menu also ends the blink and lets hostCreditsProc continue.
    return m_lvlMenu && m_lvlMenu->isVisible();
}

void CasinoBaseLayer::cb_lvlbtn_touch(eng::MenuItem* sender) {
    (void)sender;
    // Set before the virtual lvlbtn_touched runs, so the fireworks stop even if a screen's
    // override does not call the base.
    ex_bFireStop = 1;
    dismissLevelUp();
}

void CasinoBaseLayer::dismissLevelUp() {
    // The celebration's captured picture is no longer wanted.
    GameManager::getInstance().releaseReferenceCount();
    lvlbtn_touched();
}

void CasinoBaseLayer::lvlbtn_touched() {
    m_lvlBannerA->setVisible(false);
    if (m_lvlOldGrade)
        m_lvlOldGrade->setVisible(false);
    if (m_lvlNewGrade)
        m_lvlNewGrade->setVisible(false);
    m_lvlBannerB->setVisible(false);
    m_lvlMenu->setVisible(false);
    // Stopping the pulse can leave the button between two sizes, hence the scale reset after it.
    m_lvlOkButton->stopAllActions();
    m_lvlOkButton->setScale(1);
    ex_bFireStop = 1;
}

void CasinoBaseLayer::celebrateGradeRise() {
    // setLvlUp must come first because it reads the old grade that the next line overwrites. On a
    // rise from 2 to 3 it shows 2 and 3, and then 3 is recorded.
    setLvlUp();
    ex_cTmpGradeOffset = static_cast<std::int8_t>(current_grade());
    m_topMenu->setEnabled(false);
}

void CasinoBaseLayer::chargeCheck() {
    if (ex_cCharge != 1)
        return;
    // Clearing the flag first makes one credit count once, even though the lobby timers call this
    // repeatedly.
    ex_cCharge = 0;
    view_user_ownmoney();
    // A positive result starts the grade change, zero saves the player's information here, and a
    // negative one does neither.
    const int result = check_level();
    if (result > 0)
        lvlChangeProc();
    else if (result == 0)
        infoWrite();
}

void CasinoBaseLayer::rewardCheck() {
    if (ex_nRewardMoney == 0)
        return;
    // The text is built before the amount is cleared, and before the popup opens, because
    // popup_visible shows the message text without setting it. The grade check waits until the
    // player presses OK.
    m_popupText->setString(rewardMessageText(ex_nRewardMoney));
    ex_nRewardMoney = 0;
    popup_visible(kPopupMessage, true);
}

void CasinoBaseLayer::rewardAdCheck() {
    if (ex_nRewardAdMoney == 0)
        return;
    // No message is shown for a rewarded video, so the balance and the grade are checked at once.
    ex_nRewardAdMoney = 0;
    view_user_ownmoney();
    if (check_level() > 0)
        lvlChangeProc();
}

void CasinoBaseLayer::hostCreditsProc() {
    // Evaluated again after each step, since any step may take the front. If a purchase starts the
    // celebration, the reward amounts stay non-zero and are picked up on a later tick.
    auto frontIsFree = [this] { return ex_cPopupType == kPopupNone && !isLvlUpShowing(); };
    if (!frontIsFree())
        return;
    chargeCheck();
    if (!frontIsFree())
        return;
    rewardCheck();
    if (!frontIsFree())
        return;
    rewardAdCheck();
}
