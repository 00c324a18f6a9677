/*
 * Runs the roulette table as a live scene, driven by touches and keys, and checks what the player
 * sees against the game state, the balance and the money file. Tests that bet open the table
 * first, then send touch phases with a frame run after each. The artwork tests instead read pixels
 * of the board, the result badges and the history strip where chips, results and numbers lie.
 * Scene points have y up while picture rows count from the top, so each pixel read flips y.
 */
#include "../support/table_scene_test.h"
#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "frame/chip_stack_plan.h"
#include "frame/comma_number.h"
#include "roulette/rules/roulette_places.h"
#include "roulette/scene/roulette_layer.h"
#include "roulette/scene/roulette_table.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Whether a shown label under the node (itself and all its parents visible) reads exactly this text.
bool shows(const eng::Node* node, const std::string& text) {
    // Stopping here before the children are searched makes a hidden parent hide its whole subtree.
    if (!node->isVisible())
        return false;
    if (const auto* label = dynamic_cast<const eng::Label*>(node); label && label->getString() == text)
        return true;
    for (const eng::Node* child : node->getChildren())
        if (shows(child, text))
            return true;
    return false;
}

// The real table in a running scene, with a game clock that moves with the frames.
class RouletteScene : public TableSceneTest<RouletteLayer> {
protected:
    // Sixty frames make one clock second, by whole-number division: frame 59 still reads the start
    // second, frame 60 the next.
    std::time_t clockNow() const override { return kClockStart + m_frames / 60; }
    bool until(const std::function<bool()>& reached, float limit = 40) { return TableSceneTest::until(reached, limit); }
    void touch(eng::TouchPhase phase, eng::Vec2 at) {
        eng::Director::get().getEventDispatcher().dispatchTouch(phase, at);
        // A frame follows each phase, so a press and its release never fall in the same frame.
        frames(1);
    }
    // A chip dragged from rack position `chip` to the finger place `at`.
    void drag(int chip, eng::Vec2 at) {
        // Rack chips sit 90 apart: chip 0 is at x 60, chip 1 at 150, chip 4 at 420.
        touch(eng::TouchPhase::Began, {60.0f + 90 * chip, 112});
        touch(eng::TouchPhase::Moved, at);
        touch(eng::TouchPhase::Ended, at);
    }
    void open_table() {
        table->popupbtn_touched(17);
        // Tests that drag chips or press Spin rely on the betting state reached here.
        ASSERT_EQ(game().gameState, RO_STATE_BETTING);
    }
    const RouletteGame& game() const { return table->rules().game(); }
};

TEST_F(RouletteScene, ADraggedChipFloatsAboveTheFingerLightsWhatItCoversAndLandsOnItsSpot) {
    open_table();
    touch(eng::TouchPhase::Began, {150, 112}); // the second rack chip
    touch(eng::TouchPhase::Moved, {148, 400}); // over red
    // Red covers 18 numbers, and each one is lit.
    EXPECT_EQ(table->table()->shownHighlights(), 18);
    EXPECT_EQ(table->table()->highlightedSpot(), 143);
    touch(eng::TouchPhase::Moved, {258, 400}); // over the straight 13
    EXPECT_EQ(table->table()->shownHighlights(), 1);
    touch(eng::TouchPhase::Ended, {258, 400});
    EXPECT_EQ(table->table()->shownHighlights(), 0);
    const std::int64_t chip = current_chip(1);
    // Spots 0 and 1 are the straights 0 and 00, so the straight on number n is spot n + 1.
    EXPECT_EQ(game().bets[14], chip);
    // The stake leaves the balance at the drop, not at the spin.
    EXPECT_EQ(ex_lMyMoney, 100000 - chip);
    // The stack lies on the spot's place (17, 282 on the board), where the chip hung 80 above the finger, at
    // half size.
    eng::Node* stack = table->table()->betStack(14);
    ASSERT_NE(stack, nullptr);
    // The stack's position is relative to the board, so the board's own is added to compare it
    // with the finger.
    const eng::Vec2 onScreen = stack->getPosition() + table->table()->getPosition();
    EXPECT_FLOAT_EQ(onScreen.x, 240 + 17);
    EXPECT_FLOAT_EQ(onScreen.y, 200 + 282);
    EXPECT_NEAR(onScreen.y, 400 + 80, 3);
    EXPECT_FLOAT_EQ(stack->getScale(), 0.5f);
}

TEST_F(RouletteScene, ASpinSlidesTheBoardStopsTheBallInTheDrawnPocketAndPaysTheCredit) {
    open_table();
    // With equal stakes on red and black, one of them wins on every pocket but the two green ones,
    // whatever number is drawn.
    drag(1, {148, 400}); // red
    drag(1, {148, 305}); // black
    // This is the balance left after both bets, not the amount bet.
    const std::int64_t staked = ex_lMyMoney;
    touch(eng::TouchPhase::Began, {365, 38});
    touch(eng::TouchPhase::Ended, {365, 38});
    ASSERT_EQ(game().gameState, RO_STATE_SPINNING);
    frames(60);
    EXPECT_NEAR(table->table()->getPositionX(), 248, 0.01); // slid toward the wheel
    ASSERT_TRUE(until([&] { return table->table()->ball().phase() == kBallStopped; }));
    // The ball's resting place is read from the picture and must agree with the number the rules
    // drew.
    EXPECT_EQ(pocket_under_ball(table->table()->ball()), game().result);
    EXPECT_TRUE(table->table()->resultShown());
    const PocketColour colour = pocket_colour(game().result);
    // The winning colour returns its stake plus an equal win. With chips of 1,000, 2,000 comes
    // back of the 2,000 bet; on green nothing does.
    const std::int64_t back = colour == PocketColour::Green ? 0 : 2 * current_chip(1);
    // On a green pocket the balance does not move, so waiting for a change would only run into the
    // time limit.
    if (back > 0) {
        // At the credit the balance is saved at once, but the top bar counts up to it from the old one.
        ASSERT_TRUE(until([&] { return ex_lMyMoney != staked; }));
        EXPECT_TRUE(shows(table, commaNumber(staked)));
        EXPECT_FALSE(shows(table, commaNumber(staked + back)));
    }
    ASSERT_TRUE(until([&] { return game().gameState == RO_STATE_BETTING; }));
    EXPECT_NEAR(table->table()->getPositionX(), 0, 0.01);
    // By the next betting state the count-up must have ended, with the new balance on show.
    EXPECT_TRUE(shows(table, commaNumber(staked + back)));
    EXPECT_EQ(ex_lMyMoney, staked + back);
    std::ifstream file(m_dir / "lumaroMoney.dat", std::ios::binary);
    // Starting at -1 makes a missing file fail the comparison, since the read then leaves the
    // value alone.
    std::int64_t saved = -1;
    file.read(reinterpret_cast<char*>(&saved), sizeof saved);
    EXPECT_EQ(saved, staked + back);
    EXPECT_EQ(game().historyCount, 1);
}

TEST_F(RouletteScene, TheResultNumberSitsNudgedByItsDigits) {
    struct Case {
        const char* text;
        float nudge;
    };
    // In these cases each digit 1 shifts the text by -2, so "11" gets -4, while texts without a 1
    // get -0.5.
    for (Case c : {Case{"11", -4}, Case{"1", -2}, Case{"21", -2}, Case{"00", -0.5f}, Case{"5", -0.5f}})
        EXPECT_FLOAT_EQ(result_number_nudge(c.text), c.nudge) << c.text;
}

TEST_F(RouletteScene, TheInformationPopupShowsWhileItsButtonIsHeldAndTheStripToggles) {
    open_table();
    touch(eng::TouchPhase::Began, {40, 230});
    EXPECT_TRUE(game().look.infoPopupShown);
    touch(eng::TouchPhase::Ended, {40, 230});
    EXPECT_FALSE(game().look.infoPopupShown);
    // A tap opens the strip and a second one, 80 higher, closes it. The shown state and the game's
    // collapsed flag must stay opposite once the frames have run.
    touch(eng::TouchPhase::Began, {240, 200});
    touch(eng::TouchPhase::Ended, {240, 200});
    frames(10);
    EXPECT_TRUE(game().look.historyOpen);
    EXPECT_FALSE(game().historyCollapsed);
    touch(eng::TouchPhase::Began, {240, 280});
    touch(eng::TouchPhase::Ended, {240, 280});
    frames(10);
    EXPECT_FALSE(game().look.historyOpen);
    EXPECT_TRUE(game().historyCollapsed);
}

TEST_F(RouletteScene, NothingIsStakedOnceLeavingStartsAndTheStakeComesBack) {
    open_table();
    drag(2, {148, 400});
    ASSERT_EQ(ex_lMyMoney, 100000 - current_chip(2));
    eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, true);
    eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, false);
    frames(1);
    ASSERT_EQ(ex_cPopupType, 3);
    table->popupbtn_touched(0); // Yes
    // The stake is back as soon as Yes is answered; no frame has run in between.
    EXPECT_EQ(ex_lMyMoney, 100000);
    // The table is still in front while it is being left, so a drag and a Spin press are tried and
    // neither may take money.
    drag(2, {258, 400});
    touch(eng::TouchPhase::Began, {365, 38});
    touch(eng::TouchPhase::Ended, {365, 38});
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(game().total, 0);
    frames(30);
    EXPECT_EQ(front(), "SelectLayer");
}

TEST_F(RouletteScene, TheDumpCarriesTheTable) {
    open_table();
    drag(1, {148, 400});
    Json::Value out;
    table->dumpScreen(out);
    const Json::Value& r = out["roulette"];
    // No spin has been made yet, so there is no result, and -1 stands for that. Pocket 0 is a real
    // pocket and could not serve.
    EXPECT_EQ(r["result"].asInt(), -1);
    EXPECT_EQ(r["bets"].size(), 154u);
    EXPECT_EQ(r["bets"][143].asInt64(), current_chip(1));
    EXPECT_EQ(r["total"].asInt64(), current_chip(1));
    EXPECT_EQ(r["savedTotal"].asInt64(), 0);
    EXPECT_FALSE(r["auto"].asBool());
    EXPECT_EQ(r["ballPhase"].asInt(), 0);
    EXPECT_TRUE(r["history"].isArray());
}

// Where a picture centred at `centre` (y up) is inked at a point (x, y up): its pixel's alpha there.
int inkAt(const eng::Texture* picture, eng::Vec2 centre, float x, float y) {
    // Turns a scene point into a column and a row. A 100 x 50 picture centred at (240, 400) has
    // left 190 and top 425, so the point (200, 420) reads pixel (10, 5). Rounding down keeps a
    // point just outside the left edge at column -1, where a plain cast would give 0.
    const float left = centre.x - static_cast<float>(picture->getPixelsWide()) / 2;
    const float top = centre.y + static_cast<float>(picture->getPixelsHigh()) / 2;
    return picture->pixelAt(static_cast<int>(std::floor(x - left)), static_cast<int>(std::floor(top - y))).a;
}

TEST_F(RouletteScene, TheOutsideSpotsNamesStayClearOfTheChipsLyingOnThem) {
    eng::Texture* board = eng::TextureCache::get().addImage("roulette/Table.webp");
    // A placeholder picture would make the pixel checks below meaningless.
    ASSERT_FALSE(board->isPlaceholder());
    const RoulettePoint at = board_centre(240, 0);
    eng::Sprite* chip = eng::Sprite::createWithSpriteFrameName(stackChipFrameName(0));
    // Chips lie on the board at half size, and half of that is the reach from the centre: an 80
    // wide picture reaches 20 each way.
    const float halfW = chip->getContentSize().width * 0.5f / 2;
    const float halfH = chip->getContentSize().height * 0.5f / 2;
    // The even and odd boxes, the dozens, low and high and the columns carry names; red and black a diamond.
    for (int spot : {142, 145, 146, 147, 148, 149, 150, 151, 152, 153}) {
        const BetSpot& s = spot_table()[static_cast<std::size_t>(spot)];
        // An x not counted from the left is an offset from the screen's middle: 17 becomes 257.
        const float x = s.x + (s.fromLeft ? 0.0f : 240.0f);
        const float y = s.y;
        // The bet stack, and the winnings that land 5 left of it and 5 higher.
        int inked = 0;
        // The searched box grows by 5 only to the left and upward, where the winnings land. Alpha
        // up to 24 passes as empty, so faint edges do not count as ink.
        for (float px = x - halfW - 5; px <= x + halfW; px += 1)
            for (float py = y - halfH; py <= y + halfH + 5; py += 1)
                inked += inkAt(board, {at.x, at.y}, px, py) > 24 ? 1 : 0;
        EXPECT_EQ(inked, 0) << "spot " << spot;
    }
}

TEST_F(RouletteScene, TheResultBadgeStaysOffTheBoard) {
    eng::Texture* board = eng::TextureCache::get().addImage("roulette/Table.webp");
    const RoulettePoint boardAt = board_centre(240, 0);
    const RoulettePoint badgeAt = result_place(240, 0);
    for (const char* name : {"roulette/ViewGreen.webp", "roulette/ViewRed.webp", "roulette/ViewBlack.webp"}) {
        eng::Texture* badge = eng::TextureCache::get().addImage(name);
        ASSERT_FALSE(badge->isPlaceholder()) << name;
        int overlap = 0;
        const int w = badge->getPixelsWide(), h = badge->getPixelsHigh();
        for (int px = 0; px < w; ++px)
            for (int py = 0; py < h; ++py) {
                if (badge->pixelAt(px, py).a <= 24)
                    continue;
                // Takes the centre of the badge pixel back to scene points, the reverse of inkAt.
                // For a 40 x 40 badge, pixel (0, 0) lies 19.5 left of the badge's centre and 19.5
                // above it.
                const float x = badgeAt.x - w / 2.0f + px + 0.5f, y = badgeAt.y + h / 2.0f - py - 0.5f;
                overlap += inkAt(board, {boardAt.x, boardAt.y}, x, y) > 24 ? 1 : 0;
            }
        EXPECT_EQ(overlap, 0) << name;
    }
}

TEST_F(RouletteScene, EveryHistoryPlaceSitsInACellOfItsRowsColour) {
    eng::Texture* strip = eng::TextureCache::get().addImage("roulette/History.webp");
    ASSERT_FALSE(strip->isPlaceholder());
    const eng::Node* history = nullptr;
    // The strip is recognised by its texture among the table's direct children, so it must stay a
    // direct child.
    for (const eng::Node* child : table->getChildren())
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child); sprite && sprite->getTexture() == strip)
            history = child;
    ASSERT_NE(history, nullptr);
    std::vector<float> places;
    // The strip's labels are its number places. Their x is used below as a pixel column, which
    // needs the strip drawn at one point per pixel from its left edge.
    for (const eng::Node* child : history->getChildren())
        if (dynamic_cast<const eng::Label*>(child))
            places.push_back(child->getPositionX());
    ASSERT_EQ(places.size(), 16u);
    const int high = strip->getPixelsHigh();
    // The red and green rows, while filling and once scrolling: the cell is strongly coloured where a label
    // sits and much less so halfway to the next place.
    struct Row {
        float y;
        bool red;
    };
    for (Row row : {Row{73, true}, Row{74, true}, Row{43, false}, Row{44, false}}) {
        auto strength = [&](float x) {
            const eng::Color4B p = strip->pixelAt(static_cast<int>(x), high - static_cast<int>(row.y));
            // How far the wanted channel stands above the stronger of the other two: (200, 40, 60)
            // gives 140 for red, and any grey gives 0.
            return row.red ? p.r - std::max(p.g, p.b) : p.g - std::max(p.r, p.b);
        };
        for (std::size_t k = 0; k < places.size(); ++k) {
            EXPECT_GT(strength(places[k]), 60) << "place " << k << " row " << row.y;
            // The last place has no neighbour to measure toward. For the others, a place of
            // strength 140 needs less than 70 at the midpoint, which shows that the label sits in
            // a cell and not on a gap.
            if (k + 1 < places.size()) {
                EXPECT_LT(strength((places[k] + places[k + 1]) / 2), strength(places[k]) / 2) << "place " << k;
            }
        }
    }
    // The black row's cells are dark at every place.
    for (float x : places) {
        const eng::Color4B p = strip->pixelAt(static_cast<int>(x), high - 14);
        EXPECT_LT(std::max({p.r, p.g, p.b}), 0x40) << x;
    }
}

// At the top grade the largest chip stakes 100,000,000: the amount shrinks to stay inside the TOTAL plate's
// value field (the plate's right part, from 64 points in to 3 points short of its end).
class RouletteSceneAtTheTop : public RouletteScene {
protected:
    void prepare() override {
        ex_cInfo[kInfoGrade] = 5;
        ex_cInfo[kInfoChipRow] = 2;
        // Ten times the largest stake, so the chip can be afforded and the 900,000,000 left cannot
        // be mistaken for the amount looked up by its text.
        ex_lMyMoney = 1000000000;
    }
};

TEST_F(RouletteSceneAtTheTop, TheTotalAmountStaysInsideItsPlate) {
    open_table();
    drag(4, {148, 400}); // red
    ASSERT_EQ(game().total, 100000000);
    frames(1);
    const eng::Label* amount = nullptr;
    const eng::Node* plate = nullptr;
    for (const eng::Node* child : table->getChildren()) {
        if (child->getName() == "common/Total.webp")
            plate = child;
        else if (const auto* label = dynamic_cast<const eng::Label*>(child);
                 label && label->getString() == "100,000,000")
            amount = label;
    }
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(amount, nullptr);
    const eng::Rect field = plate->getBoundingBox();
    const eng::Rect box = amount->getBoundingBox();
    // For a plate from x 100 to 250, the amount must lie between 164 and 247.
    EXPECT_GE(box.minX(), field.minX() + 64);
    EXPECT_LE(box.maxX(), field.maxX() - 3);
}

} // namespace
