/*
 * Checks the rules behind the out-of-chips screen: when a visit brings the special offer, what a
 * free restart resets, how a purchase changes the grade, how the intro blinks and what the back
 * key does. The tests that touch player state use the save fixture and compare the globals in
 * memory with the bytes in the files; the others call plain functions on tables of cases.
 */
#include "lobby/allin_rules.h"

#include "lobby_save_fixture.h"
#include "state/career.h"
#include "state/grades.h"

namespace {

class AllinVisits : public LobbySaveTest {};

TEST_F(AllinVisits, SpecialOfferOnTheSecondAndFourthOfEveryFourVisits) {
    const bool offers[8] = {false, true, false, true, false, true, false, true};
    // The counter after each visit wraps from 3 to 0, and the offer falls on the visits that leave
    // it at 2 or 0.
    const int counters[8] = {1, 2, 3, 0, 1, 2, 3, 0};
    for (int visit = 0; visit < 8; ++visit) {
        EXPECT_EQ(allin_enter_visit(), offers[visit]) << "visit " << visit + 1;
        EXPECT_EQ(ex_cInfo[kInfoAllinVisits], counters[visit]) << "visit " << visit + 1;
        // Byte 5 of the file is this counter, read after each visit to show that it is saved at
        // once.
        EXPECT_EQ(bytesOf("lumaro.dat").at(5), counters[visit]) << "visit " << visit + 1;
    }
}

TEST_F(AllinVisits, DamagedCounterStartsAFreshRound) {
    // Values outside 0 to 3, negative ones included, count as no earlier visit, so the counter
    // lands on 1 without an offer.
    for (std::int8_t damaged : {std::int8_t{4}, std::int8_t{57}, std::int8_t{127}, std::int8_t{-3}}) {
        ex_cInfo[kInfoAllinVisits] = damaged;
        EXPECT_FALSE(allin_enter_visit()) << int(damaged);
        EXPECT_EQ(ex_cInfo[kInfoAllinVisits], 1);
    }
}

class AllinRestart : public LobbySaveTest {};

TEST_F(AllinRestart, FreeRestartAlwaysGivesOneHundredThousandAtTheLowestClass) {
    for (std::int64_t balance : {std::int64_t{0}, std::int64_t{99}, std::int64_t{-40}, std::int64_t{999}}) {
        ex_lMyMoney = balance;
        // Grade, chip row and flag start away from their expected results, so each check proves
        // that the restart set them.
        ex_cInfo[kInfoGrade] = 3;
        ex_cInfo[kInfoChipRow] = 2;
        ex_bFreeCharge = 0;
        allin_free_restart();
        EXPECT_EQ(ex_lMyMoney, 100000);
        EXPECT_EQ(ex_cInfo[kInfoGrade], 0);
        EXPECT_EQ(ex_cInfo[kInfoChipRow], 1);
        EXPECT_EQ(ex_bFreeCharge, 1);
        EXPECT_EQ(savedInt64("lumaroMoney.dat", 0), 100000);
        const std::vector<std::uint8_t> info = bytesOf("lumaro.dat");
        // Stops here on a wrong size, before the bytes for grade and chip row are indexed.
        ASSERT_EQ(info.size(), 8u);
        EXPECT_EQ(info[3], 0);
        EXPECT_EQ(info[4], 1);
    }
}

// 199999 keeps grade 0 and 200000 gives 1. The grade can also fall, from 3 to 1 at 250000, but a
// balance below the lowest threshold leaves it alone, as with grade 5 at 100.
TEST(AllinPurchase, GradeFollowsTheHighestThresholdReached) {
    struct Case {
        int grade;
        std::int64_t balance;
        int after;
    } cases[] = {
        {0, 100050, 0},    {0, 199999, 0}, {0, 200000, 1}, {0, 1500000, 2}, {0, 60000000, 4},
        {1, 300000000, 5}, {5, 100, 5},    {2, 50, 2},     {3, 250000, 1}, // a purchase that leaves the balance below
                                                                           // the old grade's threshold
    };
    for (const Case& c : cases)
        EXPECT_EQ(allin_grade_after_purchase(c.grade, c.balance), c.after) << c.grade << " " << c.balance;
}

TEST(AllinIntro, LightBlinksTwoTicksInFourAndArrowsAlternateEveryThree) {
    std::string light, arrows;
    // Ticks count from 1, so the first arrow group is one short: the light is on when tick % 4 is
    // 0 or 1, and the arrows swap at multiples of 3.
    for (int tick = 1; tick <= 12; ++tick) {
        light += allin_light_visible(tick) ? '+' : '-';
        arrows += allin_first_arrow(tick) ? 'A' : 'B';
    }
    EXPECT_EQ(light, "+--++--++--+");
    EXPECT_EQ(arrows, "AABBBAAABBBA");
}

TEST(AllinBackKey, OrderOfPrecedenceInEachPhase) {
    using A = AllinBackAction;
    // The special offer row sets both offer and shopClose, which shows that the offer is closed
    // first.
    struct Case {
        const char* phase;
        AllinBackState state;
        A action;
    } cases[] = {
        // offer, classChange, share, shopClose, lobby, chipShop
        {"intro", {false, false, false, false, false, false}, A::Nothing},
        {"choice", {false, false, false, false, false, true}, A::OpenShop},
        {"special offer", {true, false, false, true, false, false}, A::CloseOffer},
        {"shop open", {false, false, false, true, false, false}, A::CloseShop},
        {"after a purchase", {false, false, false, false, true, false}, A::Lobby},
        {"class change", {false, true, false, false, false, false}, A::LeaveClassChange},
        {"share question", {false, false, true, false, false, false}, A::CloseShare},
        {"choice, shop disabled", {false, false, false, false, false, false}, A::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allin_back_action(c.state), c.action) << c.phase;
}

TEST_F(AllinRestart, TheRecordSinceTheRestartStartsAgainAndTheWholeRecordStays) {
    careerRead();
    career_stake(CareerTable::Roulette, 5000);
    career_game_over(CareerTable::Roulette);
    ex_lMyMoney = 0;
    allin_free_restart();
    // Forgets the career in memory, so the figures checked below can only come from the saved
    // file.
    reset_career();
    ASSERT_TRUE(careerRead()) << "the restart is saved";
    const CareerTableRecord& roulette = career_record().tables[static_cast<std::size_t>(CareerTable::Roulette)];
    EXPECT_EQ(roulette.total.games, 1);
    EXPECT_EQ(roulette.total.staked, 5000);
    EXPECT_EQ(roulette.sinceRestart.games, 0);
    EXPECT_EQ(roulette.sinceRestart.staked, 0);
}

} // namespace
