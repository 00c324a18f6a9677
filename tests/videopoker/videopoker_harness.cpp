/*
 * Drives the video poker rules tick by tick for tests, with a view that records what it was asked
 * to show. The methods follow the course of a game: open the table, bet, arrange the deck, deal,
 * hold and draw, finish. Those that wait do so up to a limit of ticks and throw when the state
 * never comes, so a broken machine ends the test instead of hanging it.
 */
#include "videopoker_harness.h"

#include "card_notation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

void TestView::turnCard(const CardTurn& turn) {
    turns.push_back(turn);
    InstantVideoPokerView::turnCard(turn);
}

void TestView::playSound(const char* file) {
    RecordingView::playSound(file);
    // Keeps soundTicks in step with sounds, so that one index serves both; without a clock the
    // tick is 0.
    soundTicks.push_back(now ? now() : 0);
}

std::int64_t TestView::played_at(const std::string& file) const {
    const auto at = std::find(sounds.begin(), sounds.end(), file);
    return at == sounds.end() ? -1 : soundTicks[static_cast<std::size_t>(at - sounds.begin())];
}

void arrange_deck(std::int8_t* deck, const std::string& cards) {
    const std::vector<signed char> codes = cards_from_text(cards);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        std::int8_t* at = std::find(deck, deck + kVpDeckSize, codes[i]);
        if (at == deck + kVpDeckSize)
            throw std::invalid_argument("the deck lacks a card: " + cards);
        // Places before i are already filled, so finding a card there means it was listed before.
        // For a deck A B C D and the list C A, the swaps give C B A D and then C A B D.
        if (static_cast<std::size_t>(at - deck) < i)
            throw std::invalid_argument("a card twice: " + cards);
        std::swap(*at, deck[i]);
    }
}

VideoPokerHarness::VideoPokerHarness(std::int64_t money, int grade, int chipRow, bool saveFiles)
    : RulesHarness(money, grade, chipRow, saveFiles) {
    // The clock holds a pointer to this harness, so the object must stay where it was built.
    view.now = [this] { return ticks; };
}

void VideoPokerHarness::buy(int hand) {
    rules.cb_moredealbtn_touched(hand - 1);
    view.deliver();
}

void VideoPokerHarness::open_table() {
    enter_with(kVpPopupOk);
    if (m().gameState != VP_STATE_BETTING)
        throw std::runtime_error("the class popup's OK did not start a game");
    tick();
}

void VideoPokerHarness::bet_to(int level) {
    while (m().betLevel < level) {
        const int before = m().betLevel;
        press(VP_BTN_BET_PLUS);
        // A level that did not rise would make this loop endless, as when the money or the bet
        // limit stops it.
        if (m().betLevel == before)
            throw std::runtime_error("Bet+ refused");
    }
}

void VideoPokerHarness::arrange(const std::string& hand, const std::string& draws) {
    arrange_deck(m().deck[0], hand + " " + draws);
}

void VideoPokerHarness::deal() {
    press(VP_BTN_DEAL);
    // Reaching the holding state is not enough: its second tick must have come before the holds
    // are offered.
    if (!tick_until([&] { return m().gameState == VP_STATE_HOLDING && m().tick >= 2; }, 200))
        throw std::runtime_error("the deal never ended");
}

void VideoPokerHarness::hold_and_draw(const std::vector<int>& positions) {
    for (int pos : positions)
        rules.cb_holdbtn_touched(pos);
    press(VP_BTN_CHANGE);
    if (!tick_until([&] { return m().gameState == VP_STATE_RESULT; }, 500))
        throw std::runtime_error("the draw never ended");
}

void VideoPokerHarness::finish_game() {
    if (!tick_until([&] { return m().look.controls.game[VP_BTN_OK].mode == Control::Live; }, 100))
        throw std::runtime_error("Ok never came");
    press(VP_BTN_OK);
    // Leaving or a popup also ends the wait, because the end checks need not lead to another game.
    if (!tick_until([&] { return m().gameState != VP_STATE_RESULT || view.left || ex_cPopupType != 0; }, 200))
        throw std::runtime_error("the game never ended");
}
