/*
 * Replaces the moving picture with a queue of reports for the slides, the ball and the chip
 * flights. The rules start a movement, its report waits in pending_, and deliver or advance hands
 * it to land, which calls the matching rules callback. That callback may queue the next report, so
 * with landingTicks at 0 one delivery can carry a spin through several movements.
 */
#include "roulette/rules/instant_view.h"

BallRun run_ball(RouletteBall& ball, int pocket, int deflector, int frameLimit) {
    BallRun run;
    ball.start(pocket, deflector);
    // Frames are counted from 0, the first frame of the spin.
    for (int frame = 1; frame <= frameLimit; ++frame) {
        const BallFrame f = ball.frame();
        // frame counts frames played, so the drop's zero-based index is one less: a drop in the
        // 400th frame gives 399.
        if (run.dropFrame == 0 && ball.phase() >= kBallHops)
            run.dropFrame = frame - 1;
        if (f.stopped) {
            run.frames = frame;
            run.stopped = true;
            run.pocket = pocket_under_ball(ball);
            break;
        }
    }
    // At the frame limit the run comes back with stopped false and pocket -1.
    return run;
}

void InstantRouletteView::chip_move_zone_dealer(int, bool report) {
    pending_.add({Pending::ToDealer, report}, landingTicks);
}

void InstantRouletteView::chip_move_dealer_zone(int, std::int64_t, bool report) {
    pending_.add({Pending::DealerToZone, report}, landingTicks);
}

void InstantRouletteView::wheel_start(int pocket, int deflector) {
    if (runBall) {
        // The played ball only fills the measurements; the stop is reported through the queue
        // either way.
        const BallRun run = run_ball(ball, pocket, deflector);
        ballFrames = run.frames;
        ballPocket = run.pocket;
        ballDropFrame = run.dropFrame;
    }
    pending_.add({Pending::BallStop, false}, landingTicks);
}

void InstantRouletteView::slide_board(bool) {
    pending_.add({Pending::Slide, false}, landingTicks);
}

void InstantRouletteView::move_history(bool) {
    pending_.add({Pending::History, false}, landingTicks);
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
    pending_.deliver([this](const Pending& report) { land(report); });
}

void InstantRouletteView::advance() {
    pending_.countDown();
    deliver();
}
