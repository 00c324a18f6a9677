#pragma once

#include "../support/recording_view.h"
#include "../support/rules_harness.h"
#include "videopoker/rules/instant_view.h"
#include "videopoker/rules/videopoker_rules.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The instant view with a record of what it was asked to show.
class TestView : public RecordingView<InstantVideoPokerView> {
public:
    void turnCard(const CardTurn& turn) override;
    void playSound(const char* file) override;

    // The ticks (of the harness) at which a sound was played; -1 when never.
    std::int64_t played_at(const std::string& file) const;

    std::function<std::int64_t()> now;
    std::vector<std::int64_t> soundTicks; // the tick of each of the sounds
    std::vector<CardTurn> turns;
};

// One machine on a fresh game state (tests/support/rules_harness.h); its view stamps each sound with the tick.
class VideoPokerHarness : public RulesHarness<TestView, VideoPokerRules, &VideoPokerRules::cb_VideoPokerTimer> {
public:
    explicit VideoPokerHarness(std::int64_t money = 100000, int grade = 0, int chipRow = 1, bool saveFiles = true);

    VideoPokerMachine& m() { return rules.machine(); }
    void buy(int hand); // extra hand 1..4

    // Enters the machine, confirms the class popup and waits for the first betting tick.
    void open_table();
    // Raises the bet level to `level`.
    void bet_to(int level);
    // Puts the main hand ("Ah Kh Qh Jh Th") and then its draw cards at the front of deck 0.
    void arrange(const std::string& hand, const std::string& draws = "");
    // Deal and the five cards up: the holding state, holds offered.
    void deal();
    // Holds the listed positions, draws and waits for the result state.
    void hold_and_draw(const std::vector<int>& positions);
    // Ok, and the end of the game: the next game's betting (or whatever the end checks lead to).
    void finish_game();
};

// Writes the listed cards at the front of a deck, keeping it a permutation of the 52 cards.
void arrange_deck(std::int8_t* deck, const std::string& cards);
