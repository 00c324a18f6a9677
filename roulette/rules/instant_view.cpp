#include "roulette/rules/instant_view.h"

#include "state/grades.h"
#include "state/player_state.h"

BallRun run_ball(RouletteBall& ball, int pocket, int deflector, int frameLimit) {
    BallRun run;
    ball.start(pocket, deflector);
    // Frames are counted from 0, the first frame of the spin.
    for (int frame = 1; frame <= frameLimit; ++frame) {
        const BallFrame f = ball.frame();
        if (run.dropFrame == 0 && ball.phase() >= kBallHops)
            run.dropFrame = frame - 1;
        if (f.stopped) {
            run.frames = frame;
            run.stopped = true;
            run.pocket = pocket_under_ball(ball);
            break;
        }
    }
    return run;
}

void InstantRouletteView::chip_move_zone_dealer(int, bool report) {
    pending_.push_back({Pending::ToDealer, report, landingTicks});
}

void InstantRouletteView::chip_move_dealer_zone(int, std::int64_t, bool report) {
    pending_.push_back({Pending::DealerToZone, report, landingTicks});
}

void InstantRouletteView::wheel_start(int pocket, int deflector) {
    if (runBall) {
        const BallRun run = run_ball(ball, pocket, deflector);
        ballFrames = run.frames;
        ballPocket = run.pocket;
        ballDropFrame = run.dropFrame;
    }
    pending_.push_back({Pending::BallStop, false, landingTicks});
}

void InstantRouletteView::slide_board(bool) {
    pending_.push_back({Pending::Slide, false, landingTicks});
}

void InstantRouletteView::move_history(bool) {
    pending_.push_back({Pending::History, false, landingTicks});
}

void InstantRouletteView::openPopup(int type, bool) {
    ex_cPopupType = static_cast<std::int8_t>(type);
    if (type == 1)
        lower_chip_row_for_popup(false);
    rules_->popup_opened();
}

void InstantRouletteView::closePopup() {
    ex_cPopupType = 0;
    rules_->popup_closed();
}

bool InstantRouletteView::isTopMenuEnabled() const {
    return menuEnabled && ex_cPopupType == 0;
}

void InstantRouletteView::applyNewGrade() {
    set_minmax_bet();
}

void InstantRouletteView::land(const Pending& report) {
    switch (report.kind) {
        case Pending::Slide:
            rules_->cb_tableMove_done();
            break;
        case Pending::BallStop:
            rules_->cb_rouletteTable_call(0);
            break;
        case Pending::ToDealer:
            if (report.report)
                rules_->cb_rouletteTable_call(1);
            break;
        case Pending::DealerToZone:
            if (report.report)
                rules_->cb_rouletteTable_call(2);
            break;
        case Pending::History:
            rules_->cb_historyMove_done();
            break;
    }
}

void InstantRouletteView::deliver() {
    while (!pending_.empty() && pending_.front().ticksLeft <= 0) {
        const Pending report = pending_.front();
        pending_.pop_front();
        land(report);
    }
}

void InstantRouletteView::advance() {
    for (Pending& report : pending_)
        --report.ticksLeft;
    deliver();
}
