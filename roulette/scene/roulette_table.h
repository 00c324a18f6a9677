#pragma once

#include "engine/node.h"
#include "roulette/rules/roulette_ball.h"
#include "roulette/rules/roulette_spots.h"

#include <array>
#include <cstdint>
#include <functional>

namespace eng {
class Label;
class Sprite;
} // namespace eng

// The wheel and the board as the player sees them: the board picture, the three wheel pictures, the ball, the
// result display, the highlights of the numbers a dragged chip would cover, and the chip stacks lying on the
// board with their flights to the dealer and back to the player. It sits in the roulette scene at the visible
// origin + (0, 200); everything here is in its own coordinates. The ball's motion is RouletteBall; this layer
// only places the pictures from it.
class RouletteTable : public eng::Layer {
public:
    // Events for the owner: 0 ball stopped (2 s after the stop), 1 losing chips reached the dealer, 2 winnings
    // reached the board.
    using Callback = std::function<void(int event)>;

    static RouletteTable* create(float originX, float originY, float width);

    void addCallbackFunc(Callback callback) { m_callback = std::move(callback); }
    void wheel_start(int pocket, int deflector);
    void update(float dt) override;
    void cb_callbackTimer(float dt);

    void chip_init();
    void chip_set(int spot, std::int64_t amount);
    void chip_move(int spot);
    void chip_select();
    void chip_move_zone_dealer(int spot, bool report);
    void chip_move_dealer_zone(int spot, std::int64_t amount, bool report);
    void pre_replaceScene();

    const RouletteBall& ball() const { return m_ball; }
    bool resultShown() const;
    eng::Node* betStack(int spot) const { return m_betStacks[static_cast<std::size_t>(spot)]; }
    int highlightedSpot() const { return m_lastHighlight; }
    int shownHighlights() const;

private:
    RouletteTable() = default;
    void build(float originX, float originY, float width);
    void place_ball();
    void show_result();
    void hide_highlights();
    eng::Vec2 spot_place(int spot) const;
    int spot_z(int spot) const;
    // A stack of chips for the amount at a place, scaled 0.5; an empty carrier when the amount shows no chip.
    eng::Node* make_stack(std::int64_t amount, eng::Vec2 at, int z);
    void report(int event);

    float m_ox = 0, m_oy = 0, m_cx = 240;
    RouletteBall m_ball;
    Callback m_callback;

    eng::Sprite* m_board = nullptr;
    eng::Sprite* m_wheel[3] = {};
    eng::Sprite* m_ballSprite = nullptr;
    eng::Sprite* m_resultPictures[3] = {}; // green, red, black
    eng::Label* m_resultLabel = nullptr;
    eng::Sprite* m_zeroHighlights[2] = {};
    std::array<eng::Sprite*, 18> m_numberHighlights{};
    std::int16_t m_lastHighlight = kNoSpot;
    std::int16_t m_dragSpot = kNoSpot;

    std::array<eng::Node*, kSpotCount> m_betStacks{};
    std::array<eng::Node*, kSpotCount> m_payoutStacks{};
    std::array<std::int64_t, kSpotCount> m_betAmounts{};
};
