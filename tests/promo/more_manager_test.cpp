/*
 * Takes the singleton MoreManager through whole launches against the fixture's server and checks
 * what it offers afterwards. A test puts a catalogue on the server with serve(), begins a launch
 * with start() and lets the requests finish with settle(), then reads the app list, the request
 * counts and the answers of isMoreViewOk() and getIconlist(). The fixture's clock `now` is shared
 * state that the drawn icon order follows, so tests move it by hand. Twelve listed apps are the
 * fewest that make a catalogue ready, which is why the catalogues here hold twelve or a few more.
 */
#include "catalogue_server_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using MoreManagerTest = CatalogueServerTest;

std::string appId(int i) {
    return CatalogueServerTest::appId(i);
}

std::vector<std::string> firstIds(int n) {
    std::vector<std::string> ids;
    for (int i = 0; i < n; ++i) {
        ids.push_back(CatalogueServerTest::appId(i));
    }
    return ids;
}

TEST_F(MoreManagerTest, GoodCatalogueBecomesReadyWithEveryPictureOnDiskAndOffersTheScreen) {
    serve(category(14));
    start();
    settle();
    EXPECT_TRUE(more().ready());
    EXPECT_EQ(more().appIds(), firstIds(14));
    EXPECT_EQ(more().picturesDownloaded(), 6);
    EXPECT_EQ(more().iconsDownloaded(), 14);
    EXPECT_EQ(more().rate(), 100);
    EXPECT_EQ(server.requestCount("/img/bg_row.webp"), 1);
    EXPECT_EQ(server.requestCount("/img/bg_col.webp"), 0) << "the row layout takes the row background";
    // The first ask after a start is drawn by the rate and later ones answer whether the catalogue
    // is ready, so both paths are asked; the rate of 100 lets the first one through too.
    EXPECT_TRUE(more().isMoreViewOk());
    EXPECT_TRUE(more().isMoreViewOk());

    _IconInfo icons[12];
    _MoreEtcImgInfo pictures;
    ASSERT_TRUE(more().getIconlist(icons, pictures));
    std::set<std::string> shown;
    for (const _IconInfo& icon : icons) {
        shown.insert(icon.id);
        EXPECT_TRUE(std::filesystem::is_regular_file(icon.path)) << icon.path;
        EXPECT_EQ(std::filesystem::path(icon.path).parent_path(), dir);
        EXPECT_EQ(icon.installed, 0);
    }
    EXPECT_EQ(shown.size(), 12u) << "twelve different apps";
    for (const std::string& id : shown) {
        EXPECT_NE(std::find(more().appIds().begin(), more().appIds().end(), id), more().appIds().end()) << id;
    }
    EXPECT_EQ(pictures.path[0], (dir / "bg_row.webp").string());
    EXPECT_EQ(pictures.path[5], (dir / "x.webp").string());
}

TEST_F(MoreManagerTest, ColumnLayoutTakesTheColumnBackgroundAndPicturesOnDiskAreNotFetchedAgain) {
    serve(category(12));
    start("KR", 1);
    settle();
    ASSERT_TRUE(more().ready());
    EXPECT_EQ(server.requestCount("/img/bg_col.webp"), 1);
    EXPECT_EQ(server.requestCount("/img/bg_row.webp"), 0);

    start("KR", 1); // the next launch finds the files
    settle();
    EXPECT_TRUE(more().ready());
    // The catalogue is fetched on each launch, hence 2, while the picture counts stay at 1 because
    // the first launch left the files in the directory.
    EXPECT_EQ(server.requestCount("/moregame/casino.json"), 2);
    EXPECT_EQ(server.requestCount("/img/bg_col.webp"), 1);
    EXPECT_EQ(server.requestCount("/icon/app01.webp"), 1);
}

TEST_F(MoreManagerTest, ShuffleTakesTwelveOfTheAppsInADrawnOrderThatFollowsTheClock) {
    serve(category(16));
    start();
    settle();
    ASSERT_TRUE(more().ready());
    std::set<std::vector<std::string>> orders;
    for (int k = 0; k < 5; ++k) {
        // The clock moves only here, so both lists below are drawn in the same second and must
        // agree, while each round gets a second of its own.
        now += 1;
        _IconInfo a[12], b[12];
        _MoreEtcImgInfo pictures;
        ASSERT_TRUE(more().getIconlist(a, pictures));
        ASSERT_TRUE(more().getIconlist(b, pictures));
        std::vector<std::string> order;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(a[i].id, b[i].id) << "the same second draws the same order";
            order.push_back(a[i].id);
        }
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u) << "another second, another order";
}

// The cases of the catalogue's filters, each with the apps that stay and whether the screen becomes ready.
struct FilterCase {
    const char* name;
    std::function<void(Json::Value&)> edit;
    std::string country;
    std::vector<std::string> apps; // expected, in order
    bool ready;
};

// Lets GoogleTest name the case in its messages; without it the struct would be printed as raw
// bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueFilters : public CatalogueServerTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(CatalogueFilters, KeepTheAppsThePartsRulesAllow) {
    Json::Value c = category(13);
    GetParam().edit(c);
    serve(c);
    start(GetParam().country);
    settle();
    EXPECT_EQ(more().appIds(), GetParam().apps);
    EXPECT_EQ(more().ready(), GetParam().ready);
    EXPECT_EQ(more().isMoreViewOk(), GetParam().ready);
}

// Takes the list by value, so the caller's stays as it was and calls can be nested to drop several
// ids; an id not in the list changes nothing.
std::vector<std::string> without(std::vector<std::string> ids, const std::string& id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    return ids;
}

// Thirteen apps are one more than the screen needs: dropping one leaves 12 and the catalogue is
// still ready, dropping two leaves 11 and it is not. The lists separate their entries with a bar,
// and the cases that start with "kr" against lists written "KR" pin that letter case does not
// matter for countries.
INSTANTIATE_TEST_SUITE_P(
    MoreManager, CatalogueFilters,
    ::testing::Values(FilterCase{"OwnIdDeniedInAnotherCase",
                                 [](Json::Value& c) { c["DENY_APPID"] = "com.velstra.other|COM.Velstra.LUMARO"; },
                                 "KR",
                                 {},
                                 false},
                      FilterCase{"AllowListWithTheCountry",
                                 [](Json::Value& c) { c["PACKAGE"][0]["AOS_ALLOW_CONTRY_CODE"] = "US|KR"; }, "kr",
                                 firstIds(13), true},
                      FilterCase{"AllowListWithoutTheCountry",
                                 [](Json::Value& c) { c["PACKAGE"][0]["AOS_ALLOW_CONTRY_CODE"] = "US|JP"; }, "kr",
                                 without(firstIds(13), appId(0)), true},
                      FilterCase{"DenyListWithTheCountry",
                                 [](Json::Value& c) { c["PACKAGE"][1]["AOS_DENY_CONTRY_CODE"] = "KR"; }, "kr",
                                 without(firstIds(13), appId(1)), true},
                      FilterCase{"DenyListOfOthers",
                                 [](Json::Value& c) { c["PACKAGE"][1]["AOS_DENY_CONTRY_CODE"] = "US|JP"; }, "KR",
                                 firstIds(13), true},
                      FilterCase{"ElevenAppsAreNeverReady",
                                 [](Json::Value& c) {
                                     // Two different rules take one app each, a denied country and
                                     // the app's own id in another letter case, so 13 - 2 = 11.
                                     c["PACKAGE"][0]["AOS_DENY_CONTRY_CODE"] = "KR";
                                     c["PACKAGE"][1]["AOS_PACKAGE"] = "com.velstra.LUMARO"; // the app itself
                                 },
                                 "KR", without(without(firstIds(13), appId(0)), appId(1)), false},
                      FilterCase{"AnEntryWithoutIconIsSkipped",
                                 [](Json::Value& c) {
                                     // One entry loses its picture address and the other has a
                                     // package named "empty"; both are left out, and the rest keep
                                     // their order.
                                     c["PACKAGE"][2].removeMember("IMG_URL");
                                     c["PACKAGE"][3]["AOS_PACKAGE"] = "empty";
                                 },
                                 "KR", without(without(firstIds(13), appId(2)), appId(3)), false}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(MoreManagerTest, MainCatalogueNamingNoneForTheAppRequestsNoCategory) {
    serve(category(13));
    // The three spellings pin that the name is matched by its start and without regard to letter
    // case.
    for (const char* category : {"none", "NONE", "Nonesuch"}) {
        SCOPED_TRACE(category);
        Json::Value main(Json::objectValue);
        main["APPS"][kOwnId] = category;
        // The category does have an address, so it is the name, not a lacking address, that keeps
        // the request from being made.
        main["CATEGORYS"][category] = url("/moregame/casino.json");
        server.answer("/moregame/main.json", {200, text(main), {}, false, false});
        start();
        settle();
        EXPECT_FALSE(more().ready());
    }
    EXPECT_EQ(server.requestCount("/moregame/casino.json"), 0);
}

TEST_F(MoreManagerTest, InstalledAppsAreMarkedWhateverTheirLetterCase) {
    // Exactly twelve apps, so each one is on the screen whatever order is drawn; with more, a
    // marked app could be left out of the draw.
    serve(category(12));
    more().addInstalledPackage("COM.VELSTRA.GAME3");
    more().addInstalledPackage(appId(10));
    more().addInstalledPackage("com.velstra.notlisted");
    start();
    settle();
    ASSERT_TRUE(more().ready());
    _IconInfo icons[12];
    _MoreEtcImgInfo pictures;
    ASSERT_TRUE(more().getIconlist(icons, pictures));
    std::set<std::string> marked;
    for (const _IconInfo& icon : icons) {
        if (icon.installed == 1) {
            marked.insert(icon.id);
        }
    }
    // GAME3 is the app at index 2, because the indexes count from 0; the unlisted package marks
    // nothing.
    EXPECT_EQ(marked, (std::set<std::string>{appId(2), appId(10)}));
}

TEST_F(MoreManagerTest, IosTakesTheIosKeys) {
    Json::Value c = category(12);
    // Only entry 0 is dropped, which leaves 901 to 911: eleven apps, one short of ready.
    c["PACKAGE"][0]["IOS_DENY_CONTRY_CODE"] = "KR";
    c["PACKAGE"][1]["AOS_DENY_CONTRY_CODE"] = "KR"; // an Android list, not read on iOS
    serve(c);
    start("KR", 0, false, MorePlatform::Ios);
    settle();
    std::vector<std::string> expected;
    for (int i = 1; i < 12; ++i) {
        expected.push_back(std::to_string(900 + i));
    }
    EXPECT_EQ(more().appIds(), expected);
    EXPECT_FALSE(more().ready());
}

// Asks once at each of `seeds` consecutive seconds, starting over before each ask.
int firstOffers(CatalogueServerTest& test, int seeds, bool noFirstOffer = false) {
    int offers = 0;
    for (int k = 0; k < seeds; ++k) {
        test.now += 1;
        // Connecting again on the same instance begins a new launch, so the ask that follows is a
        // first ask again.
        MoreManager::getInstance()->connect_cdn(MorePlatform::Android, 0, noFirstOffer, ".webp",
                                                CatalogueServerTest::kOwnId, "KR");
        test.settle();
        EXPECT_TRUE(MoreManager::getInstance()->ready());
        // Only this first ask is counted; the one after it must succeed whatever the rate, even at
        // 0.
        offers += MoreManager::getInstance()->isMoreViewOk() ? 1 : 0;
        EXPECT_TRUE(MoreManager::getInstance()->isMoreViewOk()) << "a later ask offers it once ready";
    }
    return offers;
}

TEST_F(MoreManagerTest, FirstAskOffersTheScreenByTheRate) {
    serve(category(12, 30));
    // About 3 offers in 10 asks and, further on, 6 in 20 are expected; the bounds are wide because
    // the draws are few.
    const int offers = firstOffers(*this, 10);
    EXPECT_GE(offers, 1);
    EXPECT_LE(offers, 6) << "rate 30 offers it about three times in ten";
    now += 1000;
    const int more = firstOffers(*this, 20);
    EXPECT_GE(more, 2);
    EXPECT_LE(more, 12);
}

TEST_F(MoreManagerTest, FirstAskAtRateZeroOrWithNoFirstOfferNeverOffers) {
    serve(category(12, 0));
    EXPECT_EQ(firstOffers(*this, 5), 0);
    serve(category(12, 100));
    EXPECT_EQ(firstOffers(*this, 5), 5);
    // Rate 100 is still being served, so the flag alone turns five offers into none.
    EXPECT_EQ(firstOffers(*this, 5, true), 0);
}

TEST_F(MoreManagerTest, RateBeyondTheRangeCountsAsItsNearestEnd) {
    const struct {
        int written;
        int rate;
        int offers; // first asks out of 5 that offer the screen
    } cases[] = {{250, 100, 5}, {101, 100, 5}, {-1, 0, 0}, {-40000, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        serve(category(12, c.written));
        // The launches come first because the rate checked below is the one from the catalogue
        // they fetched.
        EXPECT_EQ(firstOffers(*this, 5), c.offers);
        EXPECT_EQ(more().rate(), c.rate);
    }
}

TEST_F(MoreManagerTest, AppIdsWrittenAsNumbersArePromotedAndOpenedByTheirText) {
    Json::Value c = category(13);
    for (int i = 0; i < 13; ++i) {
        c["PACKAGE"][i]["iOS_APPID"] = Json::Int64(1500000000) + i;
    }
    // Thirteen entries less this one leave exactly the twelve that ready() needs, so a fraction is
    // skipped without spoiling the others.
    c["PACKAGE"][12]["iOS_APPID"] = 1.5; // no id
    serve(c);
    start("KR", 0, false, MorePlatform::Ios);
    settle();
    ASSERT_TRUE(more().ready());
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        expected.push_back(std::to_string(1500000000 + i));
    }
    EXPECT_EQ(more().appIds(), expected);
}

TEST_F(MoreManagerTest, FirstAskBeforeTheCatalogueIsReadyIsSpent) {
    serve(category(12, 100));
    start();
    EXPECT_FALSE(more().isMoreViewOk()); // nothing has arrived yet
    settle();
    EXPECT_TRUE(more().isMoreViewOk()) << "a later ask answers ready";
}

TEST_F(MoreManagerTest, WithoutAnAddressNothingIsRequestedAndTheScreenIsNeverOffered) {
    serve(category(12));
    set_catalogue_address("");
    start();
    settle();
    EXPECT_TRUE(server.requests().empty());
    // The first ask and later ones are decided by different rules, so both are checked.
    EXPECT_FALSE(more().isMoreViewOk());
    EXPECT_FALSE(more().isMoreViewOk());
}

TEST_F(MoreManagerTest, NativeMoreSetStartsOnlyWithFiveTextsAndKnownKeys) {
    serve(category(12));
    struct Case {
        const char* storeKey;
        const char* pictureType;
        const char* country;
        const char* extra;
        bool started;
    };
    // The first two rows start; each of the other four changes one argument of the first row and
    // is refused. Only the two starts request the main catalogue, hence the count of 2 after the
    // loop.
    const Case cases[] = {
        {"AOS_PACKAGE", "webp", "KR", "x", true}, {"iOS_APPID", "png", "KR", "x", true},
        {"AOS_PACKAGE", "gif", "KR", "x", false}, {"ANDROID", "webp", "KR", "x", false},
        {"AOS_PACKAGE", "webp", "", "x", false},  {"AOS_PACKAGE", "webp", "KR", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.storeKey) + " " + c.pictureType + " '" + c.country + "' '" + c.extra + "'");
        EXPECT_EQ(more_games_settings(c.storeKey, c.pictureType, c.country, kOwnId, c.extra, 0, 0), c.started);
    }
    settle();
    EXPECT_EQ(server.requestCount("/moregame/main.json"), 2);
    EXPECT_EQ(server.requestCount("/icon/app01.png"), 1) << "the last start asked for PNG pictures";
}

TEST_F(MoreManagerTest, AnswersAfterTheCatalogueIsClosedAreDropped) {
    serve(category(12));
    start();
    // Closing falls between start() and settle(), while the requests are still unanswered, and
    // more() then reaches a new instance that must stay untouched.
    MoreManager::closeInstance();
    settle();
    EXPECT_FALSE(more().ready()) << "a new catalogue hears nothing of the old one's answers";
    EXPECT_EQ(more().picturesDownloaded(), 0);
}

} // namespace
