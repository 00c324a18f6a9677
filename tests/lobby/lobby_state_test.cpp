/*
 * Checks how the lobby takes over values that arrive from outside the screens: a cloud balance,
 * queued host messages and the count of title starts that leads to a review request. The functions
 * under test change global player state and report by their return value whether there was
 * something to act on. The tests therefore look at the return value, the state left behind and,
 * where it matters, the file and the host calls.
 */
#include "lobby/lobby_state.h"

#include "host/messages.h"
#include "lobby_save_fixture.h"

namespace {

class LobbyState : public LobbySaveTest {};

TEST_F(LobbyState, LargerCloudBalanceReplacesTheBalanceAndIsSaved) {
    ex_lMyMoney = 5000;
    // The amount does not fit in 32 bits, so a narrowing anywhere on the way to the file would be
    // caught.
    ex_lCloudMoney = 7000000000LL;
    EXPECT_TRUE(apply_cloud_balance());
    EXPECT_EQ(ex_lMyMoney, 7000000000LL);
    EXPECT_EQ(ex_lCloudMoney, 0);
    EXPECT_EQ(savedInt64("lumaroMoney.dat", 0), 7000000000LL);
    ASSERT_EQ(host->callsNamed("doMyMoney").size(), 1u);
}

TEST_F(LobbyState, SmallerOrEmptyCloudBalanceIsDiscarded) {
    // An equal balance of 5000 counts as not larger. The cloud value is set to 0 in the refused
    // cases too, so it is not considered again.
    for (std::int64_t cloud : {std::int64_t{4999}, std::int64_t{5000}, std::int64_t{0}, std::int64_t{-10}}) {
        ex_lMyMoney = 5000;
        ex_lCloudMoney = cloud;
        EXPECT_FALSE(apply_cloud_balance()) << cloud;
        EXPECT_EQ(ex_lMyMoney, 5000);
        EXPECT_EQ(ex_lCloudMoney, 0);
    }
    // Checked once after the loop: none of the four refusals wrote the money file or called the
    // host.
    EXPECT_TRUE(bytesOf("lumaroMoney.dat").empty());
    EXPECT_TRUE(host->callsNamed("doMyMoney").empty());
}

TEST_F(LobbyState, SignInMessagesAreTakenOnePerCallInOrder) {
    clearMessages();
    // The two messages contradict each other, so taking them in the wrong order or both in one
    // call would leave a different sign-in state.
    setMessage(kMsgSignIn, 1);
    setMessage(kMsgSignIn, 0);
    EXPECT_TRUE(take_host_message());
    EXPECT_EQ(ex_cLogin, 1);
    EXPECT_EQ(getMessageCount(), 1);
    EXPECT_TRUE(take_host_message());
    EXPECT_EQ(ex_cLogin, 0);
    EXPECT_FALSE(take_host_message());
}

TEST_F(LobbyState, OtherMessageKindsLeaveTheSignInState) {
    clearMessages();
    ex_cLogin = 1;
    setMessage(7, 0);
    // A message of another kind is still taken off the queue and reported as taken, although it
    // changes nothing here.
    EXPECT_TRUE(take_host_message());
    EXPECT_EQ(ex_cLogin, 1);
}

TEST_F(LobbyState, ReviewRequestOnceAfterTheThirdStart) {
    for (int start = 1; start <= 2; ++start) {
        count_title_start();
        EXPECT_FALSE(take_review_request()) << "after start " << start;
    }
    count_title_start();
    EXPECT_EQ(bytesOf("lumaro.dat").at(2), 3);
    EXPECT_TRUE(take_review_request());
    // Handing out the request moves the counter from 3 to 10. Later starts leave it at 10, so the
    // request does not come back.
    EXPECT_EQ(ex_cInfo[kInfoReviewCounter], 10);
    EXPECT_EQ(bytesOf("lumaro.dat").at(2), 10);
    for (int later = 0; later < 5; ++later) {
        count_title_start();
        EXPECT_FALSE(take_review_request());
    }
    EXPECT_EQ(ex_cInfo[kInfoReviewCounter], 10);
}

} // namespace
