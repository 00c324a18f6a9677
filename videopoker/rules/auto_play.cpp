/*
 * Plays a visit by random choices through the handlers that a player's touches reach, and audits
 * the money after every tick. The constructor sets up the global player state, attaches the view
 * and enters the table. Each step() then makes at most one choice, moves the clock and the view
 * on, runs the rules' timer and compares the books. The expected balance comes from the dealt bets
 * and the pay table, not from the rules' own totals, so a mistake in their accounting shows as a
 * difference.
 */
#include "videopoker/rules/auto_play.h"

#include "state/career.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"
#include "videopoker/rules/pay_table.h"

#include <cstring>

namespace {

// At ten ticks to the virtual second this is five minutes for one game.
constexpr std::int64_t kStuckTicks = 3000;

} // namespace

// careerStart_ takes the balance off the career net so that the two can be compared directly
// later. With a net of 200 and a balance of 1,000 it is -800; after a lost stake of 50 the net is
// 150, and 150 + 800 = 950 matches the balance.
VideoPokerAutoPlay::VideoPokerAutoPlay(std::mt19937& choices, std::int64_t money, std::int64_t clockStart)
    : choices_(choices), clockStart_(clockStart), expected_(money),
      careerStart_(career_net(CareerTable::VideoPoker) - money) {
    set_writable_directory("/nonexistent/"); // no save path is ever built: nothing is written
    set_game_clock({[this] { return static_cast<std::time_t>(clockStart_ + ticks_ / 10); }, {}});
    const std::int8_t info[8] = {0, 1, 0, 0, 1, 0, 0, 0};
    std::memcpy(ex_cInfo, info, sizeof info);
    stakes_dealt();
    ex_lMyMoney = money;
    ex_lTmpMyMoney = money;
    ex_cPopupType = 0;
    ex_bCall = 0;
    ex_cCharge = 0;
    ex_bNextGame = 0;
    ex_cTmpGradeOffset = 0;
    ex_cTmpChipOffset = 1;
    set_minmax_bet();
    view_.attach(rules_);
    view_.turnTicks = static_cast<int>(choices_() % 4);
    rules_.enter_table();
    view_.deliver();
    rules_.popupbtn_touched(kVpPopupOk);
    view_.deliver();
}

// The clock function captured this object, so it has to be replaced before the object goes.
VideoPokerAutoPlay::~VideoPokerAutoPlay() {
    set_game_clock({});
    ex_cPopupType = 0;
    stakes_dealt();
}

void VideoPokerAutoPlay::press(int tag) {
    rules_.cb_gamebtn_touched(tag);
    view_.deliver();
}

bool VideoPokerAutoPlay::step() {
    const VideoPokerMachine& m = rules_.machine();
    const std::int8_t stateBefore = m.gameState;
    const bool wasDealing = m.dealing;
    const bool wasPaid = m.paid;
    act();
    // When card turns end at once, the whole deal can be over before act() returns, so holding
    // counts as a Deal as well as dealing.
    if (stateBefore == VP_STATE_BETTING && !wasDealing && (m.dealing || m.gameState == VP_STATE_HOLDING)) {
        expected_ -= rules_.bet_sum();
        for (int hand = 0; hand < kVpHands; ++hand)
            dealtBet_[hand] = hand == 0 || m.extra[hand - 1] ? m.bet[hand] : -1;
    }
    ++ticks_;
    view_.advance();
    rules_.cb_VideoPokerTimer();
    view_.deliver();
    // The stake already left at Deal, so the full pay is added: 100 on two pair adds 200.
    if (!wasPaid && m.paid && m.gameState == VP_STATE_RESULT) {
        for (int hand = 0; hand < kVpHands; ++hand)
            if (dealtBet_[hand] >= 0)
                expected_ += dealtBet_[hand] * kMachinePayTable[get_card_hands(m.deck[hand], kVpCards)];
    }
    if (stateBefore == VP_STATE_RESULT && m.gameState != VP_STATE_RESULT) {
        ++games_;
        ticksThisGame_ = 0;
    }
    if (saved_balance() != expected_) {
        fault_ = "chips unaccounted for";
        return false;
    }
    // The stakes not yet dealt are the player's: the career record has not counted them.
    if (career_net(CareerTable::VideoPoker) - careerStart_ != saved_balance()) {
        fault_ = "the career record's payouts less stakes are not the balance change";
        return false;
    }
    // After Deal the bets still stand in bet_sum() but are no longer held, hence the zero outside
    // open betting.
    const bool betting = m.gameState == VP_STATE_BETTING && !m.dealing;
    if (held_stakes() != (betting ? rules_.bet_sum() : 0) || rules_.bet_sum() > ex_nMaxBet) {
        fault_ = "stakes held wrongly";
        return false;
    }
    if (++ticksThisGame_ > kStuckTicks) {
        fault_ = "the machine is stuck";
        return false;
    }
    return true;
}

void VideoPokerAutoPlay::act() {
    const VideoPokerMachine& m = rules_.machine();
    if (roll(400) == 0) {
        // Leaving: the question, then Yes.
        view_.openPopup(kVpPopupLeaveTable, true);
        rules_.popupbtn_touched(kVpPopupYes);
        view_.deliver();
        return;
    }
    if (roll(150) == 0) {
        ex_bCall = 1; // back from the background: the class popup, when the menu is live
        return;
    }
    // An open popup makes the rules ignore the game buttons, so it is dealt with before any play.
    if (ex_cPopupType == kVpPopupClassSelect) {
        if (roll(3) == 0)
            ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(roll(3));
        const unsigned how = roll(4);
        if (how == 0)
            rules_.popupbtn_touched(kVpPopupClose);
        else if (how == 1)
            view_.closePopup(); // another popup took its place
        else
            rules_.popupbtn_touched(kVpPopupOk);
        view_.deliver();
        return;
    }
    switch (m.gameState) {
        case VP_STATE_LEVELUP:
            rules_.lvlbtn_touched();
            view_.deliver();
            break;
        case VP_STATE_BETTING:
            bet();
            break;
        case VP_STATE_HOLDING:
            if (roll(3) == 0)
                rules_.card_touched(static_cast<int>(roll(5)));
            else if (roll(3) == 0)
                press(VP_BTN_CHANGE);
            break;
        // Presses before the Ok button goes live are made too, and the rules must ignore them.
        case VP_STATE_RESULT:
            if (roll(4) == 0)
                press(VP_BTN_OK);
            break;
        default:
            break;
    }
}

// Choices 7 and 8 do nothing, as does a 4 whose second roll fails, so some betting ticks pass
// without a press.
void VideoPokerAutoPlay::bet() {
    const unsigned choice = roll(12);
    if (choice < 3)
        press(VP_BTN_BET_PLUS);
    else if (choice == 3)
        press(VP_BTN_BET_MINUS);
    else if (choice == 4 && roll(4) == 0)
        press(VP_BTN_REBET);
    else if (choice == 5)
        rules_.cb_moredealbtn_touched(static_cast<int>(roll(4)));
    else if (choice == 6)
        rules_.bought_hand_touched(static_cast<int>(roll(4)) + 1);
    else if (choice >= 9)
        press(VP_BTN_DEAL);
    view_.deliver();
}
