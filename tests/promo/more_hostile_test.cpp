// The catalogue's server is not ours: whatever it answers, the screen is simply not offered, nothing is
// written outside the writable folder, no save file changes and nothing hangs past the time limits.

#include "catalogue_server_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Moves the writable folder one level below the folder the base fixture made, while the server,
// the clock and the time limits stay as the base set them. The outer folder then holds nothing but
// "data", so anything else listed there was written outside.
class HostileServerTest : public CatalogueServerTest {
protected:
    void SetUp() override {
        CatalogueServerTest::SetUp();
        // Pictures and save files share a folder inside the test's own, so a write beside it shows.
        data = dir / "data";
        std::filesystem::create_directories(data);
        // Pictures go by the engine's writable path and saves by the state's own directory, which
        // here takes a trailing slash. Both have to name the same folder, because bytesIn() looks
        // for the saves where the pictures land.
        eng::FileSystem::get().setWritablePath(data.string());
        set_writable_directory(data.string() + "/");
        ex_lMyMoney = 123456;
        moneyInfoWrite();
        infoWrite();
        // The snapshot comes after both writes, so later comparisons start from the finished file.
        // Saving again during a test would need a new snapshot.
        savedMoney = bytesIn("lumaroMoney.dat");
    }

    // A file that cannot be opened reads as an empty vector, so a save deleted during the test no
    // longer equals a snapshot that held bytes.
    std::vector<std::uint8_t> bytesIn(const std::string& name) const {
        std::ifstream in(data / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Called at the end of a test, after settle(), when no request is still writing. The outer
    // listing is not recursive and must be exactly "data"; inside, the money file must match byte
    // for byte and no name may contain ".tmp.".
    void expectNothingOutsideTheFolderAndSavesKept() {
        std::vector<std::string> outside;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            outside.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(outside, std::vector<std::string>{"data"});
        EXPECT_EQ(bytesIn("lumaroMoney.dat"), savedMoney);
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos)
                << "a partial file was left: " << entry.path();
        }
    }

    std::filesystem::path data;
    std::vector<std::uint8_t> savedMoney;
};

struct HostileCase {
    // Becomes the end of the generated test's name, so it must be unique in the table and use only
    // letters and digits.
    const char* name;
    // Runs before start(), so it may replace single answers, serve a different catalogue or
    // shorten the limits.
    std::function<void(HostileServerTest&)> setUp; // after the good catalogue is served
    // Tested by its first character, so a case without such a picture gives "" and not a null
    // pointer.
    const char* absentFile;                        // a picture that must not be on disk, or ""
};

// Found by GoogleTest through the argument's namespace; a failure then prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileAnswers : public HostileServerTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileAnswers, NeverMakeTheScreenReady) {
    serve(category(14));
    GetParam().setUp(*this);
    start();
    const auto began = std::chrono::steady_clock::now();
    settle();
    // settle() makes five waves. Even if each one lasted the whole 1500 ms total limit, they would
    // take 7.5 s, just under the 8 s allowed. Raising the limits or the number of waves means
    // raising this bound too.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(8)) << "bounded by the time limits";
    EXPECT_FALSE(more().ready());
    EXPECT_FALSE(more().isMoreViewOk());
    // Asked a second time on purpose: with noFirstOffer only the first question is refused, so a
    // single false would not prove that the catalogue is unusable.
    EXPECT_FALSE(more().isMoreViewOk());
    if (GetParam().absentFile[0] != '\0') {
        EXPECT_FALSE(std::filesystem::exists(data / GetParam().absentFile));
    }
    expectNothingOutsideTheFolderAndSavesKept();
}

// The last two flags stay off here: the first makes the answer stall, as stallAt() uses it, and
// the second sends the body without announcing its length.
loopback::Answer status(int code, std::string body = "") {
    return {code, std::move(body), {}, false, false};
}

loopback::Answer redirectTo(const std::string& location) {
    return {302, "", {{"Location", location}}, false, false};
}

// A stalled answer ends at the total time limit; a short one keeps the test quick.
void stallAt(HostileServerTest& t, const std::string& path) {
    // Starts from the fixture's limits so that the size caps stay in force; only the total time
    // drops, from 1500 to 600 ms. The limits must be set before start() sends the requests.
    MoreLimits quick = HostileServerTest::limits();
    quick.totalTimeoutMs = 600;
    t.more().setLimits(quick);
    t.server.answer(path, {200, "", {}, true, false});
}

// Serves everything anew after the edit, which also puts back the good answers for the main
// catalogue, pictures and icons. A case that replaces one of those must do it after this call.
void serveCategory(HostileServerTest& t, const std::function<void(Json::Value&)>& edit) {
    Json::Value c = t.category(14);
    edit(c);
    t.serve(c);
}

// A PNG header that announces a picture of 100000 x 100000 pixels.
std::string enormousPng() {
    // The length 29 is given because the literal contains zero bytes and would otherwise end at
    // the first one. Width and height are each 00 01 86 a0, which is 100000. At four bytes a pixel
    // that asks a decoder for 40 GB, from a body of 93 bytes.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
    return png + std::string(64, '\0');
}

// Each row spoils one thing in a catalogue that would otherwise load, so a failure points at that
// one check. Where the catalogue itself is refused, the absent bg_row.webp shows that no picture
// was fetched on its account. The oversized bodies sit clearly above the caps: 80 KB against 64 KB
// for a catalogue, 300 KB against 256 KB for a picture.
INSTANTIATE_TEST_SUITE_P(
    MoreManager, HostileAnswers,
    ::testing::Values(
        HostileCase{"MainNotFound", [](auto& t) { t.server.answer("/moregame/main.json", status(404)); },
                    "bg_row.webp"},
        HostileCase{"MainServerError", [](auto& t) { t.server.answer("/moregame/main.json", status(500, "{}")); },
                    "bg_row.webp"},
        HostileCase{"CategoryNotFound", [](auto& t) { t.server.answer("/moregame/casino.json", status(404)); },
                    "bg_row.webp"},
        HostileCase{"MainNotJson",
                    [](auto& t) { t.server.answer("/moregame/main.json", status(200, "<html>gone</html>")); }, ""},
        HostileCase{"CategoryCutShort",
                    [](auto& t) {
                        // Half of the text leaves the outer object unclosed, so it cannot parse,
                        // although the HTTP answer itself is complete.
                        const std::string whole = t.text(t.category(14));
                        t.server.answer("/moregame/casino.json", status(200, whole.substr(0, whole.size() / 2)));
                    },
                    "bg_row.webp"},
        HostileCase{"AppsNotAnObject",
                    [](auto& t) {
                        // CATEGORYS stays correct, so only the lookup in APPS can fail. Indexing a
                        // JsonCpp array with a text key is an error in the library, not a null
                        // result, so the type has to be checked first.
                        t.server.answer("/moregame/main.json",
                                        status(200, "{\"APPS\": [\"casino\"], \"CATEGORYS\": {\"casino\": \"" +
                                                        t.url("/moregame/casino.json") + "\"}}"));
                    },
                    "bg_row.webp"},
        HostileCase{"CategoryAddressNotAText",
                    [](auto& t) {
                        // The app does find its category here, and the address is the number 17.
                        // JsonCpp's asString() would turn that into "17", so only a type check
                        // tells it from a text.
                        t.server.answer("/moregame/main.json",
                                        status(200, "{\"APPS\": {\"com.velstra.lumaro\": \"casino\"}, "
                                                    "\"CATEGORYS\": {\"casino\": 17}}"));
                    },
                    "bg_row.webp"},
        HostileCase{"PackageNotAnArray",
                    [](auto& t) { serveCategory(t, [](Json::Value& c) { c["PACKAGE"] = c["PACKAGE"][0]; }); }, ""},
        HostileCase{"PackageEntriesNotObjects",
                    [](auto& t) {
                        serveCategory(t, [](Json::Value& c) {
                            Json::Value odd(Json::arrayValue);
                            odd.append(1);
                            odd.append("com.velstra.game1");
                            odd.append(Json::Value());
                            odd.append(Json::Value(Json::arrayValue));
                            // Eleven good apps follow the four odd entries. The twelve-icon grid
                            // needs one more, so skipping the odd entries still leaves the screen
                            // unavailable.
                            for (int i = 0; i < 11; ++i) {
                                odd.append(c["PACKAGE"][i]);
                            }
                            c["PACKAGE"] = odd;
                        });
                    },
                    ""},
        HostileCase{"IdsAndIconsOfTheWrongType",
                    [](auto& t) {
                        // Three of the fourteen apps are spoiled, leaving eleven, one too few.
                        // JsonCpp would convert the boolean id to "true", so app01.webp must be
                        // absent to show that the entry was dropped and not converted.
                        serveCategory(t, [](Json::Value& c) {
                            c["PACKAGE"][0]["AOS_PACKAGE"] = true;
                            c["PACKAGE"][1]["IMG_URL"] = Json::Value(Json::objectValue);
                            c["PACKAGE"][2]["AOS_PACKAGE"] = Json::Value(Json::arrayValue);
                        });
                    },
                    "app01.webp"},
        HostileCase{"PictureAddressOfTheWrongType",
                    [](auto& t) { serveCategory(t, [](Json::Value& c) { c["X_IMG_URL"] = 5; }); }, "x.webp"},
        HostileCase{
            "CatalogueOverTheCap",
            [](auto& t) { serveCategory(t, [](Json::Value& c) { c["PADDING"] = std::string(80 << 10, ' '); }); },
            "bg_row.webp"},
        HostileCase{"CatalogueOverTheCapWithoutALength",
                    [](auto& t) {
                        Json::Value c = t.category(14);
                        c["PADDING"] = std::string(80 << 10, ' ');
                        // The last flag leaves out the length, so the cap can only be enforced by
                        // counting bytes as they arrive.
                        t.server.answer("/moregame/casino.json", {200, t.text(c), {}, false, true});
                    },
                    "bg_row.webp"},
        HostileCase{"CategoryStalls", [](auto& t) { stallAt(t, "/moregame/casino.json"); }, "bg_row.webp"},
        HostileCase{"PictureStalls", [](auto& t) { stallAt(t, "/img/more.webp"); }, "more.webp"},
        HostileCase{"MainRedirectsToAFile",
                    [](auto& t) { t.server.answer("/moregame/main.json", redirectTo("file:///etc/hostname")); },
                    "bg_row.webp"},
        HostileCase{"PictureRedirectsToAFile",
                    [](auto& t) { t.server.answer("/img/x.webp", redirectTo("file:///etc/hostname")); }, "x.webp"},
        HostileCase{"PictureOverTheCap",
                    [](auto& t) { t.server.answer("/img/bg_row.webp", status(200, std::string(300 << 10, 'x'))); },
                    "bg_row.webp"},
        HostileCase{"PictureNamesWithPathTricks",
                    [](auto& t) {
                        serveCategory(t, [&t](Json::Value& c) {
                            c["X_IMG_URL"] = t.url("/img/..\\..\\lumaroMoney");
                            // The explicit length 6 keeps the zero byte inside the name; read as a
                            // C string it would end at "got".
                            c["GOTIT_IMG_URL"] = t.url("/img/") + std::string("got\0it", 6);
                            c["PACKAGE"][0]["IMG_URL"] = "..";
                        });
                        // The server does answer the odd path, so a missing file cannot be put
                        // down to a 404.
                        t.server.answer("/img/..\\..\\lumaroMoney.webp", status(200, "0000"));
                    },
                    "gotit.webp"},
        HostileCase{"PictureThatAnnouncesEnormousDimensions",
                    [](auto& t) { t.server.answer("/icon/app05.webp", status(200, enormousPng())); }, "app05.webp"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// The text "30", the fraction 30.5 and true could all be converted to a number, yet each must give
// the default 10. The same manager is started again for every value, so a rate left from an
// earlier round would show as well.
TEST_F(HostileServerTest, RateOfTheWrongTypeCountsAsMissing) {
    const Json::Value rates[] = {Json::Value("30"), Json::Value(30.5), Json::Value(true),
                                 Json::Value(Json::arrayValue)};
    for (const Json::Value& rate : rates) {
        SCOPED_TRACE(text(rate));
        Json::Value c = category(12);
        c["RATE"] = rate;
        serve(c);
        start();
        settle();
        EXPECT_TRUE(more().ready()) << "the rest of the catalogue stands";
        EXPECT_EQ(more().rate(), 10);
    }
    Json::Value c = category(12);
    // category() always writes a RATE, so it has to be removed to show that a missing one gives
    // the same 10.
    c.removeMember("RATE");
    serve(c);
    start();
    settle();
    EXPECT_EQ(more().rate(), 10);
    expectNothingOutsideTheFolderAndSavesKept();
}

// Three starts over one folder. Checking stops at the first picture that does not load and deletes
// only that one, so two broken files take two further starts to mend. Request counts run on across
// serve() calls, which is why they are compared as totals.
TEST_F(HostileServerTest, PictureThatIsNotAPictureIsDeletedAndFetchedAgainOnTheNextStart) {
    const loopback::Answer notAPicture = status(200, "<html>this is no picture</html>");
    serve(category(12));
    server.answer("/icon/app07.webp", notAPicture);
    server.answer("/img/iconback.webp", status(200, sampleFile("moregame/main.json")));
    start();
    settle();
    EXPECT_FALSE(more().ready());
    EXPECT_FALSE(std::filesystem::exists(data / "iconback.webp")) << "the first that does not load is deleted";
    // One orientation needs six pictures, a single background among them; the deleted frame leaves
    // five. Icons are counted separately.
    EXPECT_EQ(more().picturesDownloaded(), 5);

    serve(category(12)); // the server mends the frame; the icon on disk is still broken
    server.answer("/icon/app07.webp", notAPicture);
    start();
    settle();
    EXPECT_FALSE(more().ready());
    EXPECT_EQ(server.requestCount("/img/iconback.webp"), 2);
    EXPECT_EQ(server.requestCount("/icon/app07.webp"), 1) << "a file on disk counts until it is checked";
    // With the frame mended the check gets as far as this icon and deletes it, which is what makes
    // the third start ask for it again.
    EXPECT_FALSE(std::filesystem::exists(data / "app07.webp"));

    serve(category(12)); // and now the icon too
    start();
    settle();
    EXPECT_TRUE(more().ready());
    EXPECT_EQ(server.requestCount("/icon/app07.webp"), 2);
    EXPECT_EQ(server.requestCount("/img/iconback.webp"), 2) << "a picture that loads stays";
    expectNothingOutsideTheFolderAndSavesKept();
}

TEST_F(HostileServerTest, ThousandsOfPackagesPromoteABoundedNumberOfApps) {
    Json::Value c = category(14);
    // All 500 ids differ, so only the limit can shorten the list, not the removal of duplicates.
    // At roughly 85 bytes an entry the text is about 42 KB, below the 64 KB cap; many more entries
    // would test the cap instead.
    for (int i = 14; i < 500; ++i) {
        Json::Value app(Json::objectValue);
        app["AOS_PACKAGE"] = appId(i);
        app["IMG_URL"] = url("/icon/" + iconName(i % 20));
        c["PACKAGE"].append(app);
    }
    serve(c);
    start();
    settle();
    // limits() does not set maxApps, so this compares with the default of MoreLimits.
    EXPECT_EQ(more().appIds().size(), limits().maxApps);
    EXPECT_TRUE(more().ready());
}

} // namespace
