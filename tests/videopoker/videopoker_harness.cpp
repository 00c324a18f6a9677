#include "videopoker_harness.h"

#include "card_notation.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

void TestView::turnCard(const CardTurn& turn) {
    turns.push_back(turn);
    InstantVideoPokerView::turnCard(turn);
}

void TestView::playSound(const char* file) {
    sounds.emplace_back(file, now ? now() : 0);
}

void TestView::openPopup(int type, bool closable) {
    popups.push_back(type);
    InstantVideoPokerView::openPopup(type, closable);
}

void TestView::showWin(std::int64_t amount, std::int64_t step) {
    wins.push_back(amount);
    steps.push_back(step);
}

std::int64_t TestView::played_at(const std::string& file) const {
    for (const auto& [name, at] : sounds)
        if (name == file)
            return at;
    return -1;
}

void arrange_deck(std::int8_t* deck, const std::string& cards) {
    const std::vector<signed char> codes = cards_from_text(cards);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        std::int8_t* at = std::find(deck, deck + kVpDeckSize, codes[i]);
        if (at == deck + kVpDeckSize)
            throw std::invalid_argument("the deck lacks a card: " + cards);
        if (static_cast<std::size_t>(at - deck) < i)
            throw std::invalid_argument("a card twice: " + cards);
        std::swap(*at, deck[i]);
    }
}

VideoPokerHarness::VideoPokerHarness(std::int64_t money, int grade, int chipRow, bool saveFiles) {
    if (saveFiles) {
        char pattern[] = "/tmp/lumaro-vp-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("no temporary directory");
        dir_ = pattern;
        set_writable_directory(dir_ + "/");
        infoRead(); // nothing to read: builds the paths the writes use
        moneyInfoRead();
    } else {
        set_writable_directory("/nonexistent/"); // no save path is ever built: nothing is written
    }
    host = std::make_shared<RecordingHost>();
    set_host_backend(host);
    set_game_clock({[this] { return static_cast<std::time_t>(1700000000 + ticks / 10); }, {}});
    view.now = [this] { return ticks; };

    const std::int8_t info[8] = {0, 1, 0, static_cast<std::int8_t>(grade), static_cast<std::int8_t>(chipRow), 0, 0, 0};
    std::memcpy(ex_cInfo, info, sizeof info);
    stakes_dealt();
    ex_lMyMoney = money;
    ex_lTmpMyMoney = money;
    ex_cPopupType = 0;
    ex_bCall = 0;
    ex_cCharge = 0;
    ex_bNextGame = 0;
    ex_cTmpGradeOffset = static_cast<std::int8_t>(grade);
    ex_cTmpChipOffset = static_cast<std::int8_t>(chipRow);
    set_minmax_bet();
    view.attach(rules);
}

VideoPokerHarness::~VideoPokerHarness() {
    set_host_backend(nullptr);
    set_game_clock({});
    ex_cPopupType = 0;
    stakes_dealt();
    if (!dir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
}

void VideoPokerHarness::tick(int n) {
    for (int i = 0; i < n; ++i) {
        ++ticks;
        view.advance();
        rules.cb_VideoPokerTimer();
        view.deliver();
    }
}

bool VideoPokerHarness::tick_until(const std::function<bool()>& reached, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (reached())
            return true;
        tick();
    }
    return reached();
}

void VideoPokerHarness::press(int tag) {
    rules.cb_gamebtn_touched(tag);
    view.deliver();
}

void VideoPokerHarness::buy(int hand) {
    rules.cb_moredealbtn_touched(hand - 1);
    view.deliver();
}

void VideoPokerHarness::answer(int button) {
    rules.popupbtn_touched(button);
    view.deliver();
}

void VideoPokerHarness::open_table() {
    rules.enter_table();
    view.deliver();
    answer(kVpPopupOk);
    if (m().gameState != VP_STATE_BETTING)
        throw std::runtime_error("the class popup's OK did not start a game");
    tick();
}

void VideoPokerHarness::bet_to(int level) {
    while (m().betLevel < level) {
        const int before = m().betLevel;
        press(VP_BTN_BET_PLUS);
        if (m().betLevel == before)
            throw std::runtime_error("Bet+ refused");
    }
}

void VideoPokerHarness::arrange(const std::string& hand, const std::string& draws) {
    arrange_deck(m().deck[0], hand + " " + draws);
}

void VideoPokerHarness::deal() {
    press(VP_BTN_DEAL);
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
    if (!tick_until([&] { return m().gameState != VP_STATE_RESULT || view.left || ex_cPopupType != 0; }, 200))
        throw std::runtime_error("the game never ended");
}

std::int64_t VideoPokerHarness::saved_money() const {
    std::ifstream in(dir_ + "/lumaroMoney.dat", std::ios::binary);
    std::int64_t value = 0;
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return in ? value : -1;
}
