#pragma once

#include "engine/input.h"
#include "frame/table_layer.h"
#include "roulette/rules/roulette_rules.h"
#include "roulette/rules/roulette_view.h"

#include <array>

namespace eng {
class Label;
class Scene;
class Sprite;
} // namespace eng
class RouletteTable;

// The roulette table: the wheel layer (RouletteTable) that slides toward the wheel for a spin, the chip rack
// the player drags chips from, the Rebet, Auto and Spin buttons, the history strip, the information popup and
// the first-visit finger guide. The game itself is RouletteRules; this layer draws what the rules' look says,
// runs the flights and the ball they ask for, reports back, and passes the frame's callbacks on.
class RouletteLayer : public TableLayer<RouletteView, RouletteRules> {
public:
    static eng::Scene* createScene();
    static RouletteLayer* create();

    // --- ScreenInfo -------------------------------------------------------------------------------------
    const char* screenName() const override { return "RouletteLayer"; }
    int screenState() const override { return m_rules.game().gameState; }
    int screenTick() const override { return m_rules.game().tick; }
    void dumpScreen(Json::Value& out) const override;

    // --- framework callbacks ----------------------------------------------------------------------------
    void cb_RouletteTimer(float dt);
    void cb_gamebtn_touched(eng::MenuItem* sender);
    void cb_rouletteTable_call(int event);
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void onTouchCancelled(const eng::Touch& touch);
    void cb_replaceTimer(float dt) override;

    RouletteTable* table() const { return m_table; }

    // --- RouletteView -----------------------------------------------------------------------------------
    void chip_init() override;
    void chip_set(int spot, std::int64_t amount) override;
    void chip_move(int spot) override;
    void chip_move_zone_dealer(int spot, bool report) override;
    void chip_move_dealer_zone(int spot, std::int64_t amount, bool report) override;
    void wheel_start(int pocket, int deflector) override;
    void slide_board(bool out) override;
    void move_history(bool open) override;
    void hideMessageBar() override { m_msgBar->setVisible(false); }
    void selectChip(int position) override { m_chipRack.selectChip(position); }
    void enableChipRack(bool enable) override { reset_betChip_btn(enable); }

protected:
    RouletteLayer();
    bool initTable();

private:
    // Building (roulette_layer_build.cpp).
    void buildPictures();
    void buildButtons();
    void buildHistory();
    void buildGuide();
    void buildListeners();

    // Mirroring the rules' look (roulette_layer_look.cpp).
    void syncLook() override;
    void syncButtons();
    void syncHistory();
    void syncGuide();
    void startGuideLoop();
    void showDraggedChip(int chip, eng::Vec2 finger);
    void removeDraggedChip();

    // Leaving: the table's animations stop and its buttons go off (roulette_layer.cpp).
    void stopTable() override;

    RouletteTable* m_table = nullptr;

    eng::Sprite* m_infoButton = nullptr;
    eng::Sprite* m_infoPopup = nullptr;
    eng::Sprite* m_history = nullptr;
    std::array<eng::Label*, kHistorySize> m_historyLabels{};
    eng::Label* m_chipCaption = nullptr;
    eng::Label* m_totalLabel = nullptr;
    static constexpr float kTotalLabelX = 110; // the total stake's label, right of the screen centre

    eng::Menu* m_buttonMenu = nullptr;
    std::array<eng::MenuItemImage*, kRouletteButtonCount> m_buttons{};
    std::array<eng::Sprite*, kRouletteButtonCount> m_greyButtons{}; // Rebet and Spin only
    bool m_spinPulsing = false;

    eng::Sprite* m_dragChip = nullptr; // the chip picture under the finger
    int m_dragChipIndex = -1;          // the rack position it shows
    eng::Sprite* m_guideFinger = nullptr;
    eng::Sprite* m_guideChip = nullptr;
    bool m_guideLooping = false;

    int m_arrowStep = 0; // ticks of the class popup's arrow hint

    bool m_stripTouch = false; // the touch in progress began on the history strip
    bool m_infoTouch = false;  // the touch in progress closes the information popup
};
