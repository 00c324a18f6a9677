#include "blackjack_harness.h"

#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

void TestView::flyCard(const CardFlight& flight) {
    cards.push_back(flight);
    InstantBlackjackView::flyCard(flight);
}

void TestView::flyChips(const ChipFlight& flight) {
    chips.push_back(flight);
    switch (flight.move) {
        case ChipMove::Bust:
        case ChipMove::InsuranceLost:
        case ChipMove::Loss:
            houseNet += flight.amount;
            break;
        case ChipMove::Payout:
        case ChipMove::BlackjackPayout:
            houseNet -= flight.amount;
            break;
        default:
            break;
    }
    creditsInFlight += flight.credit;
    InstantBlackjackView::flyChips(flight);
}

void TestView::moveSplitCard(int place, int, int) {
    splitPlaces.push_back(place);
}

void TestView::seatChanged(int seat) {
    if (onSeatChanged)
        onSeatChanged(seat);
}

void TestView::openPopup(int type, bool closable) {
    popups.push_back(type);
    InstantBlackjackView::openPopup(type, closable);
}

void TestView::showWin(std::int64_t amount, std::int64_t) {
    plusMoney.push_back(amount);
}

bool TestView::played(const std::string& file) const {
    return std::find(sounds.begin(), sounds.end(), file) != sounds.end();
}

std::int8_t rank_code(const std::string& rank) {
    static const std::string kRanks = "A23456789TJQK";
    const auto at = kRanks.find(rank.at(0));
    if (rank.size() != 1 || at == std::string::npos)
        throw std::invalid_argument("no such rank: " + rank);
    return static_cast<std::int8_t>(at);
}

BlackjackHarness::BlackjackHarness(std::int64_t money, int grade, int chipRow, bool saveFiles) {
    char pattern[] = "/tmp/lumaro-bj-XXXXXX";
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
    ex_lMyMoney = money;
    ex_lTmpMyMoney = money;
    stakes_dealt(); // no stake is held from an earlier table
    ex_cPopupType = 0;
    ex_bCall = 0;
    ex_cCharge = 0;
    ex_bNextGame = 0;
    ex_cTmpGradeOffset = static_cast<std::int8_t>(grade);
    ex_cTmpChipOffset = static_cast<std::int8_t>(chipRow);
    set_minmax_bet();
    view.attach(rules);
}

BlackjackHarness::~BlackjackHarness() {
    set_host_backend(nullptr);
    set_game_clock({});
    ex_cPopupType = 0;
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void BlackjackHarness::tick(int n) {
    for (int i = 0; i < n; ++i) {
        ++ticks;
        view.advance();
        rules.cb_BlackjackTimer();
        view.deliver();
    }
}

bool BlackjackHarness::tick_until(const std::function<bool()>& reached, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (reached())
            return true;
        tick();
    }
    return reached();
}

bool BlackjackHarness::stand_until(const std::function<bool()>& reached, int limit) {
    return tick_until(
        [&] {
            const ButtonLook& stand = t().look.buttons[BTN_STAND];
            if (stand.mode == ButtonMode::Active && stand.enabled)
                press(BTN_STAND);
            return reached();
        },
        limit);
}

void BlackjackHarness::press(int tag) {
    rules.cb_gamebtn_touched(tag);
    view.deliver();
}

void BlackjackHarness::answer(int button) {
    rules.popupbtn_touched(button);
    view.deliver();
}

void BlackjackHarness::touch_circle() {
    rules.user_bet_touched();
    view.deliver();
}

void BlackjackHarness::open_table() {
    rules.enter_table();
    view.deliver();
    answer(kPopupOk);
    if (!tick_until([&] { return t().gameState == BJ_STATE_BETTING; }, 100))
        throw std::runtime_error("the search for players never ended");
}

void BlackjackHarness::arrange(const std::vector<std::string>& ranks) {
    for (std::size_t i = 0; i < ranks.size(); ++i)
        t().shoe[(t().shoePos + i) % kShoeSize] = rank_code(ranks[i]);
    rules.card_first_get_12();
}

void BlackjackHarness::arrange_deal(const std::vector<std::string>& seats, const std::string& dealer,
                                    const std::vector<std::string>& play) {
    std::vector<std::string> ranks;
    for (int round = 0; round < 2; ++round) {
        for (int s = 0; s < kSeatCount; ++s)
            ranks.push_back(seats.at(s).substr(round, 1));
        ranks.push_back(dealer.substr(round, 1));
    }
    ranks.insert(ranks.end(), play.begin(), play.end());
    arrange(ranks);
}

void BlackjackHarness::bet_and_deal(std::int32_t amount) {
    if (t().tick < 1)
        tick();
    rules.set_user_bettingMoney(kUserSeat, 0, 0, amount, false);
    view.deliver();
    tick_until(
        [&] {
            const ButtonLook& deal = t().look.buttons[BTN_DEAL];
            return deal.mode == ButtonMode::Active && deal.enabled;
        },
        20);
    press(BTN_DEAL);
    if (!tick_until([&] { return t().gameState >= BJ_STATE_INSURANCE; }, 200))
        throw std::runtime_error("the deal never ended");
}

std::int64_t BlackjackHarness::reported_money() const {
    for (auto call = host->calls.rbegin(); call != host->calls.rend(); ++call)
        if (call->name == "doMyMoney")
            return std::get<long long>(call->args.at(0));
    return -1;
}

std::int64_t BlackjackHarness::saved_money() const {
    std::ifstream in(dir_ + "/lumaroMoney.dat", std::ios::binary);
    std::int64_t value = 0;
    in.read(reinterpret_cast<char*>(&value), sizeof value);
    return in ? value : -1;
}
