/*
 * Draws the betting board, the wheel with its ball and the chip flights, and reports by number
 * when something has ended: 0 for the ball, 1 for a stack at the dealer, 2 for winnings on a spot.
 * A spin runs from wheel_start through update to show_result, and two seconds later to
 * cb_callbackTimer. Bets and winnings are kept per spot in m_betStacks and m_payoutStacks, which
 * hold child nodes or null. A stack that has flown is hidden but stays there until it is replaced
 * or chip_init clears it.
 */
#include "roulette/scene/roulette_table.h"

#include "app/sound.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/chip_stack_plan.h"
#include "frame/screen_pieces.h"
#include "roulette/rules/roulette_places.h"

namespace {

constexpr float kBoardStackScale = 0.5f; // board chips are smaller than the other tables'
constexpr int kBallZ = 3;
constexpr int kResultZ = 40;
constexpr int kHighlightZ = 1;
constexpr int kHighlightBlinkTag = 61;
constexpr const char* kCallbackTimer = "cb_callbackTimer";

eng::Vec2 vec(RoulettePoint p) {
    return {p.x, p.y};
}

eng::Sprite* chipLike(eng::Sprite* model) {
    if (eng::SpriteFrame* frame = model->getSpriteFrame())
        return eng::Sprite::createWithSpriteFrame(frame);
    return eng::Sprite::createWithTexture(model->getTexture(), model->getTextureRect());
}

} // namespace

RouletteTable* RouletteTable::create(float originX, float originY, float width) {
    auto* table = new RouletteTable();
    table->build(originX, originY, width);
    return table;
}

void RouletteTable::build(float originX, float originY, float width) {
    m_ox = originX;
    m_oy = originY;
    m_cx = originX + width / 2;
    setContentSize({width, 480});
    const RoulettePoint wheel = wheel_centre(m_cx, m_oy);
    m_ball = RouletteBall(wheel.x, wheel.y);

    m_board = namedSprite("roulette/Table.webp");
    m_board->setPosition(vec(board_centre(m_cx, m_oy)));
    addChild(m_board, 0);
    const char* wheelPictures[3] = {"roulette/Roulette1.webp", "roulette/Roulette2.webp", "roulette/Roulette3.webp"};
    // Depth follows the index, so the third picture is on top; it is the one place_ball turns. The
    // ball at depth 3 lies above them.
    for (int i = 0; i < 3; ++i) {
        m_wheel[i] = namedSprite(wheelPictures[i]);
        m_wheel[i]->setPosition(vec(wheel));
        addChild(m_wheel[i], i);
    }
    // Green, red, black: show_result picks by this order.
    const char* resultPictures[3] = {"roulette/ViewGreen.webp", "roulette/ViewRed.webp", "roulette/ViewBlack.webp"};
    for (int i = 0; i < 3; ++i) {
        m_resultPictures[i] = namedSprite(resultPictures[i]);
        m_resultPictures[i]->setPosition(vec(result_place(m_cx, m_oy)));
        m_resultPictures[i]->setVisible(false);
        addChild(m_resultPictures[i], kResultZ);
    }
    m_resultLabel = eng::Label::createWithTTF("", "fonts/arial.ttf", 36);
    m_resultLabel->setPosition(vec(result_place(m_cx, m_oy)));
    m_resultLabel->setVisible(false);
    addChild(m_resultLabel, kResultZ + 1);

    auto blinking = [this](const char* picture, RoulettePoint at) {
        eng::Sprite* highlight = namedSprite(picture);
        highlight->setPosition(vec(at));
        highlight->setVisible(false);
        addChild(highlight, kHighlightZ);
        // The blink is started once and runs on; chip_move and hide_highlights change visibility,
        // not the action.
        eng::ActionPtr blink = eng::repeatForever(eng::sequence(eng::fadeIn(0.5f), eng::fadeOut(0.5f)));
        blink->setTag(kHighlightBlinkTag);
        highlight->runAction(std::move(blink));
        return highlight;
    };
    m_zeroHighlights[0] = blinking("roulette/Select3.webp", zero_highlight(m_cx, m_oy, false));
    m_zeroHighlights[1] = blinking("roulette/Select3.webp", zero_highlight(m_cx, m_oy, true));
    for (eng::Sprite*& highlight : m_numberHighlights)
        highlight = blinking("roulette/Select4.webp", number_highlight(m_cx, m_oy, 1));

    m_ballSprite = namedSprite("roulette/Ball.webp");
    m_ballSprite->setScale(1.2f);
    m_ballSprite->setVisible(false);
    addChild(m_ballSprite, kBallZ);
}

void RouletteTable::wheel_start(int pocket, int deflector) {
    playEffect("snd/ro_spin_1.ogg");
    // Started before place_ball reads the position, so the ball doesn't appear for a moment where
    // it last lay.
    m_ball.start(pocket, deflector);
    m_ballSprite->setVisible(true);
    place_ball();
    scheduleUpdate();
}

void RouletteTable::place_ball() {
    m_ballSprite->setPosition(m_ball.x(), m_ball.y());
    m_wheel[2]->setRotation(static_cast<float>(m_ball.wheelAngle()));
}

void RouletteTable::update(float dt) {
    (void)dt;
    if (!m_ball.moving())
        return;
    // One step of the ball for one engine update; dt is not used, so the run is counted in frames,
    // not in seconds.
    const BallFrame frame = m_ball.frame();
    place_ball();
    if (frame.hop)
        playEffect("snd/ro_spin_2.ogg");
    if (frame.stopped) {
        // Updates end before the wait begins, so the stop is handled once. The named timer lets
        // pre_replaceScene cancel the report.
        unscheduleUpdate();
        show_result();
        scheduleOnce([this](float t) { cb_callbackTimer(t); }, kCallbackTimer, 2.0f);
    }
}

void RouletteTable::show_result() {
    const int pocket = m_ball.result();
    const PocketColour colour = pocket_colour(pocket);
    const int picture = colour == PocketColour::Green ? 0 : colour == PocketColour::Red ? 1 : 2;
    for (int i = 0; i < 3; ++i)
        m_resultPictures[i]->setVisible(i == picture);
    char text[4];
    pocket_text(pocket, text);
    m_resultLabel->setString(text);
    const RoulettePoint at = result_place(m_cx, m_oy);
    m_resultLabel->setPosition(at.x + result_number_nudge(text), at.y);
    m_resultLabel->setVisible(true);
}

bool RouletteTable::resultShown() const {
    return m_resultLabel->isVisible();
}

void RouletteTable::cb_callbackTimer(float dt) {
    (void)dt;
    // The ball goes, but the result stays visible until chip_init.
    m_ballSprite->setVisible(false);
    report(0);
}

void RouletteTable::report(int event) {
    if (m_callback)
        m_callback(event);
}

// The spot must be valid, so callers test is_spot first. Its x counts from the left edge or from
// the middle, as fromLeft says: with the middle at 320, an x of -50 gives 270.
eng::Vec2 RouletteTable::spot_place(int spot) const {
    const BetSpot& s = spot_table()[static_cast<std::size_t>(spot)];
    return {(s.fromLeft ? m_ox : m_cx) + s.x, m_oy + s.y};
}

int RouletteTable::spot_z(int spot) const {
    // Chips lie over the board and the highlights.
    return kHighlightZ + 1 + spot_table()[static_cast<std::size_t>(spot)].z;
}

// Builds the stack as one node: the first chip is the parent and the others are its children, so
// they move, hide and shrink with it. Their positions are in the parent's own space, which is why
// the scale is set on the base alone.
eng::Node* RouletteTable::make_stack(std::int64_t amount, eng::Vec2 at, int z) {
    eng::Sprite* base = nullptr;
    eng::Sprite* previous = nullptr;
    for (const StackChip& chip : planChipStack(amount)) {
        // A run of equal chips looks up its frame by name once and copies the chip before it after
        // that. The first chip has nothing to copy from.
        eng::Sprite* sprite = chip.newDenomination || !previous
                                  ? eng::Sprite::createWithSpriteFrameName(stackChipFrameName(chip.denomination))
                                  : chipLike(previous);
        if (!base) {
            base = sprite;
            base->setScale(kBoardStackScale);
            base->setPosition(at);
            addChild(base, z);
        } else {
            sprite->setPosition(stackChildX(), stackChildY(chip.height));
            base->addChild(sprite);
        }
        previous = sprite;
    }
    if (base)
        return base;
    // With no chips in the plan an empty node stands in, so the caller still has something that
    // can fly and report its arrival.
    eng::Node* carrier = eng::Node::create();
    carrier->setPosition(at);
    addChild(carrier, z);
    return carrier;
}

void RouletteTable::chip_init() {
    for (std::size_t s = 0; s < m_betStacks.size(); ++s) {
        for (eng::Node** stack : {&m_betStacks[s], &m_payoutStacks[s]}) {
            if (*stack)
                (*stack)->removeFromParent();
            *stack = nullptr;
        }
        m_betAmounts[s] = 0;
    }
    // show_result shows a picture together with the label, so the label's visibility speaks for
    // both.
    if (m_resultLabel->isVisible()) {
        m_resultLabel->setVisible(false);
        for (eng::Sprite* picture : m_resultPictures)
            picture->setVisible(false);
    }
}

void RouletteTable::chip_set(int spot, std::int64_t amount) {
    if (is_spot(spot)) {
        eng::Node*& stack = m_betStacks[static_cast<std::size_t>(spot)];
        if (stack)
            stack->removeFromParent();
        // The stack is rebuilt, not added to: amount is what the spot holds afterwards, and zero
        // or less leaves it empty.
        stack = amount > 0 ? make_stack(amount, spot_place(spot), spot_z(spot)) : nullptr;
        m_betAmounts[static_cast<std::size_t>(spot)] = amount;
    }
    hide_highlights();
    m_dragSpot = kNoSpot;
}

void RouletteTable::hide_highlights() {
    for (eng::Sprite* highlight : m_zeroHighlights)
        highlight->setVisible(false);
    for (eng::Sprite* highlight : m_numberHighlights)
        highlight->setVisible(false);
    // Forgetting the spot lets chip_move light the same one again.
    m_lastHighlight = kNoSpot;
}

int RouletteTable::shownHighlights() const {
    int shown = 0;
    for (eng::Sprite* highlight : m_zeroHighlights)
        shown += highlight->isVisible() ? 1 : 0;
    for (eng::Sprite* highlight : m_numberHighlights)
        shown += highlight->isVisible() ? 1 : 0;
    return shown;
}

void RouletteTable::chip_move(int spot) {
    m_dragSpot = static_cast<std::int16_t>(spot);
    if (!is_spot(spot) || spot == m_lastHighlight)
        return;
    hide_highlights();
    m_lastHighlight = static_cast<std::int16_t>(spot);
    // A bit set: bit 0 for the first zero highlight, bit kDoubleZero for the second, bits 1 to 36
    // for the numbers. The value 6 has bits 1 and 2 set, so the first two number highlights are
    // moved to 1 and 2 and shown. The loop ends early once the number highlights are used up.
    const std::uint64_t covers = spot_table()[static_cast<std::size_t>(spot)].covers;
    m_zeroHighlights[0]->setVisible(covers & 1);
    m_zeroHighlights[1]->setVisible((covers >> kDoubleZero) & 1);
    std::size_t next = 0;
    for (int n = 1; n <= 36 && next < m_numberHighlights.size(); ++n) {
        if (!((covers >> n) & 1))
            continue;
        eng::Sprite* highlight = m_numberHighlights[next++];
        highlight->setPosition(vec(number_highlight(m_cx, m_oy, n)));
        highlight->setVisible(true);
    }
}

void RouletteTable::chip_select() {
    m_dragSpot = kNoSpot;
}

void RouletteTable::chip_move_zone_dealer(int spot, bool reportArrival) {
    eng::Node* stack = is_spot(spot) ? m_betStacks[static_cast<std::size_t>(spot)] : nullptr;
    if (!stack || !stack->isVisible()) {
        // With nothing to fly the report still comes, after the same 0.4 s as a flight, so the
        // caller needn't tell the cases apart and is not called back before this returns.
        if (reportArrival)
            scheduleOnce([this](float) { report(1); }, "cb_reportDealer", 0.4f);
        return;
    }
    using namespace eng;
    playEffect("snd/chip_send.ogg");
    // The stack is hidden on arrival but kept in m_betStacks; a later call for this spot then
    // takes the branch above.
    stack->runAction(sequence(moveTo(0.4f, vec(dealer_point(m_ox, m_oy))), hide(), callFunc([this, reportArrival] {
                                  if (reportArrival)
                                      report(1);
                              })));
}

void RouletteTable::chip_move_dealer_zone(int spot, std::int64_t amount, bool reportArrival) {
    if (!is_spot(spot))
        return;
    using namespace eng;
    const std::size_t s = static_cast<std::size_t>(spot);
    eng::Node* bet = m_betStacks[s];
    const Vec2 onSpot = bet ? bet->getPosition() : spot_place(spot);
    eng::Node*& payout = m_payoutStacks[s];
    if (payout)
        payout->removeFromParent();
    // One depth below the bet. Even an amount that plans no chips gives a node here, so a
    // requested report still comes.
    payout = make_stack(amount, vec(dealer_point(m_ox, m_oy)), spot_z(spot) - 1);
    payout->setTag(spot);
    playEffect("snd/chip_send.ogg");
    const Vec2 home = vec(player_point(m_ox, m_oy));
    // The winnings take 0.4 s to a place slightly left of and above the bet, report, rest 0.5 s
    // and take another 0.4 s to the player, 1.3 s in all.
    payout->runAction(sequence(moveTo(0.4f, onSpot + Vec2{-5, 5}), callFunc([this, reportArrival] {
                                   if (reportArrival)
                                       report(2);
                               }),
                               delayTime(0.5f), callFunc([] { playEffect("snd/chip_send.ogg"); }), moveTo(0.4f, home),
                               hide()));
    // Waits out the 0.4 s flight and the 0.5 s rest, so bet and winnings leave together.
    if (bet)
        bet->runAction(sequence(delayTime(0.4f + 0.5f), moveTo(0.4f, home), hide()));
}

void RouletteTable::pre_replaceScene() {
    unscheduleUpdate();
    // The wait after a spin may still be running; cancelled, it can't report 0 to a table that is
    // leaving.
    unschedule(kCallbackTimer);
    for (eng::Sprite* highlight : m_zeroHighlights)
        highlight->stopAllActions();
    for (eng::Sprite* highlight : m_numberHighlights)
        highlight->stopAllActions();
}
