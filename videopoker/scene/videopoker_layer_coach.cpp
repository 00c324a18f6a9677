#include "engine/clock.h"
#include "frame/coach_marks.h"
#include "state/coach_setting.h"
#include "videopoker/rules/hold_advice.h"
#include "videopoker/scene/videopoker_layer.h"

#include <json/value.h>

#include <cstdio>

namespace {

constexpr eng::Size kMainCard{60, 84};
// Between the machine and the marquee above it.
constexpr float kCaptionAboveCentre = 136;

bool advising(const VideoPokerMachine& m) {
    return coach_on() && m.gameState == VP_STATE_HOLDING && ex_cPopupType == kPopupNone && !m.leaving;
}

int chosen_mask(const VideoPokerMachine& m) {
    int mask = 0;
    for (int i = 0; i < kVpCards; ++i)
        mask |= m.hold[i] ? 1 << i : 0;
    return mask;
}

} // namespace

void VideoPokerLayer::buildCoach() {
    if (coach_left_out())
        return;
    for (int i = 0; i < kVpCards; ++i) {
        m_coachFrames[i] = CoachFrame::create(kMainCard);
        m_coachFrames[i]->setPosition(mainCardPlace(i));
        m_coachFrames[i]->setVisible(false);
        addChild(m_coachFrames[i], 5);
    }
    m_coachCaption = CoachCaption::create(16);
    m_coachCaption->setPosition(cx(), cy() + kCaptionAboveCentre);
    m_coachCaption->setVisible(false);
    addChild(m_coachCaption, 5);
}

void VideoPokerLayer::syncCoach() {
    if (m_coachCaption == nullptr)
        return;
    const VideoPokerMachine& m = m_rules.machine();
    if (coach_on())
        prepare_draw_odds(); // while the player bets, so that the deal finds the tables built
    // On a virtual clock the frame waits for the tables, so that a run is the same frame for frame; in real time
    // the hint shows on the first frame they are ready.
    const DrawOdds* odds = nullptr;
    if (advising(m))
        odds = eng::Clock::get().isVirtual() ? &shared_draw_odds() : ready_draw_odds();
    m_coachCaption->setVisible(odds != nullptr);
    if (odds == nullptr) {
        for (CoachFrame* frame : m_coachFrames)
            frame->setVisible(false);
        return;
    }
    if (!m_holdAdvice || !m_holdAdvice->is_for(m.deck[0]))
        m_holdAdvice.emplace(*odds, m.deck[0]);
    for (int i = 0; i < kVpCards; ++i)
        m_coachFrames[i]->setVisible(((m_holdAdvice->best_mask() >> i) & 1) != 0);
    char text[64];
    std::snprintf(text, sizeof text, "COACH: BEST HOLD %.3f   YOURS %.3f", m_holdAdvice->best_return(),
                  m_holdAdvice->return_of(chosen_mask(m)));
    m_coachCaption->setText(text);
}

void VideoPokerLayer::dumpCoach(Json::Value& out) const {
    Json::Value& coach = out["coach"];
    coach["on"] = coach_on();
    const VideoPokerMachine& m = m_rules.machine();
    if (!advising(m))
        return;
    const HoldAdvice advice(shared_draw_odds(), m.deck[0]);
    Json::Value holds(Json::arrayValue);
    for (int i = 0; i < kVpCards; ++i)
        holds.append(((advice.best_mask() >> i) & 1) != 0);
    coach["holds"] = holds;
    coach["expectedReturn"] = advice.best_return();
    coach["chosenReturn"] = advice.return_of(chosen_mask(m));
}
