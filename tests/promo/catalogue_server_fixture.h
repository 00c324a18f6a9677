#pragma once

#include "../state/save_dir_fixture.h"
#include "app/catalogue_address.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/http_client.h"
#include "promo/more_manager.h"
#include "state/game_clock.h"
#include "tools/loopback_http/loopback_server.h"

#include <json/value.h>
#include <json/writer.h>

#include <fstream>
#include <sstream>
#include <string>

// A file of the sample catalogue the build generates ("moregame/icon/app01.webp").
inline std::string sampleFile(const std::string& name) {
    std::ifstream in(std::string(LUMARO_SAMPLE_CATALOGUE) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The catalogue against a real HTTP server on 127.0.0.1 that each test fills: fresh player state and an empty
// writable folder, the catalogue pointed at the server, short time limits, a clock the test sets.
class CatalogueServerTest : public SaveDirTest {
public:
    static constexpr const char* kOwnId = "com.velstra.lumaro";
    static constexpr const char* kPictures[] = {"bg_row", "bg_col", "gotit", "iconback", "more", "start", "x"};

    void SetUp() override {
        SaveDirTest::SetUp();
        ASSERT_TRUE(server.listening());
        ASSERT_FALSE(sampleFile("moregame/icon/app01.webp").empty()) << "the sample catalogue is generated";
        eng::FileSystem::get().setWritablePath(dir.string());
        set_catalogue_address(server.base() + "/");
        set_game_clock({[this] { return now; }, [this] { return timeval{now, 0}; }});
        MoreManager::closeInstance();
        MoreManager::getInstance()->setLimits(limits());
    }

    void TearDown() override {
        MoreManager::closeInstance();
        settle(); // answers still travelling find no catalogue
        server.stop();
        eng::Director::get().reset();
        set_catalogue_address("");
        set_game_clock({});
        SaveDirTest::TearDown();
    }

    static MoreLimits limits() {
        MoreLimits l;
        l.connectTimeoutMs = 1000;
        l.totalTimeoutMs = 1500;
        l.maxCatalogueBytes = 64 << 10;
        l.maxPictureBytes = 256 << 10;
        return l;
    }

    std::string url(const std::string& path) const { return server.base() + path; }

    static std::string iconName(int i) { return "app" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1); }
    static std::string appId(int i) { return "com.velstra.game" + std::to_string(i + 1); }

    // A category catalogue promoting `apps` apps, each with its own icon, the six pictures under /img/.
    Json::Value category(int apps, int rate = 100) const {
        Json::Value c(Json::objectValue);
        c["DENY_APPID"] = "com.velstra.retired";
        c["RATE"] = rate;
        c["BG_IMG_URL_ROW"] = url("/img/bg_row");
        c["BG_IMG_URL_COL"] = url("/img/bg_col");
        c["GOTIT_IMG_URL"] = url("/img/gotit");
        c["ICONBACK_IMG_URL"] = url("/img/iconback");
        c["MORE_IMG_URL"] = url("/img/more");
        c["START_IMG_URL"] = url("/img/start");
        c["X_IMG_URL"] = url("/img/x");
        Json::Value packages(Json::arrayValue);
        for (int i = 0; i < apps; ++i) {
            Json::Value app(Json::objectValue);
            app["AOS_PACKAGE"] = appId(i);
            app["iOS_APPID"] = std::to_string(900 + i);
            app["IMG_URL"] = url("/icon/" + iconName(i));
            packages.append(app);
        }
        c["PACKAGE"] = packages;
        return c;
    }

    static std::string text(const Json::Value& value) {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return Json::writeString(builder, value);
    }

    // The main catalogue names the category; the category, its pictures and up to 20 icons are served.
    void serve(const Json::Value& categoryCatalogue) { serve(text(categoryCatalogue)); }
    void serve(const std::string& categoryText) {
        Json::Value main(Json::objectValue);
        main["APPS"][kOwnId] = "casino";
        main["CATEGORYS"]["casino"] = url("/moregame/casino.json");
        server.answer("/moregame/main.json", {200, text(main), {}, false, false});
        server.answer("/moregame/casino.json", {200, categoryText, {}, false, false});
        for (const char* picture : kPictures) {
            server.answer(std::string("/img/") + picture + ".webp",
                          {200, sampleFile(std::string("moregame/img/") + picture + ".webp"), {}, false, false});
        }
        for (int i = 0; i < 20; ++i) {
            server.answer("/icon/" + iconName(i) + ".webp",
                          {200, sampleFile("moregame/icon/" + iconName(i % 16) + ".webp"), {}, false, false});
        }
    }

    void start(const std::string& country = "KR", std::int8_t orientation = 0, bool noFirstOffer = false,
               MorePlatform platform = MorePlatform::Android) {
        more().connect_cdn(platform, orientation, noFirstOffer, ".webp", kOwnId, country);
    }

    // Lets every request run to its end and its answer arrive on the frame thread, wave after wave (main
    // catalogue, category, pictures). Bounded by the requests' own time limits.
    void settle() {
        for (int wave = 0; wave < 5; ++wave) {
            eng::HttpClient::get().shutdown();
            eng::Director::get().mainLoopStep(1.0f / 60);
        }
    }

    static MoreManager& more() { return *MoreManager::getInstance(); }

    // Every file in the writable folder, sorted.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    loopback::Server server;
    std::time_t now = 1798020000;
};
