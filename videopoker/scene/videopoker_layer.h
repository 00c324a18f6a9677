#pragma once

#include "engine/input.h"
#include "frame/table_layer.h"
#include "videopoker/rules/hold_advice.h"
#include "videopoker/rules/videopoker_rules.h"
#include "videopoker/rules/videopoker_view.h"

#include <array>
#include <optional>

class CoachCaption;
class CoachFrame;

namespace eng {
class Label;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
} // namespace eng

// The video poker machine: the main hand of five big cards, four half-size extra hands above it, the hold
// markers and buttons, the buy buttons, the play buttons, the rank pictures, the lights and the marquee. The
// game itself is VideoPokerRules; this layer draws what the rules' look says, turns the cards the rules ask
// for and tells the rules when each turn ends, and passes the frame's callbacks on.
class VideoPokerLayer : public TableLayer<VideoPokerView, VideoPokerRules> {
public:
    static eng::Scene* createScene();
    static VideoPokerLayer* create();

    // --- ScreenInfo -------------------------------------------------------------------------------------
    const char* screenName() const override { return "VideoPokerLayer"; }
    int screenState() const override { return m_rules.machine().gameState; }
    int screenTick() const override { return m_rules.machine().tick; }
    void dumpScreen(Json::Value& out) const override;

    // --- framework callbacks ----------------------------------------------------------------------------
    void cb_VideoPokerTimer(float dt);
    void cb_gamebtn_touched(eng::MenuItem* sender);
    void cb_holdbtn_touched(eng::MenuItem* sender);
    void cb_moredealbtn_touched(eng::MenuItem* sender);
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    void cb_replaceTimer(float dt) override;

    // Where the pictures lie.
    eng::Vec2 mainCardPlace(int pos) const;
    eng::Vec2 cardPlace(int hand, int pos) const;
    eng::Vec2 extraHandPlace(int hand) const; // the buy button's place of extra hand 1..4
    // The main card whose touch rectangle holds the point, or -1.
    int mainCardAt(eng::Vec2 at) const;
    // The extra hand 1..4 whose bought-hand area holds the point, or 0.
    int extraHandAt(eng::Vec2 at) const;

    // --- VideoPokerView ---------------------------------------------------------------------------------
    void turnCard(const CardTurn& turn) override;

protected:
    VideoPokerLayer();
    ~VideoPokerLayer() override;
    bool initMachine();

private:
    // Building (videopoker_layer_build.cpp).
    void buildMachine();
    void buildCards();
    void buildButtons();
    void buildRanks();
    void buildListeners();

    // Cards (videopoker_layer_cards.cpp).
    void showCard(int hand, int pos, std::int8_t shown);
    void cb_halfTurn_done(const CardTurn& turn);
    void cb_turn_done(const CardTurn& turn);
    float cardScale(int hand) const { return hand == 0 ? 1.f : 0.5f; }

    // Mirroring the rules' look (videopoker_layer_look.cpp).
    void syncLook() override;
    void syncButtons();
    void syncCards();
    void syncRanks();
    void syncMachine();
    void marqueeStep();

    // The coach: the best hold framed on the cards, its expected return and the player's
    // (videopoker_layer_coach.cpp).
    void buildCoach();
    void syncCoach();
    void dumpCoach(Json::Value& out) const;

    // Leaving: the table's animations stop and its buttons go off (videopoker_layer.cpp).
    void stopTable() override;

    int m_touchCard = -1; // the main card a touch began on
    int m_touchHand = 0;  // the bought hand a touch began on

    // Cards by hand and position, what each shows, and those turning now.
    eng::Sprite* m_cards[kVpHands][kVpCards] = {};
    std::int8_t m_cardShown[kVpHands][kVpCards] = {};
    bool m_turning[kVpHands][kVpCards] = {};
    std::array<eng::Sprite*, kVpCards> m_holdMarkers{};

    // Buttons and their grey copies.
    eng::Menu* m_menu = nullptr;
    std::array<eng::MenuItemImage*, kVpButtonCount> m_buttons{};
    std::array<eng::Sprite*, kVpButtonCount> m_greyButtons{};
    std::array<eng::MenuItemImage*, kVpCards> m_holdButtons{};
    std::array<eng::Sprite*, kVpCards> m_greyHolds{};
    std::array<eng::MenuItemImage*, kVpExtraHands> m_buyButtons{};
    std::array<eng::Sprite*, kVpExtraHands> m_greyBuys{};
    std::array<eng::Sprite*, kVpExtraHands> m_boughtFrames{};
    bool m_dealPulsing = false;

    // Rank lights and pictures by hand.
    std::array<eng::Sprite*, kVpHands> m_rankLights{};
    std::array<eng::Sprite*, kVpHands> m_rankPictures{};
    std::array<std::int8_t, kVpHands> m_rankCodes{};

    // The machine.
    std::array<eng::Sprite*, 2> m_lights{};
    std::array<eng::Sprite*, 3> m_marquee{};
    int m_marqueeTop = 0;
    bool m_marqueeRunning = false;
    eng::Sprite* m_sign = nullptr;
    eng::Sprite* m_payTable = nullptr;
    eng::Label* m_betCaption = nullptr;
    eng::Label* m_totalLabel = nullptr;

    // The coach's marks (none when the coach is left out) and the ranking of the hand dealt.
    std::array<CoachFrame*, kVpCards> m_coachFrames{};
    CoachCaption* m_coachCaption = nullptr;
    std::optional<HoldAdvice> m_holdAdvice;
};
