#include "../support/full_disk.h"
#include "app/app_delegate.h"
#include "app/scene_flow.h"
#include "app_test_support.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/ref.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "host/host_callbacks.h"
#include "state/game_clock.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using app_test::RecordingHost;
using app_test::StandInLayer;
using Bytes = std::vector<unsigned char>;

// An ASSERT cannot stand in a function that returns a value, so a text that does not parse fails
// the test but lets it run on.
std::time_t localTime(const char* text) {
    std::time_t t = 0;
    EXPECT_TRUE(eng::Clock::parseLocal(text, t)) << text;
    return t;
}

// Each test is one or more starts of the game on its own save folder, with the virtual clock at a chosen
// local time and stand-ins for the title and the bonus wheel.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_player_state();
        // Kept before the assertion below can leave SetUp: TearDown runs even then and puts this
        // root back.
        previousRoot_ = eng::FileSystem::get().getResourceRoot();
        const char* resources = std::getenv("LUMARO_RESOURCES");
        ASSERT_NE(resources, nullptr) << "LUMARO_RESOURCES names the generated resources";
        eng::FileSystem::get().setResourceRoot(resources);
        eng::FileSystem::get().setWritablePath(data_.path());
        host_ = std::make_shared<RecordingHost>();
        set_host_backend(host_);
        unregister_all_screens();
        register_screen(Screen::Title, [] { return StandInLayer::scene("TitleStandIn"); });
        register_screen(Screen::BonusDaily, [] { return StandInLayer::scene("BonusStandIn"); });
    }

    void TearDown() override {
        // The scenes and the delegate go first, while the host, the screens and the caches they
        // were built with are still in place.
        quit();
        set_host_backend(nullptr);
        host_set_frame_poster(nullptr);
        host_set_bitmap_receiver(nullptr);
        set_game_clock({});
        unregister_all_screens();
        eng::SpriteFrameCache::get().removeAll();
        eng::TextureCache::get().removeAll();
        eng::FontLibrary::get().closeAll();
        eng::FileSystem::get().setResourceRoot(previousRoot_);
        eng::Clock::get().useRealTime();
        reset_player_state();
    }

    void launch(const char* when) {
        // The clock is set before the delegate exists, because launching already reads the time,
        // for the random seed among other things.
        eng::Clock::get().useVirtualTime(localTime(when));
        delegate_ = std::make_unique<AppDelegate>();
        delegate_->applicationDidFinishLaunching();
    }
    // The process ends: its scenes and its state go.
    void quit() {
        // The director lets go of its scenes, then the delegate ends, then the pool frees what
        // both released. The player state is reset last; otherwise its values would survive into
        // the next launch and hide a file that was not read.
        eng::Director::get().reset();
        delegate_.reset();
        eng::drainReleasePool();
        reset_player_state();
    }
    void seconds(double s) {
        // Rounded to the nearest frame: 1.1 seconds give 66 frames and 1.0 / 60 gives exactly one,
        // even if the product comes out slightly below the whole number.
        const int frames = static_cast<int>(s * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the step, so timers in that frame see the new time.
            eng::Clock::get().advance(1.0 / 60);
            eng::Director::get().mainLoopStep(1.0f / 60);
        }
    }
    std::string scene() const {
        const ScreenInfo* screen = running_screen_info();
        return screen != nullptr ? screen->screenName() : "";
    }
    // Builds the expected time file: four month and day digits, the stamp in eight bytes with the
    // lowest first, and two zeros, 14 bytes in all. A stamp of 256 becomes 0, 1 and six zeros.
    static Bytes timeRecord(const char* monthDay, std::int64_t stamp) {
        Bytes record(monthDay, monthDay + 4);
        for (int i = 0; i < 8; ++i) {
            record.push_back(static_cast<unsigned char>(static_cast<std::uint64_t>(stamp) >> (8 * i)));
        }
        record.insert(record.end(), {0, 0});
        return record;
    }

    app_test::TempDir data_;
    std::shared_ptr<RecordingHost> host_;
    std::unique_ptr<AppDelegate> delegate_;

private:
    std::string previousRoot_;
};

TEST_F(LaunchTest, FirstStartCreatesTheFourFilesAndOpensTheDailyBonus) {
    launch("2026-12-23T09:00:00");
    EXPECT_EQ(data_.read("lumaro.dat"), (Bytes{0, 1, 0, 0, 1, 0, 0, 0}));
    // Lowest byte first: 0xa0 + 0x86 * 256 + 0x01 * 65536 = 160 + 34304 + 65536 = 100000, the
    // balance checked at the end.
    EXPECT_EQ(data_.read("lumaroMoney.dat"), (Bytes{0xa0, 0x86, 0x01, 0, 0, 0, 0, 0}));
    const Bytes uuid = data_.read("lumaroUuid.dat");
    // Stops the test on a wrong size, because the lines below index up to byte 37.
    ASSERT_EQ(uuid.size(), 38u);
    EXPECT_EQ(std::string(uuid.begin(), uuid.begin() + 36), std::string(ex_szUuid));
    EXPECT_EQ(uuid[36], 0);
    EXPECT_EQ(uuid[37], 0);
    EXPECT_FALSE(data_.exists("lumaroTime.dat")) << "the logo's timer writes the time file";
    EXPECT_EQ(scene(), "LogoLayer");

    seconds(1.1);
    EXPECT_EQ(scene(), "BonusStandIn");
    EXPECT_EQ(data_.read("lumaroTime.dat"), timeRecord("1223", 0));
    EXPECT_EQ(ex_lMyMoney, 100000);
}

TEST_F(LaunchTest, HostHearsOfTheBalanceTheConsentRequestAndTheLogoInThatOrder) {
    launch("2026-12-23T09:00:00");
    // No frame has been stepped yet, so these calls have to come from the launch itself and not
    // from the logo's timer.
    const std::vector<HostCall> calls = host_->callsBesidesPolls();
    const std::vector<HostCall> expected = {
        {"doMyMoney", "(J)V", {app_test::integer(100000)}},
        {"ump_consentRequest", "()V", {}},
        {"doTitle", "()V", {}},
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(LaunchTest, ExistingFilesAreReadAndNotRewritten) {
    // Bytes 1 and 3 hold 0 and 3 where a first start writes 1 and 0, so the checks below can tell
    // loaded values from the defaults.
    const Bytes info{0, 0, 2, 3, 2, 1, 1, 0};
    const Bytes money{0x00, 0xf2, 0x05, 0x2a, 0x01, 0, 0, 0}; // 5000000000, beyond 32 bits
    Bytes uuid(38, 0);
    const char* id = "0A1B2C3D-0001-1002-8003-A1B2C3D4E5F6";
    std::memcpy(uuid.data(), id, 36);
    data_.write("lumaro.dat", info);
    data_.write("lumaroMoney.dat", money);
    data_.write("lumaroUuid.dat", uuid);

    launch("2026-12-23T09:00:00");
    EXPECT_EQ(ex_lMyMoney, 5000000000LL);
    EXPECT_EQ(ex_cInfo[1], 0);
    EXPECT_EQ(ex_cInfo[3], 3);
    EXPECT_STREQ(ex_szUuid, id);
    // A balance read from its file is not reported at launch, unlike the opening balance of a
    // first start.
    EXPECT_EQ(host_->count("doMyMoney"), 0);
    EXPECT_EQ(data_.read("lumaro.dat"), info);
    EXPECT_EQ(data_.read("lumaroMoney.dat"), money);
    EXPECT_EQ(data_.read("lumaroUuid.dat"), uuid);
}

TEST_F(LaunchTest, OnlyTheMissingUserIdIsMadeAgain) {
    launch("2026-12-23T09:00:00");
    const Bytes info = data_.read("lumaro.dat");
    const Bytes money = data_.read("lumaroMoney.dat");
    // Copied now because quit() resets the player state.
    const std::string firstId = ex_szUuid;
    quit();
    std::filesystem::remove(data_.file("lumaroUuid.dat"));
    launch("2026-12-23T10:00:00");
    EXPECT_EQ(data_.read("lumaroUuid.dat").size(), 38u);
    EXPECT_NE(std::string(ex_szUuid), firstId);
    EXPECT_EQ(data_.read("lumaro.dat"), info);
    EXPECT_EQ(data_.read("lumaroMoney.dat"), money);
}

TEST_F(LaunchTest, LaunchMarksTheFirstTitleAndSeedsTheRandomGeneratorFromTheGameClock) {
    // Both start with values the launch must change, so the checks cannot pass by accident.
    ex_bFirst = 0;
    ex_nYoutube = 5;
    launch("2026-12-23T09:00:00");
    EXPECT_EQ(ex_bFirst, 1);
    EXPECT_EQ(ex_nYoutube, 0);
    // The first number drawn after the launch must equal the first one after seeding with the same
    // time. A draw added to the launch after its seeding would shift the sequence and break this
    // test.
    const int drawn = std::rand();
    std::srand(static_cast<unsigned>(localTime("2026-12-23T09:00:00")));
    EXPECT_EQ(drawn, std::rand());
}

TEST_F(LaunchTest, SetsTheDesignAndLoadsTheChipSheetForTheApplicationsLife) {
    // Deliberately different from the values expected below, which therefore have to be set by the
    // launch.
    eng::Director::get().setDesignSize({100, 100});
    eng::Director::get().setAnimationInterval(0.5);
    launch("2026-12-23T09:00:00");
    EXPECT_EQ(eng::Director::get().getDesignSize(), (eng::Size{480, 800}));
    EXPECT_DOUBLE_EQ(eng::Director::get().getAnimationInterval(), 1.0 / 60);
    EXPECT_TRUE(eng::SpriteFrameCache::get().isSheetLoaded("gfx/chip.plist"));
    // Ends the delegate alone, with the director still running, to show that the sheet's life
    // hangs on the delegate.
    delegate_.reset();
    EXPECT_FALSE(eng::SpriteFrameCache::get().isSheetLoaded("gfx/chip.plist"));
}

TEST_F(LaunchTest, LogoShowsForAtLeastTenTicks) {
    launch("2026-12-23T09:00:00");
    // 57 frames at ten ticks a second reach tick 9. The six frames that follow pass the tenth tick
    // at 1.0 second, and the logo gives way.
    seconds(0.95);
    EXPECT_EQ(scene(), "LogoLayer");
    EXPECT_EQ(running_screen_info()->screenTick(), 9);
    seconds(0.1);
    EXPECT_EQ(scene(), "BonusStandIn");
}

TEST_F(LaunchTest, LogoWaitsForTheEndOfTheConsentProcess) {
    host_->consentEnded = false;
    launch("2026-12-23T09:00:00");
    // Far beyond the ten ticks, so only the consent can be holding the logo. The time file is
    // still missing, as it is not written while the logo waits.
    seconds(5);
    EXPECT_EQ(scene(), "LogoLayer");
    EXPECT_FALSE(data_.exists("lumaroTime.dat"));
    host_->consentEnded = true;
    // Nine frames, enough for at least one more tick of 0.1 second to see the changed answer.
    seconds(0.15);
    EXPECT_EQ(scene(), "BonusStandIn");
}

TEST_F(LaunchTest, WithoutTheBonusWheelTheTitleFollows) {
    unregister_all_screens();
    register_screen(Screen::Title, [] { return StandInLayer::scene("TitleStandIn"); });
    launch("2026-12-23T09:00:00");
    seconds(1.1);
    EXPECT_EQ(scene(), "TitleStandIn");
}

TEST_F(LaunchTest, SameDayGoesToMoreGamesWhenItsCatalogueCanShow) {
    register_screen(Screen::MoreGames, [] { return StandInLayer::scene("MoreGamesStandIn"); });
    bool ready = false;
    // The check holds a reference, so changing ready later changes its answer. It and the
    // registered screens stay in place across quit(), which does not touch the registry.
    set_screen_ready_check(Screen::MoreGames, [&ready] { return ready; });
    launch("2026-12-23T09:00:00");
    // This first run stores the day in the time file; without it the later launches would count as
    // a new day and open the bonus.
    seconds(1.1);
    quit();

    launch("2026-12-23T10:00:00");
    seconds(1.1);
    EXPECT_EQ(scene(), "TitleStandIn"); // the catalogue has nothing yet
    quit();

    ready = true;
    launch("2026-12-23T11:00:00");
    seconds(1.1);
    EXPECT_EQ(scene(), "MoreGamesStandIn");
}

// Past January 2038 a build with a 32-bit time_t reads no time (-1, before 1970): the day is unknown, so the
// daily bonus is not given and the stored day and title bonus stamp stay.
TEST_F(LaunchTest, AClockThatFailedKeepsTheStoredDayAndGivesNoDailyBonus) {
    launch("2038-01-18T12:00:00");
    seconds(1.1);
    ASSERT_EQ(scene(), "BonusStandIn");
    quit();
    const Bytes record = timeRecord("0118", 2147483587);
    data_.write("lumaroTime.dat", record);

    launch("2038-01-19T12:00:00");
    set_game_clock({[] { return static_cast<std::time_t>(-1); }, {}});
    seconds(1.1);
    EXPECT_EQ(scene(), "TitleStandIn");
    EXPECT_EQ(data_.read("lumaroTime.dat"), record);
}

// Two starts and their expected outcome. secondScene also tells the test whether the stamp should
// survive: the title means the same day, the bonus a new one.
struct DayCase {
    const char* name;
    const char* first;
    const char* second;
    const char* secondScene;
    const char* storedMonthDay; // in the time file after the second start
};

class LaunchDayRule : public LaunchTest, public ::testing::WithParamInterface<DayCase> {};

// The title bonus's time stamp taken between the two starts stays on the same day and is cleared with
// the daily bonus of a new day.
TEST_P(LaunchDayRule, ComparesMonthAndDayOnly) {
    const DayCase& c = GetParam();
    launch(c.first);
    seconds(1.1);
    ASSERT_EQ(scene(), "BonusStandIn");
    quit();
    Bytes stamped = data_.read("lumaroTime.dat");
    // Guards the copy of the first four bytes below.
    ASSERT_EQ(stamped.size(), 14u);
    const Bytes firstDay(stamped.begin(), stamped.begin() + 4);
    // Same day as stored, but with a stamp other than zero; a first start leaves zero, which would
    // not show whether the second start kept or cleared it.
    data_.write("lumaroTime.dat", timeRecord(reinterpret_cast<const char*>(firstDay.data()), 1798000000));

    launch(c.second);
    seconds(1.1);
    EXPECT_EQ(scene(), c.secondScene);
    const bool sameDay = std::string(c.secondScene) == "TitleStandIn";
    EXPECT_EQ(data_.read("lumaroTime.dat"), timeRecord(c.storedMonthDay, sameDay ? 1798000000 : 0));
}

// No year is stored, so 15 March 2026 and 15 March 2027 count as one day. 0305 against 0503 would
// fool a comparison that merely added month and day, since both sums are 8.
INSTANTIATE_TEST_SUITE_P(
    Days, LaunchDayRule,
    ::testing::Values(
        DayCase{"LaterTheSameDay", "2026-12-23T00:00:05", "2026-12-23T23:58:30", "TitleStandIn", "1223"},
        DayCase{"JustAfterMidnight", "2026-12-23T23:50:00", "2026-12-24T00:05:00", "BonusStandIn", "1224"},
        DayCase{"SameDateAYearLater", "2026-03-15T10:00:00", "2027-03-15T08:00:00", "TitleStandIn", "0315"},
        DayCase{"NewYear", "2026-12-31T12:00:00", "2027-01-01T12:00:00", "BonusStandIn", "0101"},
        DayCase{"MonthAndDaySwapped", "2026-03-05T12:00:00", "2026-05-03T12:00:00", "BonusStandIn", "0503"}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Host threads call back while the frames run: every credit is applied exactly once on the frame thread, and
// the balance, its file and the last balance reported to the host agree.
TEST_F(LaunchTest, HostCallbacksFromEightThreadsWhileFramesRunArriveOnce) {
    launch("2026-12-23T09:00:00");
    constexpr int kThreads = 8, kRounds = 50;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &running] {
            for (int i = 0; i < kRounds; ++i) {
                // Each round credits 10 and 3. The other two calls must leave the balance alone
                // and are there to mix other callbacks in with the credits.
                setCharge(10);
                setRewardAd(3);
                setGooPlayMessage(103, i & 1);
                setCountryLang(t % 2 ? "ko" : "ja", t % 2 ? "ko_KR" : "ja_JP");
            }
            --running;
        });
    }
    // One frame per turn, so credits are applied while the threads are still sending more.
    while (running.load() > 0)
        seconds(1.0 / 60);
    for (std::thread& thread : threads)
        thread.join();
    // Six more frames take in whatever arrived after the last frame of the loop.
    seconds(0.1);

    // 8 threads * 50 rounds * 13 = 5200, so 105200 in the end. A lost or doubled credit would show
    // as a difference of 3 or 10.
    const std::int64_t expected = 100000 + kThreads * kRounds * (10 + 3);
    EXPECT_EQ(ex_lMyMoney, expected);
    const Bytes file = data_.read("lumaroMoney.dat");
    ASSERT_EQ(file.size(), 8u);
    std::int64_t saved = 0;
    std::memcpy(&saved, file.data(), sizeof saved);
    EXPECT_EQ(saved, expected);
    // Earlier reports may carry partial sums, so each one overwrites the last and the final one is
    // compared.
    std::optional<HostValue> lastReport;
    for (const HostCall& call : host_->callsBesidesPolls())
        if (call.name == "doMyMoney")
            lastReport = call.args.at(0);
    ASSERT_TRUE(lastReport.has_value());
    EXPECT_EQ(*lastReport, app_test::integer(expected));
}

} // namespace

namespace {

// What the money file says, or -1 when it is not a balance record.
std::int64_t savedMoney(const app_test::TempDir& data) {
    const Bytes file = data.read("lumaroMoney.dat");
    if (file.size() != 8)
        return -1;
    std::int64_t saved = 0;
    std::memcpy(&saved, file.data(), sizeof saved);
    return saved;
}

// Runs a host callback on a host thread of its own, as the phone's purchase sheet does.
void fromHostThread(const std::function<void()>& callback) {
    std::thread host(callback);
    host.join();
}

// The phone puts the game in the background for the purchase sheet and the rewarded video, and may end the
// process before it returns: what they credit is applied, saved and reported at once, and once only.
TEST_F(LaunchTest, CreditsInTheBackgroundAreSavedAtOnceAndAppliedOnce) {
    launch("2026-12-23T09:00:00");
    seconds(1.1);
    delegate_->applicationDidEnterBackground();
    const int reportsBefore = host_->count("doMyMoney");
    fromHostThread([] { setCharge(50000); });
    fromHostThread([] { setRewardAd(700); });
    EXPECT_EQ(savedMoney(data_), 150700);
    EXPECT_EQ(host_->count("doMyMoney"), reportsBefore + 2);
    EXPECT_EQ(host_->callsBesidesPolls().back(), (HostCall{"doMyMoney", "(J)V", {app_test::integer(150700)}}));

    seconds(1); // no frame runs in the background
    delegate_->applicationWillEnterForeground();
    seconds(0.5);
    EXPECT_EQ(ex_lMyMoney, 150700);
    EXPECT_EQ(ex_cCharge, 1) << "the screen in front still hears of the purchase";
    EXPECT_EQ(ex_nRewardAdMoney, 700);
    EXPECT_EQ(savedMoney(data_), 150700);
    EXPECT_EQ(host_->count("doMyMoney"), reportsBefore + 2) << "nothing is credited again on the way back";
}

// A credit that came while the last frames ran, before it could be applied, is applied on the way to the
// background rather than after it.
TEST_F(LaunchTest, ACreditWaitingForAFrameIsAppliedOnTheWayToTheBackground) {
    launch("2026-12-23T09:00:00");
    seconds(1.1);
    fromHostThread([] { setCharge(2500); });
    EXPECT_EQ(savedMoney(data_), 100000);
    delegate_->applicationDidEnterBackground();
    EXPECT_EQ(savedMoney(data_), 102500);
    delegate_->applicationWillEnterForeground();
    seconds(0.5);
    EXPECT_EQ(ex_lMyMoney, 102500);
}

// A credit that came during the last frame is not lost when the game ends before the next one.
TEST_F(LaunchTest, ACreditWaitingForAFrameIsAppliedWhenTheGameEnds) {
    launch("2026-12-23T09:00:00");
    seconds(1.1);
    fromHostThread([] { setRewardAd(900); });
    EXPECT_EQ(savedMoney(data_), 100000);
    quit();
    EXPECT_EQ(savedMoney(data_), 100900);
}

// Host threads credit while the game goes back and forth between the background and the frames: every credit
// arrives exactly once.
TEST_F(LaunchTest, HostCallbacksFromEightThreadsAcrossBackgroundTripsArriveOnce) {
    launch("2026-12-23T09:00:00");
    seconds(1.1);
    constexpr int kThreads = 8, kRounds = 40;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&running] {
            for (int i = 0; i < kRounds; ++i) {
                setCharge(10);
                setReward(3);
            }
            --running;
        });
    }
    for (int trip = 0; running.load() > 0; ++trip) {
        if (trip % 2 == 0) {
            delegate_->applicationDidEnterBackground();
            std::this_thread::yield();
            delegate_->applicationWillEnterForeground();
        }
        seconds(1.0 / 60);
    }
    for (std::thread& thread : threads)
        thread.join();
    seconds(0.1);
    const std::int64_t expected = 100000 + kThreads * kRounds * (10 + 3);
    EXPECT_EQ(ex_lMyMoney, expected);
    EXPECT_EQ(savedMoney(data_), expected);
}

// The disk was full at the last money save: the game tries again when it goes to the background, and again
// as it ends, and tells of a save that still fails as it does of any.
TEST_F(LaunchTest, AFailedMoneySaveIsTriedAgainInTheBackgroundAndAtTheEnd) {
    std::vector<std::string> failures;
    launch("2026-12-23T09:00:00");
    set_save_failure_report([&failures](const std::string& path, const std::string&) { failures.push_back(path); });
    seconds(1.1);
    {
        FileSizeLimit full(3);
        change_money(1000);
        EXPECT_FALSE(moneyInfoWrite());
        delegate_->applicationDidEnterBackground();
        EXPECT_EQ(savedMoney(data_), 100000);
    }
    EXPECT_EQ(failures.size(), 2u) << "the save and the retry in the background both failed";
    delegate_->applicationWillEnterForeground();
    delegate_->applicationDidEnterBackground();
    EXPECT_EQ(savedMoney(data_), 101000);
    delegate_->applicationWillEnterForeground();

    {
        FileSizeLimit full(3);
        change_money(1000);
        EXPECT_FALSE(moneyInfoWrite());
    }
    quit();
    EXPECT_EQ(savedMoney(data_), 102000);
    set_save_failure_report(nullptr);
}

// A save that did not fail is not written again on the way out.
TEST_F(LaunchTest, AGoodSaveIsNotWrittenAgain) {
    launch("2026-12-23T09:00:00");
    seconds(1.1);
    const int reports = host_->count("doMyMoney");
    change_money(1000); // not saved: the game saves where it saves
    delegate_->applicationDidEnterBackground();
    delegate_->applicationWillEnterForeground();
    EXPECT_EQ(savedMoney(data_), 100000);
    EXPECT_EQ(host_->count("doMyMoney"), reports);
}

// A catalogue picture is written to "<picture>.tmp.<pid>.<n>" and renamed; one left by a killed process is
// removed at the next launch, and nothing else is.
TEST_F(LaunchTest, TemporaryPicturesOfAnEarlierProcessAreRemovedAtLaunch) {
    const Bytes picture(4096, 0x42);
    for (const char* name : {"promo_1.webp.tmp.4242.0", "promo_2.png.tmp.1.17", "promo_1.webp", "notes.tmp.txt",
                             "promo_3.png.tmp.12.a", "promo_4.png.tmp..3", "promo_5.png.tmp.7.8.9"})
        data_.write(name, picture);
    std::filesystem::create_directory(data_.file("kept.png.tmp.5.6"));
    launch("2026-12-23T09:00:00");
    EXPECT_FALSE(data_.exists("promo_1.webp.tmp.4242.0"));
    EXPECT_FALSE(data_.exists("promo_2.png.tmp.1.17"));
    for (const char* kept :
         {"promo_1.webp", "notes.tmp.txt", "promo_3.png.tmp.12.a", "promo_4.png.tmp..3", "promo_5.png.tmp.7.8.9"})
        EXPECT_EQ(data_.read(kept), picture) << kept;
    EXPECT_TRUE(std::filesystem::is_directory(data_.file("kept.png.tmp.5.6")));
}

} // namespace
