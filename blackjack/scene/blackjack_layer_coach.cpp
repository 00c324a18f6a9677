/*
 * Shows the player a playing hint: a frame around the advised button with a caption naming the
 * play, and a second frame and caption for the insurance popup, set on its No button. buildCoach()
 * creates the four nodes hidden; syncCoach() then places and shows them from the rules table, the
 * coach setting and the popup type. dumpCoach() writes the advice as JSON without touching the
 * nodes.
 */
#include "blackjack/rules/user_advice.h"
#include "blackjack/scene/blackjack_layer.h"
#include "engine/menu.h"
#include "frame/coach_marks.h"
#include "state/coach_setting.h"

#include <json/value.h>

#include <cctype>
#include <string>

namespace {

// Just above the bottom bar's buttons, and inside the insurance popup below its buttons.
constexpr float kCaptionAboveButtons = 80;
constexpr float kInsuranceCaptionBelowCentre = 162;

// The cast to unsigned char matters: std::toupper is undefined for negative values, which a plain
// char may hold.
std::string upper(const char* text) {
    std::string s = text;
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Creates all four nodes or none, because syncCoach() tests m_coachFrame alone before using the
// others.
void BlackjackLayer::buildCoach() {
    if (coach_left_out())
        return;
    m_coachFrame = CoachFrame::create({0, 0});
    m_coachFrame->setVisible(false);
    addChild(m_coachFrame, 3);
    m_coachCaption = CoachCaption::create(14);
    m_coachCaption->setPosition(cx(), bottom() + kCaptionAboveButtons);
    m_coachCaption->setVisible(false);
    addChild(m_coachCaption, 3);
    // Over the popup window (z 51) and its buttons (z 52).
    m_coachInsuranceFrame = CoachFrame::create({0, 0});
    m_coachInsuranceFrame->setVisible(false);
    addChild(m_coachInsuranceFrame, 54);
    m_coachInsurance = CoachCaption::create(12);
    m_coachInsurance->setText("COACH: NO - INSURANCE NEVER PAYS HERE");
    m_coachInsurance->setPosition(cx(), cy() - kInsuranceCaptionBelowCentre);
    m_coachInsurance->setVisible(false);
    addChild(m_coachInsurance, 54);
}

void BlackjackLayer::syncCoach() {
    if (m_coachFrame == nullptr)
        return;
    const bool insuranceAsked = coach_on() && ex_cPopupType == kPopupTypeInsurance;
    m_coachInsurance->setVisible(insuranceAsked);
    m_coachInsuranceFrame->setVisible(insuranceAsked);
    if (insuranceAsked) {
        m_coachInsuranceFrame->setPosition(m_noButton->getPosition());
        m_coachInsuranceFrame->setFrameSize(m_noButton->getContentSize());
    }

    // Advice needs popup type none and the insurance hint needs the insurance popup, so the two
    // pairs are not shown together.
    const UserPlay play = coach_on() && ex_cPopupType == kPopupNone ? advised_play(m_rules.table()) : UserPlay::None;
    const bool shown = play != UserPlay::None;
    m_coachFrame->setVisible(shown);
    m_coachCaption->setVisible(shown);
    if (!shown)
        return;
    const eng::MenuItemImage* button = m_buttons[play_button(play)];
    m_coachFrame->setPosition(button->getPosition());
    m_coachFrame->setFrameSize(button->getContentSize());
    m_coachCaption->setText("COACH: " + upper(play_name(play)));
    // Only x follows the button; y stays where buildCoach() put it.
    m_coachCaption->setPositionX(button->getPositionX());
}

void BlackjackLayer::dumpCoach(Json::Value& out) const {
    Json::Value& coach = out["coach"];
    coach["on"] = coach_on();
    if (!coach_on())
        return;
    // Asked for even while a popup is open, unlike in syncCoach(), so the dump can list a play
    // that is not on screen.
    const UserPlay play = advised_play(m_rules.table());
    if (play != UserPlay::None)
        coach["play"] = play_name(play);
    if (ex_cPopupType == kPopupTypeInsurance)
        coach["insurancePays"] = false;
}
