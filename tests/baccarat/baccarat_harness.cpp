#include "baccarat_harness.h"

#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

void BacTestView::flyCard(const BaccaratCardFlight& flight) {
    cards.push_back(flight);
    InstantBaccaratView::flyCard(flight);
}

void BacTestView::flyChips(const BaccaratChipFlight& flight) {
    chips.push_back(flight);
    if (flight.move == BacChipMove::Loss)
        houseNet += flight.amount;
    else if (flight.move == BacChipMove::Payout)
        houseNet -= flight.credit - flight.stake;
    creditsInFlight += flight.credit;
    InstantBaccaratView::flyChips(flight);
}

void BacTestView::chipsLanding(const BaccaratChipFlight& flight) {
    creditsInFlight -= flight.credit;
}

void BacTestView::prepareCards(const std::int8_t* codes) {
    prepared.assign(codes, codes + kCoupCards);
}

void BacTestView::seatChanged(int seat) {
    if (onSeatChanged)
        onSeatChanged(seat);
}

void BacTestView::openPopup(int type, bool closable) {
    popups.push_back(type);
    InstantBaccaratView::openPopup(type, closable);
}

void BacTestView::showWin(std::int64_t amount, std::int64_t) {
    wins.push_back(amount);
}

bool BacTestView::played(const std::string& file) const {
    return std::find(sounds.begin(), sounds.end(), file) != sounds.end();
}

std::int8_t bac_rank_code(const std::string& rank) {
    static const std::string kRanks = "A23456789TJQK";
    const auto at = kRanks.find(rank.at(0));
    if (rank.size() != 1 || at == std::string::npos)
        throw std::invalid_argument("no such rank: " + rank);
    return static_cast<std::int8_t>(at);
}

int chip_index_of(std::int64_t amount) {
    for (int i = 0; i < 5; ++i)
        if (current_chip(i) == amount)
            return i;
    return -1;
}

BaccaratHarness::BaccaratHarness(std::int64_t money, int grade, int chipRow, bool saveFiles) {
    char pattern[] = "/tmp/lumaro-bac-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("no temporary directory");
    dir_ = pattern;
    set_writable_directory(dir_ + "/");
    if (saveFiles) {
        infoRead(); // nothing to read: builds the paths the writes use
        moneyInfoRead();
    }
    host = std::make_shared<RecordingHost>();
    set_host_backend(host);
    set_game_clock({[this] { return static_cast<std::time_t>(1700000000 + ticks / 10); }, {}});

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

BaccaratHarness::~BaccaratHarness() {
    set_host_backend(nullptr);
    set_game_clock({});
    ex_cPopupType = 0;
    stakes_dealt();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void BaccaratHarness::tick(int n) {
    for (int i = 0; i < n; ++i) {
        ++ticks;
        view.advance();
        rules.cb_BaccaratTimer();
        view.deliver();
    }
}

bool BaccaratHarness::tick_until(const std::function<bool()>& reached, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (reached())
            return true;
        tick();
    }
    return reached();
}

void BaccaratHarness::press(int tag) {
    rules.cb_gamebtn_touched(tag);
    view.deliver();
}

void BaccaratHarness::answer(int button) {
    rules.popupbtn_touched(button);
    view.deliver();
}

void BaccaratHarness::touch_zone(int zone) {
    rules.zone_touched(zone);
    view.deliver();
}

void BaccaratHarness::open_table() {
    rules.enter_table();
    view.deliver();
    answer(kBacPopupOk);
    if (!tick_until([&] { return t().gameState == BAC_STATE_BETTING; }, 100))
        throw std::runtime_error("the search for players never ended");
}

void BaccaratHarness::arrange(const std::vector<std::string>& ranks) {
    for (std::size_t i = 0; i < ranks.size(); ++i)
        t().shoe[(t().shoePos + i) % kBacShoeSize] = bac_rank_code(ranks[i]);
    rules.card_first_get_6();
}

void BaccaratHarness::bet_and_deal(int zone, std::int64_t amount) {
    const int chip = chip_index_of(amount);
    if (chip >= 0) {
        view.selected = chip;
        touch_zone(zone);
    } else {
        rules.set_user_bettingMoney(kBacUserSeat, zone, amount);
        view.deliver();
    }
    const BacButtonLook& deal = t().look.buttons[BAC_BTN_DEAL];
    if (deal.mode != BacButtonMode::Active || !deal.enabled)
        throw std::runtime_error("Deal is not offered");
    press(BAC_BTN_DEAL);
    if (!tick_until([&] { return t().gameState == BAC_STATE_RESULT; }, 200))
        throw std::runtime_error("the deal never ended");
}

void BaccaratHarness::finish_coup() {
    if (!tick_until([&] { return t().gameState != BAC_STATE_RESULT && t().gameState != BAC_STATE_HISTORY; }, 500))
        throw std::runtime_error("the coup never ended");
}

std::int64_t BaccaratHarness::saved_money() const {
    std::ifstream in(dir_ + "/lumaroMoney.dat", std::ios::binary);
    std::int64_t value = 0;
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return in ? value : -1;
}
