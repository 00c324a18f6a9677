/*
 * Changes player state on behalf of the title and select screens. The review request is one
 * counter: count_title_start raises it no further than 3, and take_review_request answers at
 * exactly 3 and moves it to 10, where neither function touches it again.
 */
#include "lobby/lobby_state.h"

#include "host/messages.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

namespace {

constexpr int kReviewStarts = 3;
constexpr int kReviewShown = 10;

} // namespace

bool apply_cloud_balance() {
    const bool larger = ex_lCloudMoney > 0 && ex_lCloudMoney > ex_lMyMoney;
    if (larger) {
        // With 500 here and 800 in the cloud, change_money receives 300.
        change_money(ex_lCloudMoney - ex_lMyMoney); // the larger stored balance replaces this one
        moneyInfoWrite();
    }
    ex_lCloudMoney = 0;
    return larger;
}

bool take_host_message() {
    if (getMessageCount() == 0)
        return false;
    getMessage();
    if (ex_cMsg[0] == kMsgSignIn)
        ex_cLogin = ex_cMsg[1];
    return true;
}

void count_title_start() {
    if (ex_cInfo[kInfoReviewCounter] <= kReviewStarts - 1) {
        ++ex_cInfo[kInfoReviewCounter];
        infoWrite();
    }
}

bool take_review_request() {
    if (ex_cInfo[kInfoReviewCounter] != kReviewStarts)
        return false;
    ex_cInfo[kInfoReviewCounter] = kReviewShown;
    infoWrite();
    return true;
}
