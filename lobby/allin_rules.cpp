/*
 * Works out what the out-of-chips screen should do, from the player state and from plain values
 * its caller passes in. Counting a visit and the free restart change the shared state and write it
 * to file, while the grade, blink and back-key functions only compute an answer.
 */
#include "lobby/allin_rules.h"

#include "state/career.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

namespace {

constexpr int kVisitsPerRound = 4;
constexpr std::int8_t kRestartChipRow = 1;

} // namespace

bool allin_enter_visit() {
    std::int8_t& visits = ex_cInfo[kInfoAllinVisits];
    if (visits < 0 || visits >= kVisitsPerRound)
        visits = 0;
    // A stored 1 becomes 2 and gives the offer; a stored 3 becomes 4, gives it too and is saved as
    // 0.
    ++visits;
    const bool offer = visits == 2 || visits == kVisitsPerRound;
    if (visits >= kVisitsPerRound)
        visits = 0;
    infoWrite();
    return offer;
}

void allin_free_restart() {
    change_money(kFreeRestartChips - ex_lMyMoney); // the balance becomes the restart chips
    ex_cInfo[kInfoGrade] = 0;
    ex_cInfo[kInfoChipRow] = kRestartChipRow;
    infoWrite();
    moneyInfoWrite();
    career_restart(); // the record since the restart starts here
    ex_bFreeCharge = 1;
}

int allin_grade_after_purchase(int grade, std::int64_t balance) {
    if (grade >= kTopGrade)
        return grade;
    // Entry g - 1 holds the threshold of grade g. The result is not compared with grade, so grade
    // 3 with a balance that reaches only the first threshold gives 1.
    for (int g = kTopGrade; g >= 1; --g)
        if (balance >= ex_nGradeMoney[g - 1])
            return g;
    return grade;
}

bool allin_light_visible(int tick) {
    return tick % 4 <= 1;
}

bool allin_first_arrow(int tick) {
    return tick % 6 <= 2;
}

AllinBackAction allin_back_action(const AllinBackState& s) {
    if (s.offerOpen)
        return AllinBackAction::CloseOffer;
    if (s.classChangeShown)
        return AllinBackAction::LeaveClassChange;
    if (s.shareOpen)
        return AllinBackAction::CloseShare;
    if (s.shopCloseUsable)
        return AllinBackAction::CloseShop;
    if (!s.lobbyAvailable)
        return s.chipShopUsable ? AllinBackAction::OpenShop : AllinBackAction::Nothing;
    return AllinBackAction::Lobby;
}
