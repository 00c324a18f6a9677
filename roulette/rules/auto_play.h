#pragma once

#include "roulette/rules/instant_view.h"
#include "roulette/rules/roulette_rules.h"

#include <cstdint>
#include <random>

// The instant view with the house's books: the losing stacks it took less the winnings it credited.
class BookedRouletteView : public InstantRouletteView {
public:
    void chip_move_zone_dealer(int spot, bool report) override;
    void chip_move_dealer_zone(int spot, std::int64_t amount, bool report) override;
    void showWin(std::int64_t amount, std::int64_t step) override;

    std::int64_t houseNet = 0;
    std::int64_t winsFlying = 0;
};

// What a board returns when the ball lies in `pocket`, from the spot table's covered numbers and payouts alone:
// each covering spot gives back its stake and its multiple.
std::int64_t board_return(const std::int32_t* bets, int pocket);

// One visit to the table by an automatic user making random choices (chips dropped anywhere, on and off the
// board, Spin, Rebet, auto mode on and off, the class popup confirmed with another chip row or closed, returns
// from the background, the history strip, purchases, leaving at any moment), on the real rules at an instant
// view, for the simulator and the tests. The player state is set up for the visit: the balance and its grade,
// a random chip row, no save files, a virtual clock of one second every ten ticks.
//
// It keeps the books from outside the rules: the balance, the board and the house always hold what the player
// brought and bought, and every spin moves the balance by exactly what its board returns for the drawn pocket.
class RouletteAutoPlay {
public:
    RouletteAutoPlay(std::mt19937& choices, std::int64_t money, std::int64_t clockStart);
    ~RouletteAutoPlay();
    RouletteAutoPlay(const RouletteAutoPlay&) = delete;
    RouletteAutoPlay& operator=(const RouletteAutoPlay&) = delete;

    // A choice, then one tick. False once the books disagree or a spin has not ended in 2,000 ticks.
    bool step();
    bool left() const { return view_.left; }
    std::int64_t spins() const { return spins_; }
    const char* fault() const { return fault_; }
    const RouletteGame& game() const { return rules_.game(); }

private:
    unsigned roll(unsigned n) { return choices_() % n; }
    void act();
    void watch_spin();
    bool books_balance() const;
    bool career_balances() const;

    std::mt19937& choices_;
    BookedRouletteView view_;
    RouletteRules rules_{view_};
    std::int64_t ticks_ = 0;
    std::int64_t clockStart_;
    std::int64_t brought_;
    std::int64_t careerStart_; // the career record's payouts less stakes at the start
    std::int64_t ticksThisSpin_ = 0;
    std::int64_t spins_ = 0;
    bool inSpin_ = false;
    std::int32_t spinBets_[kSpotCount] = {};
    std::int64_t balanceAtSpin_ = 0;
    std::int64_t boughtInSpin_ = 0;
    const char* fault_ = "";
};
