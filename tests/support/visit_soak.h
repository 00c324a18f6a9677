#pragma once

#include "state/career.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

// A visit to a table with computer players, on harness `Harness` without save files, keeping what the
// players brought: the user's balance, and each computer player's money as it sits down (one leaving takes its
// money away). A visit calls remember_money() before and after every tick.
template <typename Harness, int kSeats, const auto& kComputerSeats> class SeatedVisit {
public:
    explicit SeatedVisit(std::int64_t money) : h(money, 0, 1, false), brought_(money) {
        h.view.onSeatChanged = [this](int seat) {
            brought_ += h.t().others[seat].money - lastMoney_[seat];
            lastMoney_[seat] = h.t().others[seat].money;
        };
    }
    SeatedVisit(const SeatedVisit&) = delete;
    SeatedVisit& operator=(const SeatedVisit&) = delete;

    std::int64_t brought() const { return brought_; }
    void remember_money() {
        for (int seat : kComputerSeats)
            lastMoney_[seat] = h.t().others[seat].money;
    }

    Harness h;

private:
    std::int64_t brought_;
    std::int64_t lastMoney_[kSeats] = {};
};

// Random visits to a table, one fresh Visit(choices, balance) after another, until `games` games have ended.
// A Visit opens its table through `h.open_table()`, plays one step and one tick in `step()` and keeps the
// books from the outside: `held()` (what every player holds, plus what lies on the table, plus what the house
// took) must equal `brought()` after every step. A game is under way once a step starts in a state from
// `firstOfGame` to `lastOfGame`, and over when a step ends in one of the `next` states or with the table left;
// `ended` then checks and counts it. A game taking `stuckTicks` ticks has stuck. A failed check ends the run:
// call it in ASSERT_NO_FATAL_FAILURE.
template <typename Visit> class VisitSoak {
public:
    VisitSoak(const char* game, int stuckTicks, std::int8_t firstOfGame, std::int8_t lastOfGame,
              std::vector<std::int8_t> next)
        : game_(game), stuckTicks_(stuckTicks), firstOfGame_(firstOfGame), lastOfGame_(lastOfGame),
          next_(std::move(next)) {}

    std::function<void(Visit&)> ended = [](Visit&) {};
    // The table's career record, checked after every step: its payouts less its stakes in the visit are the
    // change of `userBooks` (the user's balance and the stakes not yet dealt, which the record does not count).
    CareerTable career = CareerTable::Blackjack;
    std::function<std::int64_t(const Visit&)> userBooks;
    // Between games: a step after which the count of ticks starts again (none when empty).
    std::function<bool(const Visit&)> waiting;

    // Counts the visits in `visits`.
    void run(std::mt19937& choices, int games, int& visits) const {
        int played = 0;
        visits = 0;
        while (played < games) {
            ++visits;
            auto visit = std::make_unique<Visit>(choices, 100000 + 50000 * (visits % 5));
            visit->h.open_table();
            visit->remember_money();
            ASSERT_EQ(visit->held(), visit->brought());
            const std::int64_t careerStart = userBooks ? career_net(career) - userBooks(*visit) : 0;
            int ticksThisGame = 0;
            bool inGame = false;
            while (!visit->h.view.left && played < games) {
                const std::int8_t before = visit->h.t().gameState;
                visit->step();
                const auto& t = visit->h.t();
                ASSERT_EQ(visit->held(), visit->brought())
                    << game_ << " " << played << " state " << int(t.gameState) << " tick " << t.tick;
                if (userBooks) {
                    ASSERT_EQ(career_net(career) - careerStart, userBooks(*visit))
                        << game_ << " " << played << " state " << int(t.gameState) << " tick " << t.tick;
                }
                ++ticksThisGame;
                ASSERT_LT(ticksThisGame, stuckTicks_) << "stuck in state " << int(t.gameState) << " tick " << t.tick;
                if (before >= firstOfGame_ && before <= lastOfGame_)
                    inGame = true;
                const bool over =
                    std::find(next_.begin(), next_.end(), t.gameState) != next_.end() || visit->h.view.left;
                if (inGame && over) {
                    ++played;
                    inGame = false;
                    ticksThisGame = 0;
                    ended(*visit);
                    if (::testing::Test::HasFatalFailure())
                        return;
                } else if (!inGame && waiting && waiting(*visit)) {
                    ticksThisGame = 0;
                }
            }
        }
    }

private:
    const char* game_; // what the messages call one game
    int stuckTicks_;
    std::int8_t firstOfGame_, lastOfGame_;
    std::vector<std::int8_t> next_;
};
