#pragma once

#include "baccarat/rules/baccarat_rules.h"
#include "baccarat/rules/baccarat_view.h"
#include "frame/table_layer.h"

#include <array>

namespace eng {
class Label;
class Scene;
class Sprite;
} // namespace eng

// The baccarat table: five seats, the Player, Banker and Tie zones, the shoe, the history board, Rebet and Deal
// and the chip rack. The game itself is BaccaratRules; this layer draws what the rules' look says, flies the
// cards and chips the rules ask for and tells the rules when they land, and passes the frame's callbacks on.
class BaccaratLayer : public TableLayer<BaccaratView, BaccaratRules> {
public:
    static eng::Scene* createScene();
    static BaccaratLayer* create();

    // --- CasinoBaseLayer --------------------------------------------------------------------------------
    void popup_visible(char type, bool closable) override;
    void popupbtn_touched(int tag) override;
    void lvlbtn_touched() override;

    // --- ScreenInfo -------------------------------------------------------------------------------------
    const char* screenName() const override { return "BaccaratLayer"; }
    int screenState() const override { return m_rules.table().gameState; }
    int screenTick() const override { return m_rules.table().tick; }
    void dumpScreen(Json::Value& out) const override;

    // --- framework callbacks ----------------------------------------------------------------------------
    void cb_BaccaratTimer(float dt);
    void cb_gamebtn_touched(eng::MenuItem* sender);
    void cb_replaceTimer(float dt) override;

    // --- BaccaratView -----------------------------------------------------------------------------------
    void flyCard(const BaccaratCardFlight& flight) override;
    void flyChips(const BaccaratChipFlight& flight) override;
    void moveHistoryBoard(bool open) override;
    void startShuffleLoop() override;
    void stopShuffleLoop() override;
    void prepareCards(const std::int8_t codes[6]) override;
    void seatChanged(int seat) override;
    void stopSounds() override { stopEffect(); }
    void hideMessageBar() override { m_msgBar->setVisible(false); }
    void enableChipRack(bool enable) override { reset_betChip_btn(enable); }
    void rebuildDealer() override;

    // Places, for the touch areas and the tests: the seat's panel, its chips on a zone, the k-th card's place.
    eng::Vec2 panelPlace(int seat) const;
    eng::Vec2 chipPlace(int seat, int zone) const;
    eng::Vec2 cardPlace(int side, int index, bool moved) const;

protected:
    BaccaratLayer();
    ~BaccaratLayer() override;
    bool initTable();

private:
    // Building (baccarat_layer_build.cpp).
    void buildTable();
    void buildSeats();
    void buildButtons();
    void buildZones();
    void buildHistory();
    void buildGuides();

    // Mirroring the rules' look (baccarat_layer_look.cpp).
    void syncLook() override;
    void syncButtons();
    void syncZones();
    void syncSeats();
    void syncStacks();
    void syncCards();
    void syncHistory();
    void syncGuides();
    void moveSearchPicture(int tick);

    // Leaving: the table's animations stop and its buttons go off (baccarat_layer.cpp).
    void stopTable() override;

    // Flights (baccarat_layer_flights.cpp).
    void landCard(const BaccaratCardFlight& flight);
    void flyPayoutHome(const BaccaratChipFlight& flight, eng::Node* payout);

    // Touches (baccarat_layer.cpp).
    int touchArea(eng::Vec2 location) const;
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);

    int m_touchArea = -1;

    // The table.
    eng::Sprite* m_dealer = nullptr;
    eng::Label* m_remainLabel = nullptr;
    eng::Sprite* m_flyingCard = nullptr;
    eng::Sprite* m_shoeCard = nullptr;
    std::array<eng::Label*, 2> m_totals{};
    eng::Label* m_betCaption = nullptr;
    eng::Label* m_totalLabel = nullptr;
    std::array<eng::Sprite*, 3> m_zoneMarkers{};
    std::array<bool, 3> m_zoneMarkerShown{};
    eng::Sprite* m_winGlow = nullptr;
    eng::Sprite* m_winBanner = nullptr;
    std::int8_t m_winnerShown = 0;

    // Buttons and their grey copies, by tag.
    eng::Menu* m_buttonMenu = nullptr;
    std::array<eng::MenuItemImage*, kBacButtonCount> m_buttons{};
    std::array<eng::Sprite*, kBacButtonCount> m_greyButtons{};
    bool m_dealPulsing = false;

    // Seats.
    std::array<eng::Sprite*, kBacSeatCount> m_panels{};
    std::array<eng::Label*, kBacSeatCount> m_betLabels{};
    std::array<eng::Sprite*, kBacSeatCount> m_betPlates{};
    std::array<eng::Sprite*, kBacSeatCount> m_bubbles{};
    std::array<std::int8_t, kBacSeatCount> m_bubbleShown{};

    // Chips lying on the table by seat and zone, and what they show.
    eng::Sprite* m_stacks[kBacSeatCount][kZoneCount] = {};
    std::int64_t m_stackAmounts[kBacSeatCount][kZoneCount] = {};

    // The coup's six card faces, by the order of dealing, and whether the player's two moved left.
    std::array<eng::Sprite*, kCoupCards> m_cards{};
    std::array<eng::Vec2, kCoupCards> m_cardPlaces{};
    std::int8_t m_cardsShown = 0;

    // The history board and its markers.
    eng::Sprite* m_history = nullptr;
    eng::Sprite* m_historyArrow = nullptr;
    std::array<std::array<eng::Sprite*, 3>, kHistoryCells> m_cells{};

    // Guides.
    std::array<eng::Sprite*, 3> m_fingers{};
    eng::Sprite* m_search[2] = {};
};
