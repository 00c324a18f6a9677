// The level-up celebration of the casino base layer (banner, grade pictures, pulsing OK, screen capture,
// fireworks) and the host credits the lobby timers turn into balance updates and messages.

#include "frame/casino_base_layer.h"

#include "app/screen_capture.h"
#include "app/sound.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "frame/popup_rules.h"
#include "frame/reward_message.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdlib>

namespace {

constexpr int kLvlPulseTag = 0x52;
constexpr int kFireworkZ = 213;
// Long enough for a burst to fade completely; then its emitters leave the layer.
constexpr float kFireworkLifetime = 4.0f;

std::string levelUpGradePicture(int grade) {
    return std::string("levelup/Class") + grade_letter(grade) + ".webp";
}

} // namespace

void CasinoBaseLayer::setLvlUp() {
    for (eng::Sprite** picture : {&m_lvlOldGrade, &m_lvlNewGrade}) {
        if (*picture)
            (*picture)->removeFromParent();
        *picture = nullptr;
    }
    m_lvlOldGrade = namedSprite(levelUpGradePicture(ex_cTmpGradeOffset));
    m_lvlOldGrade->setPosition(cx() - 75, cy() - 5);
    addChild(m_lvlOldGrade, 52);
    m_lvlNewGrade = namedSprite(levelUpGradePicture(current_grade()));
    m_lvlNewGrade->setPosition(cx() + 75, cy() - 5);
    addChild(m_lvlNewGrade, 52);

    m_lvlBannerA->setVisible(true);
    m_lvlBannerB->setVisible(false);
    m_lvlMenu->setVisible(true);
    m_lvlOkButton->stopActionByTag(kLvlPulseTag);
    m_lvlOkButton->setScale(1);
    auto pulse = eng::repeatForever(eng::sequence(eng::scaleTo(0.2f, 1.05f), eng::scaleTo(0.2f, 1.0f)));
    pulse->setTag(kLvlPulseTag);
    m_lvlOkButton->runAction(std::move(pulse));

    m_dimmer->setVisible(true);
    playEffect("snd/levelup.ogg");
    scheduleOnce([this](float dt) { cb_captureTimer(dt); }, "cb_captureTimer", 0.03f);
}

void CasinoBaseLayer::cb_captureTimer(float dt) {
    (void)dt;
    GameManager::getInstance().setCapturedScreen(false);
    Adapter::getInstance().captureScreen(eng::Rect(left() + 43, bottom() + 222, 394, 357));
    std::srand(static_cast<unsigned>(game_time()));
    ex_bFireStop = 0;
    // A celebration started while another one's fireworks still run replaces that chain instead of
    // doubling the bursts.
    ++m_nFireChain;
    cb_fireCracker();
}

void CasinoBaseLayer::cb_fireCracker() {
    fireBurst(m_nFireChain);
}

void CasinoBaseLayer::fireBurst(int chain) {
    if (ex_bFireStop || chain != m_nFireChain)
        return;
    const float w = m_visibleSize.width;
    const float h = m_visibleSize.height;
    const int rx = std::rand();
    const int ry = std::rand();
    const float x = 0.1f * w + static_cast<float>(rx % static_cast<int>(0.8f * w));
    const float y = 0.1f * h + static_cast<float>(ry % static_cast<int>(0.8f * h));

    eng::ParticleSystem* background = eng::ParticleSystem::create("gfx/effect_plist_firecrackerbg.plist");
    eng::ParticleSystem* sparks = eng::ParticleSystem::create("gfx/effect_plist_firecracker.plist");
    for (eng::ParticleSystem* burst : {background, sparks}) {
        burst->setPosition(x, y);
        addChild(burst, kFireworkZ);
        burst->runAction(eng::sequence(eng::delayTime(kFireworkLifetime), eng::removeSelf()));
    }
    const float delay = static_cast<float>(std::rand() % 10) / 10.0f + 0.5f;
    sparks->runAction(eng::sequence(eng::delayTime(delay), eng::callFunc([this, chain] { fireBurst(chain); })));
}

void CasinoBaseLayer::lvlBannerBlink(int counter) {
    if (!isLvlUpShowing())
        return;
    const bool first = counter % 6 < 3;
    m_lvlBannerA->setVisible(first);
    m_lvlBannerB->setVisible(!first);
}

bool CasinoBaseLayer::isLvlUpShowing() const {
    return m_lvlMenu && m_lvlMenu->isVisible();
}

void CasinoBaseLayer::cb_lvlbtn_touch(eng::MenuItem* sender) {
    (void)sender;
    ex_bFireStop = 1;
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
    m_lvlOkButton->stopAllActions();
    m_lvlOkButton->setScale(1);
    ex_bFireStop = 1;
}

void CasinoBaseLayer::celebrateGradeRise() {
    setLvlUp();
    ex_cTmpGradeOffset = static_cast<std::int8_t>(current_grade());
    m_topMenu->setEnabled(false);
}

void CasinoBaseLayer::chargeCheck() {
    if (ex_cCharge != 1)
        return;
    ex_cCharge = 0;
    view_user_ownmoney();
    const int result = check_level();
    if (result > 0)
        lvlChangeProc();
    else if (result == 0)
        infoWrite();
}

void CasinoBaseLayer::rewardCheck() {
    if (ex_nRewardMoney == 0)
        return;
    m_popupText->setString(rewardMessageText(ex_nRewardMoney));
    ex_nRewardMoney = 0;
    popup_visible(kPopupMessage, true);
}

void CasinoBaseLayer::rewardAdCheck() {
    if (ex_nRewardAdMoney == 0)
        return;
    ex_nRewardAdMoney = 0;
    view_user_ownmoney();
    if (check_level() > 0)
        lvlChangeProc();
}

void CasinoBaseLayer::hostCreditsProc() {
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
