#pragma once

#include "frame/table_layer.h"
#include "slot/rules/slot_rules.h"
#include "slot/rules/slot_view.h"
#include "slot/scene/slot_places.h"

#include <array>

class SlotListView;

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
} // namespace eng

// The slot machine: the machine with its three reel windows, the pay table and its highlights, the line
// markers and win lines, the lights and the machine's buttons. The game itself is SlotRules; this layer draws
// what the rules' look says, runs the three reels the rules start and tells the rules when they stop, and
// passes the frame's callbacks on.
class SlotmachineLayer : public TableLayer<SlotView, SlotRules> {
public:
    static eng::Scene* createScene();
    static SlotmachineLayer* create();

    // --- CasinoBaseLayer --------------------------------------------------------------------------------
    void pre_replaceScene() override;
    void popupbtn_touched(int tag) override;

    // --- ScreenInfo -------------------------------------------------------------------------------------
    const char* screenName() const override { return "SlotmachineLayer"; }
    int screenState() const override { return m_rules.machine().gameState; }
    int screenTick() const override { return m_rules.machine().tick; }
    void dumpScreen(Json::Value& out) const override;

    // --- framework callbacks ----------------------------------------------------------------------------
    void cb_SlotmachineTimer(float dt);
    void cb_gamebtn_touched(eng::MenuItem* sender);
    void cb_SlotRollong_done(SlotListView* reel);
    void cb_replaceTimer(float dt) override;

    SlotListView* reel(int index) const { return m_reels[index]; }

    // --- SlotView ---------------------------------------------------------------------------------------
    void startReel(int reel, int stop) override;

protected:
    SlotmachineLayer();
    ~SlotmachineLayer() override;
    bool initMachine();

private:
    // Building (slotmachine_layer_build.cpp).
    void buildMachine();
    void buildReels();
    void buildMarkers();
    void buildLabels();
    void buildButtons();

    // Mirroring the rules' look (slotmachine_layer_look.cpp).
    void syncLook() override;
    void syncButtons();
    void syncMarkers();
    void syncLabels();

    // Leaving: the table's animations stop and its buttons go off (slotmachine_layer.cpp).
    void stopTable() override;

    SlotPlaces m_places{{0, 0}, 0, 0, 0};

    std::array<SlotListView*, kReelCount> m_reels{};
    std::array<eng::Sprite*, kSymbolCount> m_highlights{};
    std::array<eng::Sprite*, 2> m_lights{};
    std::array<eng::Sprite*, kLineCount> m_winLines{};
    std::array<std::array<eng::Sprite*, 4>, kLineCount> m_litMarkers{};
    std::array<std::array<eng::Sprite*, 4>, kLineCount> m_doubledMarkers{};
    eng::Label* m_betCaption = nullptr;
    eng::Label* m_totalLabel = nullptr;

    // Buttons by tag, live and grey; a grey Bet+ or Double still answers with the reason it cannot act.
    eng::Menu* m_buttonMenu = nullptr;
    std::array<eng::MenuItemImage*, kSlotButtonCount> m_buttons{};
    std::array<eng::MenuItemImage*, kSlotButtonCount> m_greyButtons{};
    bool m_spinPulsing = false;
};
