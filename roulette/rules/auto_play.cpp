/*
 * Plays a visit to the roulette table with random choices on the real rules and checks the money
 * independently of them. The constructor prepares the global player state and clock before
 * entering the table; each step then makes one choice, delivers the view's reports and, unless the
 * player has left, runs one timer tick. The view books what the house takes and pays, while
 * watch_spin compares each spin with the payout computed from the spot table. The first
 * disagreement is kept as a fault text and makes step return false. Because that state is global,
 * two visits must not overlap.
 */
#include "roulette/rules/auto_play.h"

#include "state/career.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// The stake is read from the rules' board, so the board must still hold it when the losing stack
// starts its flight.
void BookedRouletteView::chip_move_zone_dealer(int spot, bool report) {
    houseNet += rules().game().bets[spot];
    InstantRouletteView::chip_move_zone_dealer(spot, report);
}

// Winnings are only gathered here and reach houseNet in showWin: flights of 300 and 700 lower it
// by 1,000 in one go.
void BookedRouletteView::chip_move_dealer_zone(int spot, std::int64_t amount, bool report) {
    winsFlying += amount;
    InstantRouletteView::chip_move_dealer_zone(spot, amount, report);
}

void BookedRouletteView::showWin(std::int64_t, std::int64_t) {
    houseNet -= winsFlying; // one credit pays every winning spot
    winsFlying = 0;
}

// Bit n of a spot's covers mask says that it covers number n. The added 1 is the returned stake:
// 100 on a spot with multiplier 35 gives back 3,600. The stake is widened first so that the
// product is computed in 64 bits.
std::int64_t board_return(const std::int32_t* bets, int pocket) {
    const int n = pocket_number(pocket);
    if (n < 0)
        return 0;
    std::int64_t back = 0;
    for (int s = 0; s < kSpotCount; ++s) {
        const BetSpot& spot = spot_table()[static_cast<std::size_t>(s)];
        if (bets[s] > 0 && ((spot.covers >> n) & 1))
            back += std::int64_t{bets[s]} * (spot.multiplier + 1);
    }
    return back;
}

RouletteAutoPlay::RouletteAutoPlay(std::mt19937& choices, std::int64_t money, std::int64_t clockStart)
    : choices_(choices), clockStart_(clockStart), brought_(money), careerStart_(career_net(CareerTable::Roulette)) {
    const int grade = grade_for_balance(money);
    const std::int8_t info[8] = {0, 1, 0, static_cast<std::int8_t>(grade), static_cast<std::int8_t>(roll(3)), 0, 0, 0};
    std::memcpy(ex_cInfo, info, sizeof info);
    stakes_dealt();
    ex_lMyMoney = money;
    ex_lTmpMyMoney = money;
    ex_cPopupType = 0;
    ex_bCall = 0;
    ex_cCharge = 0;
    ex_bNextGame = 0;
    ex_cTmpGradeOffset = static_cast<std::int8_t>(grade);
    ex_cTmpChipOffset = ex_cInfo[kInfoChipRow];
    set_minmax_bet();
    // Integer division holds the second for ten ticks: ticks 0 to 9 give clockStart_, tick 10 the
    // next second. The callback captures this, so the destructor has to remove it.
    set_game_clock({[this] { return static_cast<std::time_t>(clockStart_ + ticks_ / 10); }, {}});
    view_.attach(rules_);
    view_.landingTicks = static_cast<int>(roll(3));
    rules_.enter_table();
    view_.deliver();
}

RouletteAutoPlay::~RouletteAutoPlay() {
    set_game_clock({});
    ex_cPopupType = 0;
    stakes_dealt();
}

// Stakes only move between the three places: of 10,000 brought, a stake of 500 leaves 9,500 and
// 500 on the board; once lost, the 500 is in houseNet and the sum is still 10,000. Purchases raise
// brought_ as well.
bool RouletteAutoPlay::books_balance() const {
    // A table left after the draw paid the board's win at once: the house took the board and paid that.
    return ex_lMyMoney + rules_.board_total() + view_.houseNet - rules_.game().leaveSettlement == brought_;
}

// With 10,000 brought and 500 staked while betting is open, 9,500 + 500 - 10,000 is 0, matching a
// career record that has not changed yet.
bool RouletteAutoPlay::career_balances() const {
    // Stakes on the board before the spin are still the player's; the record counts them at the spin.
    const std::int64_t undealt = rules_.game().gameState == RO_STATE_BETTING ? rules_.board_total() : 0;
    return ex_lMyMoney + undealt - brought_ == career_net(CareerTable::Roulette) - careerStart_;
}

bool RouletteAutoPlay::step() {
    const RouletteGame& g = rules_.game();
    if (ex_cPopupType == kRoPopupClassSelect) {
        if (roll(4) == 0)
            ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(roll(3));
        // Close is never chosen in the class selection state itself; there the popup is always
        // confirmed.
        rules_.popupbtn_touched(roll(5) == 0 && g.gameState != RO_STATE_CLASS_SELECT ? kRoPopupClose : kRoPopupOk);
    } else if (ex_cPopupType == kRoPopupLeaveTable) {
        rules_.popupbtn_touched(roll(3) == 0 ? kRoPopupYes : kRoPopupNo);
    } else if (g.gameState == RO_STATE_LEVELUP) {
        rules_.lvlbtn_touched();
    } else {
        act();
    }
    view_.deliver();
    // Looks before the tick as well as after it, so that a spin started or ended by the choice
    // itself is seen before the timer moves the game on.
    watch_spin();
    if (!left()) {
        ++ticks_;
        view_.advance();
        rules_.cb_RouletteTimer();
        view_.deliver();
        watch_spin();
    }
    // fault_ starts as an empty text, so a non-zero first character means that watch_spin found a
    // mismatch.
    if (*fault_)
        return false;
    if (!books_balance()) {
        fault_ = "the balance, the board and the house do not hold what the player brought";
        return false;
    }
    if (!career_balances()) {
        fault_ = "the career record's payouts less stakes are not the balance change";
        return false;
    }
    if (ex_lMyMoney < 0) {
        fault_ = "the balance went below zero";
        return false;
    }
    // The counter rises only outside the betting and class selection states, because the earlier
    // conditions short-circuit; watch_spin resets it when a spin begins.
    if (g.gameState != RO_STATE_BETTING && g.gameState != RO_STATE_CLASS_SELECT && ++ticksThisSpin_ > 2000) {
        fault_ = "a spin has not ended in 2,000 ticks";
        return false;
    }
    return true;
}

void RouletteAutoPlay::act() {
    const RouletteGame& g = rules_.game();
    // Each numbered case comes up once in 40 calls and the default in the other 34. The inner
    // rolls make leaving a 1 in 800 choice and a purchase 1 in 2,000.
    switch (roll(40)) {
        case 0:
            ex_bCall = 1; // back from the background
            break;
        case 1:
            if (roll(20) == 0)
                view_.openPopup(kRoPopupLeaveTable, true);
            break;
        case 2:
            rules_.cb_gamebtn_touched(g.autoMode ? RO_BTN_AUTO_ON : RO_BTN_AUTO_OFF);
            break;
        case 3:
            rules_.cb_gamebtn_touched(RO_BTN_REBET);
            break;
        case 4:
            rules_.history_touched();
            break;
        case 5:
            if (roll(50) == 0) {
                // A purchase credited by the host.
                change_money(500000);
                // The purchase is added to both sums: brought_ keeps the books level, and
                // boughtInSpin_ stops watch_spin from taking it for winnings.
                brought_ += 500000;
                boughtInSpin_ += 500000;
                ex_cCharge = 1;
            }
            break;
        default:
            if (g.gameState == RO_STATE_BETTING && roll(3) == 0) {
                if (rules_.pick_up(static_cast<int>(roll(5)))) {
                    // Gives 0 to 479.9 across and 0 to 799.9 down, in tenths.
                    const float x = static_cast<float>(roll(4800)) / 10;
                    const float y = static_cast<float>(roll(8000)) / 10;
                    rules_.drag_to(x, y);
                    rules_.drop_at(x, y);
                }
            } else if (roll(8) == 0) {
                rules_.cb_gamebtn_touched(RO_BTN_SPIN);
            }
            break;
    }
}

void RouletteAutoPlay::watch_spin() {
    const RouletteGame& g = rules_.game();
    // The board as it was spun: seen at the latest right after it came back, before tick 5 settles it.
    const bool spun = g.gameState == RO_STATE_SPINNING || (g.gameState == RO_STATE_SETTLEMENT && g.tick < 5);
    // The bets and balance are copied once at the start of a spin, since the board may be changed
    // by settlement before the result is checked. inSpin_ keeps later ticks of the same spin from
    // overwriting them.
    if (!inSpin_ && spun && !left()) {
        inSpin_ = true;
        std::copy(std::begin(g.bets), std::end(g.bets), std::begin(spinBets_));
        balanceAtSpin_ = ex_lMyMoney;
        boughtInSpin_ = 0;
        ticksThisSpin_ = 0;
    }
    const bool over = g.gameState == RO_STATE_BETTING || g.gameState == RO_STATE_LEVELUP || left();
    if (!inSpin_ || !over)
        return;
    inSpin_ = false;
    ++spins_;
    // The stakes had already left the balance at the snapshot, so the change is the full return:
    // 500 on a winning spot with multiplier 1 moves 9,500 to 10,500, and 1,000 is what
    // board_return gives.
    const std::int64_t moved = ex_lMyMoney - boughtInSpin_ - balanceAtSpin_;
    // Leaving before the pocket is drawn forfeits the board: nothing comes back.
    const bool forfeited = left() && !g.drawn && g.gameState == RO_STATE_SPINNING && moved == 0;
    if (moved != board_return(spinBets_, g.result) && !forfeited)
        fault_ = "a spin did not move the balance by what its board returns";
}
