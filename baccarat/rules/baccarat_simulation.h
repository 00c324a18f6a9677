#pragma once

#include "baccarat/rules/baccarat_rules.h"
#include "baccarat/rules/instant_view.h"

#include <cstdint>
#include <memory>
#include <random>

// The table's own rules at an instant view, played coup after coup by an automatic user, with the books kept
// from the outside: what every player holds, plus the bets on the table, plus what the house took, equals what
// they brought. For the simulator and the benchmark; nothing is saved and no host is called.
class BaccaratSimulation {
public:
    enum class User {
        Steady, // one bet of `unit` on `zone` every coup
        Random, // random legal choices: bets on any zone and chip, rebets, chip sets, popups, history touches
    };
    struct Settings {
        User user = User::Steady;
        int zone = 1;             // Steady: the zone bet on
        std::int64_t unit = 1000; // Steady: the bet
        std::int64_t money = 150000;
        unsigned seed = 1; // the choices of the random user and the game clock's start
    };

    explicit BaccaratSimulation(const Settings& settings);
    ~BaccaratSimulation();
    BaccaratSimulation(const BaccaratSimulation&) = delete;
    BaccaratSimulation& operator=(const BaccaratSimulation&) = delete;

    // Plays until the coup in progress has ended; false when the sequence stuck (no end within a long wait).
    bool play_coup();

    const BaccaratTable& table() const { return rules_->table(); }
    int last_winner() const { return lastWinner_; }
    int last_cards() const { return lastCards_; }
    // The user's bets this coup and what came back (Steady user).
    std::int64_t last_staked() const { return lastStaked_; }
    std::int64_t last_returned() const { return lastReturned_; }
    bool reshuffled() const { return reshuffled_; } // the last coup ended the shoe
    std::int64_t ticks() const { return ticks_; }

    // The books: the chips held by everyone and on the table, against what they brought.
    std::int64_t held() const;
    std::int64_t brought() const { return brought_; }
    // Whether, after every tick so far, the career record's payouts less stakes in the visit were the user's
    // balance change.
    bool career_balanced() const { return careerBalanced_; }
    std::int64_t house() const { return houseNet_; }

private:
    class View;
    void fresh_visit();
    void step();
    void steady_user();
    void random_user();
    void remember_money();
    void top_up();

    Settings settings_;
    std::unique_ptr<View> view_;
    std::unique_ptr<BaccaratRules> rules_;
    std::mt19937 choices_;
    std::int64_t ticks_ = 0;
    std::int64_t brought_ = 0;
    bool career_matches() const;
    bool careerBalanced_ = true;
    std::int64_t careerStart_ = 0; // the record's payouts less stakes, less the user's own chips, at the visit
    std::int64_t houseNet_ = 0;
    std::int64_t creditsInFlight_ = 0;
    std::int64_t lastMoney_[kBacSeatCount] = {};
    int lastWinner_ = 0;
    int lastCards_ = 0;
    std::int64_t lastStaked_ = 0;
    std::int64_t lastReturned_ = 0;
    std::int64_t moneyAtDeal_ = 0;
    bool reshuffled_ = false;
};
