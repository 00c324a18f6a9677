#include "blackjack_harness.h"

#include "blackjack/rules/basic_strategy.h"
#include "blackjack/rules/user_advice.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kStanders = {"T7", "T8", "", "T9", "97"};
const std::string kUpCards = "23456789TA"; // the strategy table's columns, in order

bool offered(const BlackjackHarness& h, int tag) {
    const ButtonLook& button = h.rules.table().look.buttons[tag];
    return button.mode == ButtonMode::Active && button.enabled;
}

// Ticks to the user's turn, answering No to the insurance question.
bool reach_user_turn(BlackjackHarness& h) {
    return h.tick_until(
        [&] {
            if (ex_cPopupType == kPopupTypeInsurance)
                h.answer(kPopupNo);
            return offered(h, BTN_STAND);
        },
        1000);
}

// The table `lumaro-sim blackjack --strategy` prints: row label -> the play letter per up card.
std::map<std::string, std::string> printed_strategy() {
    std::map<std::string, std::string> rows;
    std::istringstream text(basic_strategy_text());
    std::string line;
    std::getline(text, line); // the column heads
    while (std::getline(text, line) && line.size() > 12 && line[0] != 'H') {
        std::string plays;
        for (std::size_t i = 12; i < line.size(); i += 2)
            plays += line[i];
        rows[line.substr(0, line.find_last_not_of(' ', 11) + 1)] = plays;
    }
    return rows;
}

UserPlay play_of_letter(char letter) {
    switch (letter) {
        case 'H':
            return UserPlay::Hit;
        case 'S':
            return UserPlay::Stand;
        case 'P':
            return UserPlay::Split;
        default: // 'D' and 'X' with the double offered
            return UserPlay::Double;
    }
}

// A two-card hand of every class the user can be asked to play, by the row that holds it.
struct HandClass {
    const char* row;
    std::vector<std::string> hands;
};
const std::vector<HandClass> kClasses = {
    {"hard 5-8", {"23", "24", "25", "26", "35"}},
    {"hard 9", {"27", "36", "45"}},
    {"hard 10", {"28", "37", "46"}},
    {"hard 11", {"29", "38", "47", "56"}},
    {"hard 12", {"2T", "39", "48", "57"}},
    {"hard 13-16", {"3T", "4T", "5T", "6T", "79"}},
    {"hard 17+", {"7T", "8T", "9T"}},
    {"soft 13", {"A2"}},
    {"soft 14", {"A3"}},
    {"soft 15", {"A4"}},
    {"soft 16", {"A5"}},
    {"soft 17", {"A6"}},
    {"soft 18", {"A7"}},
    {"soft 19", {"A8"}},
    {"soft 20", {"A9"}},
    {"A,A", {"AA"}},
    {"2,2", {"22"}},
    {"3,3", {"33"}},
    {"4,4", {"44"}},
    {"5,5", {"55"}},
    {"6,6", {"66"}},
    {"7,7", {"77"}},
    {"8,8", {"88"}},
    {"9,9", {"99"}},
    {"T,T", {"TT", "KQ"}},
};

class CoachPlay : public testing::TestWithParam<HandClass> {};

// Every hand of the class against every up card, dealt at the real table with every action offered: the
// coach's play is the printed table's letter.
TEST_P(CoachPlay, FollowsThePrintedStrategyForEveryUpCard) {
    const HandClass& c = GetParam();
    const std::map<std::string, std::string> strategy = printed_strategy();
    ASSERT_EQ(strategy.count(c.row), 1u) << c.row;
    const std::string& plays = strategy.at(c.row);
    ASSERT_EQ(plays.size(), kUpCards.size());
    for (const std::string& hand : c.hands) {
        for (std::size_t col = 0; col < kUpCards.size(); ++col) {
            const std::string dealer = std::string(1, kUpCards[col]) + "7";
            SCOPED_TRACE(hand + " against " + dealer);
            BlackjackHarness h;
            h.open_table();
            std::vector<std::string> seats = kStanders;
            seats[kUserSeat] = hand;
            h.arrange_deal(seats, dealer);
            h.bet_and_deal(1000);
            ASSERT_TRUE(reach_user_turn(h));
            ASSERT_TRUE(offered(h, BTN_DOUBLE));
            EXPECT_EQ(advised_play(h.t()), play_of_letter(plays[col])) << "printed " << plays[col];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, CoachPlay, testing::ValuesIn(kClasses),
                         [](const testing::TestParamInfo<HandClass>& info) {
                             std::string name;
                             for (const char* p = info.param.row; *p != '\0'; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// When the table does not offer what the strategy asks for, the coach names the play the table does offer.
struct FallbackCase {
    const char* name;
    std::string hand;
    std::string dealer;
    std::vector<std::string> play; // cards dealt during play
    std::int64_t moneyAfterStake;
    std::vector<int> presses; // the user's presses before the advice is read
    UserPlay expected;
};

class CoachFallback : public testing::TestWithParam<FallbackCase> {};

TEST_P(CoachFallback, NamesAnOfferedPlay) {
    const FallbackCase& c = GetParam();
    BlackjackHarness h(1000 + c.moneyAfterStake);
    h.open_table();
    std::vector<std::string> seats = kStanders;
    seats[kUserSeat] = c.hand;
    h.arrange_deal(seats, c.dealer, c.play);
    h.bet_and_deal(1000);
    ASSERT_TRUE(reach_user_turn(h));
    for (int tag : c.presses) {
        h.press(tag);
        ASSERT_TRUE(reach_user_turn(h));
    }
    const UserPlay play = advised_play(h.t());
    EXPECT_EQ(play, c.expected) << play_name(play);
    EXPECT_TRUE(offered(h, play_button(play)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoachFallback,
    testing::Values(
        // 11 against 6 doubles, but with no chips left to double it hits.
        FallbackCase{"ElevenWithoutChipsHits", "56", "67", {}, 0, {}, UserPlay::Hit},
        // Soft 18 against 4 doubles, else stands.
        FallbackCase{"SoftEighteenWithoutChipsStands", "A7", "47", {}, 500, {}, UserPlay::Stand},
        // Eights split against a ten; without chips to split, 16 against a ten hits.
        FallbackCase{"EightsWithoutChipsHit", "88", "T7", {}, 0, {}, UserPlay::Hit},
        // A three-card 11 cannot double: hit.
        FallbackCase{"ThreeCardElevenHits", "26", "67", {"3"}, 50000, {BTN_HIT}, UserPlay::Hit},
        // A three-card soft 18 against 4 cannot double: stand.
        FallbackCase{"ThreeCardSoftEighteenStands", "A2", "47", {"5"}, 50000, {BTN_HIT}, UserPlay::Stand},
        // Aces split once (hand 0 makes 21 and stands); a second pair of aces on hand 1 is not split again and is
        // hit as soft 12.
        FallbackCase{"SecondAcesPairHits", "AA", "67", {"T", "A"}, 50000, {BTN_SPLIT}, UserPlay::Hit},
        // The second hand of a split is advised on its own cards: 8 and 3 against 6 doubles.
        FallbackCase{
            "SplitHandAdvisedOnItsOwnCards", "88", "67", {"T", "3"}, 50000, {BTN_SPLIT, BTN_STAND}, UserPlay::Double}),
    [](const testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST(CoachPlayOutsideTheTurn, NamesNothing) {
    BlackjackHarness h;
    h.open_table();
    EXPECT_EQ(advised_play(h.t()), UserPlay::None) << "betting";
    std::vector<std::string> seats = kStanders;
    seats[kUserSeat] = "T6";
    h.arrange_deal(seats, "T7");
    h.bet_and_deal(1000);
    ASSERT_TRUE(h.tick_until([&] { return h.t().gameState == BJ_STATE_PLAY; }, 500));
    ASSERT_LT(h.t().curSeat, kUserSeat);
    EXPECT_EQ(advised_play(h.t()), UserPlay::None) << "a computer seat's turn";
    ASSERT_TRUE(reach_user_turn(h));
    EXPECT_EQ(advised_play(h.t()), UserPlay::Hit);
    h.press(BTN_STAND);
    EXPECT_EQ(advised_play(h.t()), UserPlay::None) << "after the user's choice";
}

} // namespace
