// Renders the table frame's popups, message bar, celebration, chip stack and rack headless into PNG files,
// to look at them by eye:  frame_demo OUTPUT_DIR [RESOURCES_DIR]

#include "engine/application.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame/game_base_layer.h"
#include "frame/money_counter.h"
#include "host/host_callbacks.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

namespace {

// The using line makes a protected member public. The player's globals must be set before make is
// called, since it fills in the balance display.
class FrameDemoLobby : public CasinoBaseLayer {
public:
    static FrameDemoLobby* make() {
        auto* layer = new FrameDemoLobby();
        layer->init(false, true);
        layer->view_user_ownmoney();
        return layer;
    }
    const char* screenName() const override { return "FrameDemoLobby"; }
    using CasinoBaseLayer::m_popupText;
};

// The lambdas in main are not members of the layer, so the using lines open up the protected
// members they work with.
class FrameDemoTable : public GameBaseLayer {
public:
    static FrameDemoTable* make() {
        auto* layer = new FrameDemoTable();
        layer->init(true);
        layer->view_user_ownmoney();
        return layer;
    }
    const char* screenName() const override { return "FrameDemoTable"; }
    using GameBaseLayer::bottom;
    using GameBaseLayer::cx;
    using GameBaseLayer::cy;
    using GameBaseLayer::left;
    using GameBaseLayer::m_chipRack;
    using GameBaseLayer::m_cState;
    using GameBaseLayer::m_nCountStep;
};

// Takes one picture per call to shoot. It keeps a reference to the application, which must
// therefore outlive it.
class Demo {
public:
    Demo(eng::Application& app, std::string out) : m_app(app), m_out(std::move(out)) {}

    // Puts `layer` on a green table cloth in a new scene, runs `seconds`, then writes the picture.
    void shoot(const std::string& name, eng::Layer* layer, const std::function<void()>& arrange, float seconds = 0.5f) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create({20, 90, 50, 255}));
        scene->addChild(layer);
        eng::Director::get().replaceScene(scene);
        // One step lets the scene change take effect, so arrange works on a layer that is already
        // in the running scene.
        m_app.step();
        arrange();
        // Counts 60 steps to a second and drops any fraction: 0.5 gives 30 steps, 1.1 gives 66.
        // Animations are thus caught at a chosen moment.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            m_app.step();
        const std::string path = m_out + "/" + name + ".png";
        // A failed picture is only printed. The run goes on, and the exit code is still 0.
        std::cout << (m_app.savePng(path) ? "wrote " : "FAILED ") << path << "\n";
    }

private:
    eng::Application& m_app;
    std::string m_out;
};

// The player's state is global and carries over from one picture to the next, so each block calls
// this first and then sets what differs. Only the values listed here are put back.
void resetPlayer(long long balance) {
    ex_lMyMoney = balance;
    ex_cPopupType = 0;
    ex_cLanguage = 1;
    ex_cInfo[kInfoGrade] = 0;
    ex_cInfo[kInfoChipRow] = 1;
}

} // namespace

// Returns 2 for missing arguments or resources, 1 if the application cannot open, and 0 otherwise.
// The setup order matters: the resource root comes before the frame list, and the player's globals
// come before each layer is made.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: frame_demo OUTPUT_DIR [RESOURCES_DIR]\n";
        return 2;
    }
    const std::string out = argv[1];
    std::filesystem::create_directories(out);
    // A directory given on the command line wins over the environment variable.
    const char* resources = argc > 2 ? argv[2] : std::getenv("LUMARO_RESOURCES");
    if (!resources) {
        std::cerr << "no resources: pass RESOURCES_DIR or set LUMARO_RESOURCES\n";
        return 2;
    }

    eng::Application app(eng::RunOptions{});
    if (!app.open())
        return 1;
    eng::FileSystem::get().setResourceRoot(resources);
    eng::SpriteFrameCache::get().addSpriteFramesWithFile("gfx/chip.plist");
    // Saved files go to a directory of their own under the system's temporary one, apart from the
    // pictures.
    const std::string data = (std::filesystem::temp_directory_path() / "lumaro-frame-demo").string();
    std::filesystem::create_directories(data);
    set_writable_directory(data + "/");
    // Copies 36 characters and the closing zero.
    std::memcpy(ex_szUuid, "2F6F0304-8758-11EE-9C3A-0AB1C2D3E4F5", 37);
    // An empty scene starts the director, so that shoot can replace the running scene from the
    // first picture on.
    eng::Director::get().runWithScene(eng::Scene::create());
    Demo demo(app, out);

    {
        resetPlayer(700);
        // Overrides the 1 that resetPlayer has just set, so it must follow that call and come
        // before the table is made.
        ex_cInfo[kInfoChipRow] = 2;
        auto* table = FrameDemoTable::make();
        demo.shoot("popup1_class_select", table, [table] { table->popup_visible(1, true); });
    }
    {
        resetPlayer(1234567);
        // Six prices separated by bars, set before the shop popup is opened.
        setChargePrices("$0.99|$1.99|$4.99|$9.99|$19.99|$2.99");
        auto* lobby = FrameDemoLobby::make();
        demo.shoot("popup2_shop", lobby, [lobby] { lobby->popup_visible(2, true); });
    }
    {
        resetPlayer(100000);
        auto* table = FrameDemoTable::make();
        demo.shoot("popup3_leave_table", table, [table] {
            table->m_cState = 11;
            table->popup_visible(3, true);
        });
    }
    // These popups share one setup and differ only in their number. Number 6 is left out because
    // it is reached another way, in the next block.
    for (char type : {char(4), char(5), char(7), char(8)}) {
        resetPlayer(2500000);
        ex_cInfo[kInfoGrade] = 2;
        auto* lobby = FrameDemoLobby::make();
        demo.shoot("popup" + std::to_string(int(type)), lobby, [lobby, type] { lobby->popup_visible(type, true); });
    }
    {
        resetPlayer(150000);
        ex_nRewardMoney = 50000;
        auto* lobby = FrameDemoLobby::make();
        // The reward popup is brought up through hostCreditsProc, not popup_visible, so the amount
        // has to be in ex_nRewardMoney before this runs.
        demo.shoot("popup6_reward", lobby, [lobby] { lobby->hostCreditsProc(); });
    }
    // One row per picture: three language codes, each with message kinds 0 and 1.
    struct Bar {
        const char* name;
        std::int8_t language;
        int kind;
    } bars[] = {{"msgbar_en_maxbet", 1, 0}, {"msgbar_en_chips", 1, 1},   {"msgbar_ko_maxbet", 0, 0},
                {"msgbar_ko_chips", 0, 1},  {"msgbar_th_maxbet", 11, 0}, {"msgbar_th_chips", 11, 1}};
    for (const Bar& bar : bars) {
        resetPlayer(100000);
        // Must follow resetPlayer, which sets the language back to 1.
        ex_cLanguage = bar.language;
        auto* table = FrameDemoTable::make();
        const int kind = bar.kind;
        demo.shoot(bar.name, table, [table, kind] {
            table->m_cState = 11;
            table->setMessageBar(kind);
        });
    }
    {
        // resetPlayer also puts the grade back to 0, so check_level starts from the lowest grade
        // with a large balance.
        resetPlayer(60000000);
        auto* lobby = FrameDemoLobby::make();
        demo.shoot(
            "levelup_fireworks", lobby,
            [lobby] {
                check_level();
                lobby->setLvlUp();
            },
            0.6f);
    }
    {
        resetPlayer(3000);
        auto* table = FrameDemoTable::make();
        demo.shoot(
            "stack_rack_win", table,
            [table] {
                table->m_cState = 11;
                // The pointers start out null, as there is no earlier stack to replace. The large
                // stack must be built before copy_betChip, which uses it as the source.
                eng::Sprite* stack = nullptr;
                table->reset_betChip_Money(stack, 1234500, 5, table->cx(), table->cy());
                eng::Sprite* small = nullptr;
                table->reset_betChip_Money(small, 2500, 5, table->cx() - 100, table->cy());
                eng::Sprite* copy = nullptr;
                table->copy_betChip(stack, copy, table->cx() + 100, table->cy());
                table->m_chipRack.setSelected(4);
                table->setBettingChip();
                table->reset_betChip_btn(true);
                // Keeps the balance from before the win: ex_lTmpMyMoney stays at 3000 while
                // ex_lMyMoney becomes 4000. Swapping these two lines would lose the difference of
                // 1000.
                ex_lTmpMyMoney = ex_lMyMoney;
                ex_lMyMoney += 1000;
                table->setPlusMoney(1000);
                table->m_nCountStep = moneyCountStep(1000);
            },
            1.1f);
    }
    // Takes down the last scene while the application still exists, since app is destroyed only
    // when main returns.
    eng::Director::get().reset();
    return 0;
}
