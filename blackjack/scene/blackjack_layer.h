#pragma once

#include "blackjack/rules/blackjack_rules.h"
#include "blackjack/rules/blackjack_view.h"
#include "blackjack/scene/table_places.h"
#include "frame/table_layer.h"

#include <array>
#include <vector>

class CoachCaption;
class CoachFrame;

namespace eng {
class Label;
class Scene;
class Sprite;
class UIButton;
} // namespace eng

// The blackjack table: five seats around the dealer, the shoe, the seven table buttons and the chip rack.
// The game itself is BlackjackRules; this layer draws what the rules' look says, flies the cards and chips
// the rules ask for and tells the rules when they land, and passes the frame's callbacks on.
class BlackjackLayer : public TableLayer<BlackjackView, BlackjackRules> {
public:
    static eng::Scene* createScene();
    static BlackjackLayer* create();

    // --- ScreenInfo -------------------------------------------------------------------------------------
    const char* screenName() const override { return "BlackjackLayer"; }
    int screenState() const override { return m_rules.table().gameState; }
    int screenTick() const override { return m_rules.table().tick; }
    void dumpScreen(Json::Value& out) const override;

    // --- framework callbacks ----------------------------------------------------------------------------
    void cb_BlackjackTimer(float dt);
    void cb_chipbtn_touched(eng::UIButton* sender, eng::TouchPhase phase);
    void cb_gamebtn_touched(eng::MenuItem* sender);
    void cb_replaceTimer(float dt) override;

    // --- BlackjackView ----------------------------------------------------------------------------------
    void flyCard(const CardFlight& flight) override;
    void flyChips(const ChipFlight& flight) override;
    void peekHoleCard() override;
    void startShuffleLoop() override;
    void stopShuffleLoop() override;
    void removeAllCards() override;
    void hideAllCards() override;
    void moveSplitCard(int place, int seat, int hand) override;
    void seatChanged(int seat) override;
    void stopSounds() override { stopEffect(); }
    void hideMessageBar() override { m_msgBar->setVisible(false); }
    void enableChipRack(bool enable) override { reset_betChip_btn(enable); }
    void rebuildDealer() override;

protected:
    BlackjackLayer();
    ~BlackjackLayer() override;
    bool initTable();

private:
    // Building (blackjack_layer_build.cpp).
    void buildTable();
    void buildButtons();
    void buildSeats();
    void buildMarkers();
    void buildGuides();
    void buildInsurancePopup();

    // The coach: the best play on its button, and the answer to the insurance question
    // (blackjack_layer_coach.cpp).
    void buildCoach();
    void syncCoach();
    void dumpCoach(Json::Value& out) const;

    // Mirroring the rules' look (blackjack_layer_look.cpp).
    void syncLook() override;
    void syncButtons();
    void syncMarkers();
    void syncSeats();
    void syncStacks();
    void syncLabels();
    void syncGuides();
    void moveSearchPicture(int tick);

    // Leaving: the table's animations stop and its buttons go off (blackjack_layer.cpp).
    void stopTable() override;

    // The insurance question's popup (blackjack_layer.cpp).
    void popupShown(char type) override;
    void popupClosing() override;

    // Flights (blackjack_layer_flights.cpp).
    void flyPayoutHome(const ChipFlight& flight, eng::Node* payout);
    void landCard(const CardFlight& flight, eng::Vec2 at);
    void liftDealerCards(bool lifted);

    TablePlaces m_places{{0, 0}};

    // The table.
    eng::Sprite* m_dealer = nullptr;
    eng::Label* m_dealerCount = nullptr;
    eng::Label* m_remainLabel = nullptr;
    eng::Sprite* m_shoeCard = nullptr;    // the card at the shoe mouth
    eng::Sprite* m_shuffleCard = nullptr; // its copy that rocks during the shuffle
    eng::Sprite* m_holeBack = nullptr;    // the dealer's face-down card
    eng::UIButton* m_userCircle = nullptr;
    eng::Label* m_betCaption = nullptr;
    eng::Label* m_totalLabel = nullptr;

    // Buttons and their grey copies, by tag.
    eng::Menu* m_buttonMenu = nullptr;
    std::array<eng::MenuItemImage*, kTableButtonCount> m_buttons{};
    std::array<eng::Sprite*, kTableButtonCount> m_greyButtons{};
    bool m_dealPulsing = false;

    // Seats.
    std::array<eng::Sprite*, kSeatCount> m_panels{};
    std::array<eng::Sprite*, kSeatCount> m_faces{};
    std::array<eng::Sprite*, kSeatCount> m_bubbles{};
    std::array<std::int8_t, kSeatCount> m_bubbleShown{};
    std::array<eng::Label*, kSeatCount> m_stakeLabels{};
    std::array<std::array<eng::Sprite*, kHandsPerSeat>, kSeatCount> m_anchors{};
    std::array<std::array<eng::Label*, kHandsPerSeat>, kSeatCount> m_handLabels{};

    // Chips lying on the table, and what they show.
    eng::Sprite* m_stacks[kSeatCount][kHandsPerSeat][kSlotsPerHand] = {};
    std::int32_t m_stackAmounts[kSeatCount][kHandsPerSeat][kSlotsPerHand] = {};

    // Markers, signs and results.
    std::array<eng::Sprite*, kMarkerCount> m_markers{};
    std::array<std::array<eng::Sprite*, 2>, kSeatCount + 1> m_blackjackSigns{};
    std::array<eng::Sprite*, kSeatCount> m_winBack{};
    std::array<eng::Sprite*, kSeatCount> m_winFront{};
    std::array<eng::Sprite*, kSeatCount> m_lose{};
    std::array<eng::Sprite*, kSeatCount> m_push{};
    std::array<SeatResult, kSeatCount> m_resultShown{};
    eng::Sprite* m_turnPointer = nullptr;
    eng::Sprite* m_circleGuide = nullptr;
    eng::Sprite* m_betPointer = nullptr;
    eng::Sprite* m_finger = nullptr;
    eng::Sprite* m_search[2] = {};

    // Cards on the table this game, by card place.
    std::vector<eng::Sprite*> m_cards;

    // The insurance question.
    eng::Label* m_insuranceText = nullptr;
    eng::Sprite* m_insuranceDealer = nullptr;

    // The coach's marks; none when the coach is left out.
    CoachFrame* m_coachFrame = nullptr;
    CoachCaption* m_coachCaption = nullptr;
    CoachFrame* m_coachInsuranceFrame = nullptr;
    CoachCaption* m_coachInsurance = nullptr;
};
