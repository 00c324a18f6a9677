#pragma once

#include "roulette/rules/roulette_ball.h"
#include "roulette/rules/roulette_rules.h"
#include "table/due_reports.h"
#include "table/instant_table_view.h"

// A view without pictures for tests and simulations: the board slide, the ball, the chip flights and the
// history strip report back once the call that started them has returned (deliver), or after a fixed number of
// ticks (advance); the frame's popups only set ex_cPopupType. With runBall the ball is played frame by frame
// to its stop, as the scene plays it.
class InstantRouletteView : public InstantTableView<RouletteView, RouletteRules, kRoPopupClassSelect, false> {
public:
    int landingTicks = 0;
    bool runBall = false;

    void chip_init() override {}
    void chip_set(int, std::int64_t) override {}
    void chip_move(int) override {}
    void chip_move_zone_dealer(int spot, bool report) override;
    void chip_move_dealer_zone(int spot, std::int64_t amount, bool report) override;
    void wheel_start(int pocket, int deflector) override;
    void slide_board(bool out) override;
    void move_history(bool open) override;
    void hideMessageBar() override {}
    void selectChip(int position) override { selected = position; }
    void enableChipRack(bool enable) override { rackEnabled = enable; }

    // Delivers every report that is due, including those the reports start.
    void deliver();
    // One tick: reports waiting for ticks count down and arrive when due.
    void advance();
    bool idle() const { return pending_.empty(); }

    bool rackEnabled = false;
    RouletteBall ball;
    int ballFrames = 0;    // frames the last ball took from the start to its stop
    int ballPocket = -1;   // the pocket the last ball stopped in
    int ballDropFrame = 0; // the frame it left the rim

private:
    struct Pending {
        enum Kind { Slide, BallStop, ToDealer, DealerToZone, History } kind;
        bool report = false;
    };
    void land(const Pending& report);

    DueReports<Pending> pending_;
};

// Plays the ball from a start to its stop; the pocket under it then, frames taken, and the frame of the drop
// (frame 0 is the first frame of the spin).
struct BallRun {
    int pocket = -1;
    int frames = 0;
    int dropFrame = 0;
    bool stopped = false;
};
BallRun run_ball(RouletteBall& ball, int pocket, int deflector, int frameLimit = 5000);
