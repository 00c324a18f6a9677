/*
 * Drives the more-games screen from a served catalogue to the calls it makes on the host.
 * openScreen() serves and loads the catalogue, switches to the screen through the scene flow and
 * keeps a pointer to the running layer; the tests then read its nodes or send touches and keys
 * through the engine's dispatcher. Results are seen in node names, which are picture paths, in the
 * recorded host calls and in the name of the screen in front. The screen registrations, host
 * receivers and dump section are shared by the whole process, so TearDown() clears them before the
 * base fixture closes the catalogue.
 */
#include "catalogue_server_fixture.h"

#include "app/app_delegate.h"
#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "app/state_dump.h"
#include "engine/input.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "host/host_callbacks.h"
#include "promo/more_layer.h"
#include "promo/promo_screens.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Has to be a ScreenInfo as well as a layer, because front() learns the name of the running screen
// through that interface.
class TitleStandIn : public eng::Layer, public ScreenInfo {
public:
    const char* screenName() const override { return "TitleLayer"; }
};

// The more-games screen over a ready catalogue from the loopback server, with the title screen stood in for.
class MoreLayerTest : public CatalogueServerTest {
protected:
    void SetUp() override {
        CatalogueServerTest::SetUp();
        const char* resources = std::getenv("LUMARO_RESOURCES");
        // Stops the set-up before the next line, which must not build a string from a null
        // pointer.
        ASSERT_NE(resources, nullptr);
        eng::FileSystem::get().setResourceRoot(resources);
        register_promo_screens();
        register_screen(Screen::Title, [] {
            eng::Scene* scene = eng::Scene::create();
            scene->addChild(new TitleStandIn());
            return scene;
        });
    }
    void TearDown() override {
        // Runs before the base TearDown(), which resets the director and closes the catalogue
        // these hooks work with.
        unregister_all_screens();
        set_state_dump_section("promo", nullptr);
        host_set_more_games_receivers(nullptr, nullptr);
        CatalogueServerTest::TearDown();
    }

    void openScreen(std::int8_t orientation, std::vector<std::string> installed = {}) {
        serve(category(12));
        // Installed apps are reported before start(), so they are already known when the catalogue
        // arrives.
        for (const std::string& id : installed) {
            more().addInstalledPackage(id);
        }
        start("KR", orientation);
        settle();
        ASSERT_TRUE(can_show_screen(Screen::MoreGames));
        ASSERT_TRUE(replace_screen(Screen::MoreGames));
        // replace_screen() only asks for the change; a frame has to run before the new screen is
        // the one in front.
        frames(1);
        ASSERT_EQ(front(), "MoreLayer");
        layer = dynamic_cast<MoreLayer*>(running_screen_info());
        ASSERT_NE(layer, nullptr);
    }

    // Steps the engine without waiting for the network; settle() is the one that lets requests
    // finish.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::Director::get().mainLoopStep(1.0f / 60);
        }
    }
    std::string front() const {
        const ScreenInfo* info = running_screen_info();
        return info ? info->screenName() : "";
    }
    // Icons carry their index 0 to 11 as tag and the other buttons the kTag constants. The cast is
    // unchecked, so whatever carries a tag looked up here must be a menu item.
    eng::MenuItem* item(int tag) const {
        for (eng::Node* child : layer->menu()->getChildren()) {
            if (child->getTag() == tag) {
                return static_cast<eng::MenuItem*>(child);
            }
        }
        return nullptr;
    }
    void tapItem(int tag) {
        eng::MenuItem* button = item(tag);
        ASSERT_NE(button, nullptr) << "no button " << tag;
        const eng::Rect r = button->worldRect();
        // The centre of the button in world coordinates: an origin of (100, 200) and a size of 60
        // x 60 give (130, 230). Both touch phases use this point, so the finger never leaves the
        // button.
        const eng::Vec2 at{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
        eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
        events.dispatchTouch(eng::TouchPhase::Began, at);
        events.dispatchTouch(eng::TouchPhase::Ended, at);
        frames(1);
    }
    // Counts root itself and everything below it. As sprites are named by their full picture path,
    // this tells how often a picture is shown.
    int countNamed(eng::Node* root, const std::string& name) const {
        int n = root->getName() == name ? 1 : 0;
        for (eng::Node* child : root->getChildren()) {
            n += countNamed(child, name);
        }
        return n;
    }

    // Belongs to the scene, so it is valid only while the screen that openScreen() showed is
    // running.
    MoreLayer* layer = nullptr;
};

struct LayoutCase {
    std::int8_t orientation;
    int columns;
    int rows;
    const char* background;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.columns << " x " << c.rows;
}

class MoreLayerLayout : public MoreLayerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MoreLayerLayout, TwelveIconsInTheOrientationsGridInsideTheScreen) {
    const LayoutCase& c = GetParam();
    openScreen(c.orientation);
    // Keyed by the exact float, so the icons of a row must share the very same y, and those of a
    // column the same x. Orientation 0 must give two keys with six icons each and six different x
    // values.
    std::map<float, int> perRow;
    std::set<float> columns;
    for (int i = 0; i < 12; ++i) {
        eng::MenuItem* icon = item(i);
        ASSERT_NE(icon, nullptr);
        const eng::Rect r = icon->worldRect();
        EXPECT_GE(r.origin.x, 0);
        EXPECT_LE(r.origin.x + r.size.width, 480);
        EXPECT_GT(r.origin.y, 120) << "above the Start and More buttons";
        EXPECT_LT(r.origin.y + r.size.height, 740) << "below the close button";
        ++perRow[icon->getPosition().y];
        columns.insert(icon->getPosition().x);
        EXPECT_EQ(icon->getName(), layer->icon(i).path);
    }
    EXPECT_EQ(perRow.size(), static_cast<std::size_t>(c.rows));
    for (const auto& [y, n] : perRow) {
        EXPECT_EQ(n, c.columns) << "row at " << y;
    }
    EXPECT_EQ(columns.size(), static_cast<std::size_t>(c.columns));
    EXPECT_EQ(countNamed(layer, (dir / "iconback.webp").string()), 12) << "one frame under each icon";

    // The background fills the width.
    eng::Node* background = nullptr;
    // Looks only at direct children; the picture's path also proves that the background belongs to
    // this orientation.
    for (eng::Node* child : layer->getChildren()) {
        if (child->getName() == (dir / c.background).string()) {
            background = child;
        }
    }
    ASSERT_NE(background, nullptr);
    // Width as drawn, after scaling: a picture 960 wide would need a scale of 0.5 to fill 480.
    EXPECT_FLOAT_EQ(background->getContentSize().width * background->getScaleX(), 480);
}

INSTANTIATE_TEST_SUITE_P(MoreLayer, MoreLayerLayout,
                         ::testing::Values(LayoutCase{0, 6, 2, "bg_row.webp"}, LayoutCase{1, 3, 4, "bg_col.webp"}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.orientation != 0 ? "Columns" : "Rows");
                         });

// Every sprite under root, and how many of them show the missing-picture placeholder.
void countPictures(eng::Node* root, int& pictures, int& placeholders) {
    // Adds to the caller's counters, which must start at zero. Sprites without a texture count as
    // neither, but their children are still visited.
    if (auto* sprite = dynamic_cast<eng::Sprite*>(root); sprite != nullptr && sprite->getTexture() != nullptr) {
        ++pictures;
        placeholders += sprite->getTexture()->isPlaceholder() ? 1 : 0;
    }
    for (eng::Node* child : root->getChildren()) {
        countPictures(child, pictures, placeholders);
    }
}

// The writable folder given relative to the working folder (as a relative --data-dir gives it): the pictures
// are still read from it, not looked up among the resources.
TEST_F(MoreLayerTest, RelativeWritableFolderShowsThePicturesNotPlaceholders) {
    const std::filesystem::path before = std::filesystem::current_path();
    // From the parent folder the bare name of dir leads to the same folder as its absolute path.
    std::filesystem::current_path(dir.parent_path());
    eng::FileSystem::get().setWritablePath(dir.filename().string());
    openScreen(0);
    // Restored only once the screen is built, because the relative path is resolved whenever a
    // picture is saved or read. A failed ASSERT inside openScreen() returns to this test, so this
    // line still runs.
    std::filesystem::current_path(before);
    int pictures = 0;
    int placeholders = 0;
    countPictures(layer, pictures, placeholders);
    // At least 25; the buttons have pictures too, so the number is a lower bound.
    EXPECT_GE(pictures, 12 + 12 + 1) << "icons, their frames and the background";
    EXPECT_EQ(placeholders, 0);
}

TEST_F(MoreLayerTest, EnteringHidesTheBannerAndInstalledAppsCarryTheMark) {
    // The second id is appId(4) in capitals, so two marks also prove that ids are compared without
    // regard to case.
    openScreen(0, {appId(0), "COM.VELSTRA.GAME5"});
    EXPECT_EQ(host->callsNamed("doBannerAdOff").size(), 1u);
    EXPECT_EQ(countNamed(layer, (dir / "gotit.webp").string()), 2);
    int marked = 0;
    for (int i = 0; i < 12; ++i) {
        marked += layer->icon(i).installed;
    }
    EXPECT_EQ(marked, 2);
    const Json::Value dump = dump_game_state();
    EXPECT_EQ(dump["scene"].asString(), "MoreLayer");
    EXPECT_TRUE(dump["promo"]["ready"].asBool());
    EXPECT_EQ(dump["promo"]["apps"].size(), 12u);
    // Six and not seven, since only the background of the current orientation is fetched.
    EXPECT_EQ(dump["promo"]["picturesDownloaded"].asInt(), 6);
    EXPECT_EQ(dump["promo"]["iconsDownloaded"].asInt(), 12);
    EXPECT_EQ(dump["promo"]["rate"].asInt(), 100);
}

TEST_F(MoreLayerTest, AnIconOpensThatAppsStorePageAndMoreTheMakersPage) {
    openScreen(1);
    for (int i : {0, 7, 11}) {
        tapItem(i);
        const auto calls = host->callsNamed("doGameCall");
        ASSERT_FALSE(calls.empty());
        // Recorded calls pile up over the loop, so the last one belongs to this tap. The expected
        // id is read from the layer, which keeps the test independent of the order in which apps
        // fill the grid.
        EXPECT_EQ(calls.back().args, std::vector<HostValue>{HostValue(layer->icon(i).id)});
    }
    tapItem(MoreLayer::kTagMore);
    EXPECT_EQ(host->callsNamed("doHomepageCall").size(), 1u);
    EXPECT_EQ(front(), "MoreLayer");
}

TEST_F(MoreLayerTest, StartCloseAndTheBackKeyLeaveForTheTitle) {
    for (const char* way : {"start", "close", "back"}) {
        SCOPED_TRACE(way);
        openScreen(0);
        if (std::string(way) == "back") {
            eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, true);
            eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, false);
            frames(1);
        } else {
            tapItem(std::string(way) == "start" ? MoreLayer::kTagStart : MoreLayer::kTagClose);
        }
        // The tap or key has already had one frame; this second one lets the title come to the
        // front.
        frames(1);
        EXPECT_EQ(front(), "TitleLayer");
    }
    EXPECT_TRUE(host->callsNamed("doGameCall").empty());
}

TEST_F(MoreLayerTest, MadeWithoutAReadyCatalogueItShowsNothingAndBackLeaves) {
    // Emptied first, so that a missing picture reported below can only come from this screen.
    eng::AssetLog::get().clear();
    // Goes straight to the screen without asking can_show_screen(), which openScreen() requires to
    // agree first.
    ASSERT_TRUE(replace_screen(Screen::MoreGames));
    frames(1);
    ASSERT_EQ(front(), "MoreLayer");
    EXPECT_TRUE(eng::AssetLog::get().missing().empty());
    eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, true);
    eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, false);
    frames(2);
    EXPECT_EQ(front(), "TitleLayer");
}

TEST_F(MoreLayerTest, TheCatalogueIsClosedWhenTheApplicationEnds) {
    serve(category(12));
    start();
    settle();
    ASSERT_TRUE(more().ready());
    { AppDelegate application; } // its end runs the work the libraries handed over
    // more() makes a new manager if the old one was closed, so this asks the replacement and not
    // the catalogue that was ready above.
    EXPECT_FALSE(more().ready()) << "a new, empty catalogue";
    EXPECT_TRUE(more().appIds().empty());
}

TEST_F(MoreLayerTest, HostCallbacksReachTheCatalogue) {
    serve(category(12));
    std::string error;
    ASSERT_TRUE(deliver_host_callback("NativeInstallPackage", {HostValue(std::string(appId(3)))}, &error)) << error;
    // Takes the place of start(): this callback hands over the settings and sets the loading off.
    // Its last argument, 1, is the wish for no first offer.
    ASSERT_TRUE(deliver_host_callback("NativeMoreSet",
                                      {HostValue(std::string("AOS_PACKAGE")), HostValue(std::string("webp")),
                                       HostValue(std::string("KR")), HostValue(std::string(kOwnId)),
                                       HostValue(std::string("velstra")), HostValue(0LL), HostValue(1LL)},
                                      &error))
        << error;
    settle();
    EXPECT_TRUE(more().ready());
    EXPECT_FALSE(can_show_screen(Screen::MoreGames)) << "the host asked for no first offer";
    // The same question gets a different answer the second time, because the refusal is used up by
    // the first. Any extra call before these two lines would break the pair.
    EXPECT_TRUE(can_show_screen(Screen::MoreGames));
    _IconInfo icons[12];
    _MoreEtcImgInfo pictures;
    ASSERT_TRUE(more().getIconlist(icons, pictures));
    int marked = 0;
    for (const _IconInfo& icon : icons) {
        // Counts only the reported app, so 1 means that it is in the list once and marked as
        // installed.
        marked += icon.id == appId(3) ? icon.installed : 0;
    }
    EXPECT_EQ(marked, 1);
}

} // namespace
