/*
 * Exercises the functions a host calls to hand the game credits, settings, messages and pictures.
 * With no frame poster set, a callback takes effect at once; with one set, its effect waits in a
 * queue until the frame thread drains it, and tests look at the shared ex_ variables on both sides
 * of that drain. Credits also go into the balance file and are reported back through doMyMoney.
 * The last tests cover delivery by name and the table of callback names and descriptors.
 */
#include "../state/save_dir_fixture.h"
#include "host/host_callbacks.h"
#include "host/host_credits.h"
#include "host/languages.h"
#include "host/messages.h"
#include "state/coach_setting.h"

#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <thread>

namespace {

// Stands in for the engine's frame-thread queue: posted effects wait until the "frame" drains them.
class FrameQueue {
public:
    // May be called from a host thread while the frame thread drains, hence the lock.
    void post(std::function<void()> effect) {
        std::lock_guard<std::mutex> lock(lock_);
        pending_.push_back(std::move(effect));
    }
    // Runs what was posted so far; returns how many effects ran.
    std::size_t drain() {
        // The queue is swapped out under the lock and run after it is released. An effect can
        // therefore post another without deadlocking, and the new one waits for the next drain.
        std::deque<std::function<void()>> now;
        {
            std::lock_guard<std::mutex> lock(lock_);
            now.swap(pending_);
        }
        for (auto& effect : now) {
            effect();
        }
        return now.size();
    }

private:
    std::mutex lock_;
    std::deque<std::function<void()>> pending_;
};

class HostCallbacks : public SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        moneyInfoRead(); // builds the balance file's path
        clearMessages();
    }
    void TearDown() override {
        // The poster and the receivers are process-wide and hold references to this fixture or to
        // a test's locals, so they are taken out before those are gone.
        host_set_frame_poster(nullptr);
        host_set_bitmap_receiver(nullptr);
        host_set_more_games_receivers(nullptr, nullptr);
        clearMessages();
        SaveDirTest::TearDown();
    }
    std::int64_t savedBalance() const {
        std::vector<std::uint8_t> bytes = bytesOf("lumaroMoney.dat");
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The min below then keeps the copy inside a file that is too short.
        EXPECT_EQ(bytes.size(), 8u);
        std::int64_t value = 0;
        std::memcpy(&value, bytes.data(), std::min<std::size_t>(8, bytes.size()));
        return value;
    }
    // Until this is called, effects run inside the callback itself.
    void useFrameQueue() {
        host_set_frame_poster([this](std::function<void()> effect) { frame.post(std::move(effect)); });
    }
    FrameQueue frame;
};

TEST_F(HostCallbacks, PurchaseCreditsSavesAndReports) {
    for (int chips : {50000, -300}) { // a revoked purchase (negative) takes its chips back
        SCOPED_TRACE(chips);
        // Lowered before each pass, so that the revoked purchase too has to raise it. The balance
        // goes from 100,000 to 150,000 and then to 149,700.
        ex_cCharge = 0;
        std::int64_t before = ex_lMyMoney;
        setCharge(chips);
        EXPECT_EQ(ex_cCharge, 1);
        EXPECT_EQ(ex_lMyMoney, before + chips);
        EXPECT_EQ(savedBalance(), before + chips);
        EXPECT_EQ(host->callsNamed("doMyMoney").back().args, std::vector<HostValue>{HostValue(before + chips)});
    }
}

TEST_F(HostCallbacks, RewardsAreStoredAlwaysAndCreditedOnlyWhenPositive) {
    struct Case {
        void (*callback)(int);
        std::int32_t* stored;
        int chips;
    };
    // Each row names the callback and the variable it fills; the two kinds of reward must not
    // write to each other's.
    const Case cases[] = {{setReward, &ex_nRewardMoney, 300},   {setReward, &ex_nRewardMoney, 0},
                          {setReward, &ex_nRewardMoney, -20},   {setRewardAd, &ex_nRewardAdMoney, 700},
                          {setRewardAd, &ex_nRewardAdMoney, 0}, {setRewardAd, &ex_nRewardAdMoney, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chips);
        *c.stored = 12345;
        std::int64_t before = ex_lMyMoney;
        std::size_t reports = host->callsNamed("doMyMoney").size();
        c.callback(c.chips);
        // The amount replaces the old one instead of adding to it: the 12345 put there beforehand
        // must vanish even for 0 or a negative amount.
        EXPECT_EQ(*c.stored, c.chips);
        EXPECT_EQ(ex_lMyMoney, before + (c.chips > 0 ? c.chips : 0));
        // An amount that leaves the balance alone sends no report either.
        EXPECT_EQ(host->callsNamed("doMyMoney").size(), reports + (c.chips > 0 ? 1 : 0));
    }
    EXPECT_EQ(ex_cCharge, 0) << "a reward is not a purchase";
}

TEST_F(HostCallbacks, CreditAtTheTopOfTheRangeStopsThere) {
    // Only 10 below the limit, so a plain addition of 1000 would overflow a signed integer, which
    // is undefined behaviour.
    ex_lMyMoney = std::numeric_limits<std::int64_t>::max() - 10;
    setCharge(1000);
    EXPECT_EQ(ex_lMyMoney, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(savedBalance(), std::numeric_limits<std::int64_t>::max());
}

// A revoked purchase takes its chips back, but never below zero; a cloud balance below zero is no balance.
TEST_F(HostCallbacks, NoCallbackLeavesTheBalanceBelowZero) {
    ex_lMyMoney = 3000;
    // 3000 - 5000 would be -2000; the balance, the file and the report all have to show 0 instead.
    setCharge(-5000);
    EXPECT_EQ(ex_lMyMoney, 0);
    EXPECT_EQ(savedBalance(), 0);
    EXPECT_EQ(host->callsNamed("doMyMoney").back().args, std::vector<HostValue>{HostValue(0LL)});
    // The most negative int has no positive counterpart in its own type, so code that negates the
    // amount before comparing would go wrong here.
    setCharge(std::numeric_limits<int>::min());
    EXPECT_EQ(ex_lMyMoney, 0);
    ex_lCloudMoney = 0;
    for (long long cloud : {-1LL, std::numeric_limits<long long>::min()}) {
        setMyMoney(cloud);
        EXPECT_EQ(ex_lCloudMoney, 0) << cloud;
    }
}

TEST_F(HostCallbacks, PlainValuesTakeTheLowBitsWhereNamed) {
    // Larger than 32 bits can hold, so a narrowing anywhere on the way would show.
    setMyMoney(7000000000LL);
    EXPECT_EQ(ex_lCloudMoney, 7000000000LL);
    EXPECT_EQ(ex_lMyMoney, 100000) << "a cloud balance is only offered";
    // Only the low eight bits are kept, as a signed value: 0x100 leaves 0, and 0x1FF leaves 0xFF,
    // which is -1.
    setPushFlag(0x100);
    EXPECT_EQ(ex_cPushflag, 0);
    setPushFlag(0x1FF);
    EXPECT_EQ(ex_cPushflag, -1);
}

TEST_F(HostCallbacks, EffectsWaitForTheFrameThreadInOrder) {
    useFrameQueue();
    setCharge(1000);
    setReward(50);
    setMyMoney(42);
    setPushFlag(0);
    setChargePrices("$1|$2|$3|$4|$5|$6");
    setCountryLang("ko", "ko_KR");
    // Nothing may have changed yet, neither the variables nor the calls made to the host.
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(ex_cCharge, 0);
    EXPECT_EQ(ex_lCloudMoney, 0);
    EXPECT_EQ(ex_cPushflag, 1);
    EXPECT_EQ(ex_szChargeMoney[0][0], 0);
    EXPECT_EQ(ex_cLanguage, kLanguageEnglish);
    EXPECT_TRUE(host->calls().empty());

    frame.drain();
    // 100,000 + 1000 + 50. The two reports below carry the balance after each step, which shows
    // that the credits were applied one by one and in the order they were posted.
    EXPECT_EQ(ex_lMyMoney, 101050);
    EXPECT_EQ(savedBalance(), 101050);
    EXPECT_EQ(ex_cCharge, 1);
    EXPECT_EQ(ex_nRewardMoney, 50);
    EXPECT_EQ(ex_lCloudMoney, 42);
    EXPECT_EQ(ex_cPushflag, 0);
    EXPECT_STREQ(ex_szChargeMoney[5], "$6");
    EXPECT_EQ(ex_cLanguage, 0);
    std::vector<HostCall> reports = host->callsNamed("doMyMoney");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].args, std::vector<HostValue>{HostValue(101000LL)});
    EXPECT_EQ(reports[1].args, std::vector<HostValue>{HostValue(101050LL)});
}

TEST_F(HostCallbacks, SetCoachSwitchesTheCoachOnTheFrameThread) {
    useFrameQueue();
    std::vector<bool> heard;
    const CoachListenerId id = add_coach_listener([&heard](bool on) { heard.push_back(on); });
    // Any value other than 0 means on. Going from 7 to -1 keeps the coach on, so listeners hear
    // nothing for it.
    for (const int on : {7, -1, 0, 1}) {
        setCoach(on);
        // The last value heard is the state before this call; with nothing heard yet the coach is
        // off.
        EXPECT_EQ(coach_on(), heard.empty() ? false : heard.back()) << "waits for the frame thread";
        frame.drain();
        EXPECT_EQ(coach_on(), on != 0) << on;
    }
    // The listener goes first, so that switching the coach off for later tests does not add a
    // fourth entry to heard.
    remove_coach_listener(id);
    set_coach_on(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true})) << "-1 after 7 changes nothing";
}

// The frames stop in the background: a credit waiting for one is applied on the way there, and the credits
// that come there are applied, saved and reported at once; back in the foreground they wait again.
TEST_F(HostCallbacks, InTheBackgroundCreditsDoNotWaitForAFrame) {
    useFrameQueue();
    setCharge(1000);
    EXPECT_FALSE(std::filesystem::exists(file("lumaroMoney.dat"))) << "nothing saved before a frame";
    // The waiting 1000 is credited and saved here, though its posted effect still sits in the
    // frame queue.
    host_credits_enter_background();
    EXPECT_EQ(savedBalance(), 101000);
    setRewardAd(500);
    // A zero reward is stored but credits nothing, so the file stays at 100,000 + 1000 + 500.
    setReward(0);
    EXPECT_EQ(savedBalance(), 101500);
    EXPECT_EQ(ex_nRewardAdMoney, 500);
    host_credits_enter_foreground();
    setReward(20);
    EXPECT_EQ(ex_lMyMoney, 101500);
    // This also runs the effect left over from setCharge(1000). It must find its credit already
    // applied, or the balance would come out 1000 too high.
    frame.drain();
    EXPECT_EQ(ex_lMyMoney, 101520);
    EXPECT_EQ(ex_nRewardMoney, 20);
    std::vector<HostCall> reports = host->callsNamed("doMyMoney");
    ASSERT_EQ(reports.size(), 3u) << "each credit is applied once";
    EXPECT_EQ(reports[1].args, std::vector<HostValue>{HostValue(101500LL)});
}

TEST_F(HostCallbacks, CallbacksFromAHostThreadApplyOnTheFrameThread) {
    useFrameQueue();
    std::thread hostThread([] {
        for (int n = 0; n < 100; ++n) {
            setCharge(10);
        }
    });
    std::size_t applied = 0;
    // Counts on one posted effect per call; if one were lost, the loop would not end. The host
    // thread only posts, and the balance changes in drain(), on this thread.
    while (applied < 100) {
        applied += frame.drain();
        std::this_thread::yield();
    }
    hostThread.join();
    EXPECT_EQ(ex_lMyMoney, 100000 + 100 * 10);
    EXPECT_EQ(savedBalance(), 101000);
}

TEST_F(HostCallbacks, LanguageChangeEmptiesTheQueueAtOnceKeepingLaterMessages) {
    useFrameQueue();
    // Messages enter their queue at once, without waiting for a frame, unlike most other effects
    // here.
    setGooPlayMessage(103, 0);
    // Empties the message queue within the call, while the language itself changes at the drain.
    // Emptying it at the drain would also throw away the message sent next.
    setCountryLang("ja", "ja_JP");
    setGooPlayMessage(103, 1);
    EXPECT_EQ(getMessageCount(), 1);
    frame.drain();
    EXPECT_EQ(ex_cLanguage, 2);
    getMessage();
    EXPECT_EQ(ex_cMsg[0], 103);
    EXPECT_EQ(ex_cMsg[1], 1);
}

TEST_F(HostCallbacks, EmptyPriceTextKeepsTheCaptions) {
    setChargePrices("a|b|c|d|e|f");
    setChargePrices("");
    EXPECT_STREQ(ex_szChargeMoney[0], "a");
    EXPECT_STREQ(ex_szChargeMoney[5], "f");
}

TEST_F(HostCallbacks, CapturedPictureReachesTheReceiverOnTheFrameThread) {
    useFrameQueue();
    std::vector<std::vector<std::uint8_t>> received;
    host_set_bitmap_receiver([&received](std::vector<std::uint8_t> bytes) { received.push_back(std::move(bytes)); });
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end: 8 bytes of PNG signature and 2 zeros.
    const std::string png("\x89PNG\r\n\x1a\n\0\0", 10);
    bitmapData(png, 0);       // nothing to hand over
    bitmapData(png, -4);      //
    bitmapData(png, 4);       // only the bytes named
    // Far past the 10 bytes there are, so the length is cut down to the array instead of being
    // read beyond it.
    bitmapData(png, 1 << 20); // a length past the array takes only what exists
    EXPECT_TRUE(received.empty());
    frame.drain();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
    EXPECT_EQ(received[1], std::vector<std::uint8_t>(png.begin(), png.end()));
}

TEST_F(HostCallbacks, DeliveryByNameChecksTheArguments) {
    struct Case {
        std::string name;
        std::vector<HostValue> args;
        bool delivered;
    };
    // The rows run in order on the same state. The message row has to precede the language row,
    // since the change of language is what empties the queue.
    const Case cases[] = {
        {"setCharge", {HostValue(500LL)}, true},
        {"setCharge", {}, false},
        {"setCharge", {HostValue(std::string("500"))}, false},
        {"setCharge", {HostValue(5000000000LL)}, false}, // not a 32-bit value
        {"setMyMoney", {HostValue(5000000000LL)}, true},
        {"setGooPlayMessage", {HostValue(103LL), HostValue(1LL)}, true},
        {"setCountryLang", {HostValue(std::string("ko")), HostValue(std::string("ko_KR"))}, true},
        {"setCountryLang", {HostValue(std::string("ko"))}, false},
        {"setChargePrices", {HostValue(std::string("$1|$2|$3|$4|$5|$6"))}, true},
        {"bitmapData", {HostValue(std::string("xy")), HostValue(2LL)}, true},
        {"doCharge", {HostValue(1LL)}, false}, // a call, not a callback
        {"setNothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(deliver_host_callback(c.name, c.args, &error), c.delivered);
        // An error text is written exactly when the delivery is refused.
        EXPECT_EQ(error.empty(), c.delivered) << error;
    }
    // Only the first setCharge row gets through: 100,000 + 500.
    EXPECT_EQ(ex_lMyMoney, 100500);
    EXPECT_EQ(ex_lCloudMoney, 5000000000LL);
    EXPECT_EQ(ex_cLanguage, 0);
    EXPECT_STREQ(ex_szChargeMoney[2], "$3");
    EXPECT_EQ(getMessageCount(), 0) << "the language change emptied the queue after the sign-in message";
}

TEST_F(HostCallbacks, MoreGamesCallbacksReachTheirReceiversOnTheFrameThreadWithTextArguments) {
    useFrameQueue();
    std::vector<MoreGamesSettings> settings;
    std::vector<std::string> installed;
    host_set_more_games_receivers([&settings](const MoreGamesSettings& s) { settings.push_back(s); },
                                  [&installed](const std::string& id) { installed.push_back(id); });
    auto text = [](const char* t) { return HostValue(std::string(t)); };
    std::string error;
    EXPECT_TRUE(deliver_host_callback("NativeMoreSet",
                                      {text("AOS_PACKAGE"), text("webp"), text("KR"), text("com.velstra.lumaro"),
                                       text("x"), HostValue(1LL), HostValue(0LL)},
                                      &error))
        << error;
    EXPECT_TRUE(deliver_host_callback("NativeInstallPackage", {text("com.velstra.poker")}, &error)) << error;
    // Refused at delivery, for a number where text is expected, and below for two arguments
    // instead of seven; neither posts an effect, so the drain yields one entry of each kind.
    EXPECT_FALSE(deliver_host_callback("NativeInstallPackage", {HostValue(3LL)}, &error));
    EXPECT_FALSE(deliver_host_callback("NativeMoreSet", {text("AOS_PACKAGE"), text("webp")}, &error));
    EXPECT_TRUE(settings.empty() && installed.empty()) << "applied only between two frames";
    frame.drain();
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].storeKey, "AOS_PACKAGE");
    EXPECT_EQ(settings[0].pictureType, "webp");
    EXPECT_EQ(settings[0].country, "KR");
    EXPECT_EQ(settings[0].ownId, "com.velstra.lumaro");
    EXPECT_EQ(settings[0].extra, "x");
    EXPECT_EQ(settings[0].orientation, 1);
    EXPECT_EQ(settings[0].noFirstOffer, 0);
    EXPECT_EQ(installed, std::vector<std::string>{"com.velstra.poker"});
}

TEST(HostCallbackTable, StringParametersTravelAsText) {
    // A string parameter gets the same letter as a byte array, so both are delivered as text; each
    // int adds an I.
    EXPECT_EQ(parameterKinds("(Ljava/lang/String;Ljava/lang/String;II)V"), "BBII");
    EXPECT_EQ(parameterKinds("([BI)V"), "BI");
    EXPECT_EQ(parameterKinds("(Ljava/lang/String"), "B") << "an unterminated class name ends the list";
}

TEST(HostCallbackTable, NamesEveryCallbackWithItsDescriptor) {
    std::map<std::string, std::string> table;
    // Copied into a map so that the order of the table does not matter, while a missing,
    // additional or altered entry fails the comparison.
    for (const HostMethod& method : host_callbacks()) {
        table[std::string(method.name)] = std::string(method.signature);
    }
    const std::map<std::string, std::string> expected = {
        {"setCountryLang", "([B[B)V"},
        {"setMyMoney", "(J)V"},
        {"setChargePrices", "([B)V"},
        {"setGooPlayMessage", "(II)V"},
        {"setCharge", "(I)V"},
        {"setReward", "(I)V"},
        {"setRewardAd", "(I)V"},
        {"setPushFlag", "(I)V"},
        {"setCoach", "(I)V"},
        {"bitmapData", "([BI)V"},
        {"NativeMoreSet",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V"},
        {"NativeInstallPackage", "(Ljava/lang/String;)V"}};
    EXPECT_EQ(table, expected);
}

} // namespace
