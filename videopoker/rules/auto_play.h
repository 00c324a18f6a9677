#pragma once

#include "videopoker/rules/instant_view.h"
#include "videopoker/rules/videopoker_rules.h"

#include <cstdint>
#include <random>

// One visit to the machine by an automatic user making random legal choices (bets, extra hands, holds, the
// class popup answered or closed, returns from the background, leaving at any moment), on the real rules at
// an instant view, for the simulator and the benchmark. The player state is set up for the visit: the
// balance, grade D, chip row 1, no save files, a virtual clock of one second every ten ticks.
//
// It keeps the player's books from outside the rules: what the player holds (the balance plus the stakes not
// yet dealt) changes only at Deal, by the stakes, and at the payout, by what the dealt hands' final cards
// pay on the pay table.
class VideoPokerAutoPlay {
public:
    VideoPokerAutoPlay(std::mt19937& choices, std::int64_t money, std::int64_t clockStart);
    ~VideoPokerAutoPlay();
    VideoPokerAutoPlay(const VideoPokerAutoPlay&) = delete;
    VideoPokerAutoPlay& operator=(const VideoPokerAutoPlay&) = delete;

    // A choice, then one tick. False once the books disagree or a game has not ended in 3,000 ticks.
    bool step();
    bool left() const { return view_.left; }
    std::int64_t games() const { return games_; }
    // What went wrong when step() returned false.
    const char* fault() const { return fault_; }
    std::int64_t expected() const { return expected_; }
    const VideoPokerMachine& machine() const { return rules_.machine(); }

private:
    unsigned roll(unsigned n) { return choices_() % n; }
    void act();
    void bet();
    void press(int tag);

    std::mt19937& choices_;
    InstantVideoPokerView view_;
    VideoPokerRules rules_{view_};
    std::int64_t ticks_ = 0;
    std::int64_t clockStart_;
    std::int64_t expected_;
    std::int64_t careerStart_; // the career record's payouts less stakes, less the balance, at the start
    std::int64_t dealtBet_[kVpHands] = {};
    std::int64_t games_ = 0;
    std::int64_t ticksThisGame_ = 0;
    const char* fault_ = "";
};
