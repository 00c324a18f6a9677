/*
 * Tests the free helpers that bring a table's labels, buttons, seats and shoe card into line with
 * the state of the game. Several are meant to be called again and again with the wanted state, and
 * compare it with a variable held by the caller, so that an unchanged state leaves a running
 * animation or an existing sprite alone. The tests therefore call them twice with the same values
 * as well as with new ones.
 */
#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/card_shoe.h"
#include "frame/seat_panel.h"
#include "frame/table_look.h"
#include "frame_layer_fixture.h"

#include <string>

namespace {

using TableLookTest = FrameLayerTest;

TEST_F(TableLookTest, TotalPlateShrinksALongAmountIntoItsFieldAndGrowsBackForAShortOne) {
    eng::Label* total = eng::Label::createWithTTF("0", "fonts/arial.ttf", 20);
    show(total);

    showTotalPlate(total, "1,000");
    EXPECT_EQ(total->getString(), "1,000");
    EXPECT_FLOAT_EQ(total->getScaleX(), 1.f);

    showTotalPlate(total, "100,000,000,000,000");
    // The content size ignores the scale, so width times scale is the width as drawn, which must
    // be exactly the field's 108.
    const float width = total->getContentSize().width;
    // Makes sure the text really is too wide; otherwise the check of the scale would prove
    // nothing.
    ASSERT_GT(width, 108.f);
    EXPECT_FLOAT_EQ(total->getScaleX() * width, 108.f);

    // The scale is worked out anew for each text, or a short amount would stay squeezed after a
    // long one.
    showTotalPlate(total, "5");
    EXPECT_FLOAT_EQ(total->getScaleX(), 1.f);
}

TEST_F(TableLookTest, SetLabelWritesOnlyANewTextAndSkipsAMissingLabel) {
    eng::Label* label = eng::Label::createWithTTF("12", "fonts/arial.ttf", 20);
    show(label);
    setLabel(label, "13");
    EXPECT_EQ(label->getString(), "13");
    // There is nothing to compare here: the test passes if the call returns.
    setLabel(nullptr, "14"); // a label not built at this table
}

TEST_F(TableLookTest, ButtonBeatStartsOnceAndStopsAtTheNormalSize) {
    eng::Sprite* button = eng::Sprite::create("common/ChipWin0.webp");
    show(button);
    bool shown = false;

    syncButtonBeat(button, true, shown);
    EXPECT_TRUE(shown);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);
    seconds(0.1f);
    EXPECT_GT(button->getScaleX(), 1.f);

    // Asked again while it beats: the beat goes on where it is.
    const float midBeat = button->getScaleX();
    syncButtonBeat(button, true, shown);
    EXPECT_FLOAT_EQ(button->getScaleX(), midBeat);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);

    syncButtonBeat(button, false, shown);
    EXPECT_FALSE(shown);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    // Stopping the action alone would freeze the button at whatever size it had, so the scale has
    // to be put back too.
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.f);
}

TEST_F(TableLookTest, SeatPanelShowsEachNewPlayerInPlaceOfTheOneBefore) {
    eng::Node* table = show(eng::Node::create());
    eng::Sprite* panel = addSeatPanel(table, {100, 200}, false);
    EXPECT_EQ(panel->getParent(), table);
    EXPECT_FALSE(panel->isVisible());
    ASSERT_NE(seatPanelMoney(panel), nullptr);
    ASSERT_NE(seatPanelName(panel), nullptr);
    // Counted before any player sits down, so each later check can allow exactly one child more.
    const std::size_t labels = panel->getChildren().size();

    struct Case {
        const char* name;
        bool defaultPicture;
        int nameIndex;
        const char* picture;
    } cases[] = {{"Mira", false, 7, "npc/NPC07.webp"},
                 {"Tom", false, 12, "npc/NPC12.webp"},
                 {"Ada", true, 3, "npc/Default.webp"}};
    for (const Case& c : cases) {
        // The index is padded to two digits, so 7 gives NPC07 and 12 gives NPC12. With the default
        // picture asked for, the index 3 plays no part in the choice.
        showSeatPlayer(panel, c.name, c.defaultPicture, c.nameIndex);
        EXPECT_EQ(seatPanelName(panel)->getString(), c.name);
        ASSERT_EQ(panel->getChildren().size(), labels + 1) << c.name; // one picture, the last player's
        EXPECT_EQ(panel->getChildren().back()->getName(), c.picture);
    }
}

TEST_F(TableLookTest, SeatBubbleChangesOnlyWithTheRulesBubble) {
    eng::Node* table = show(eng::Node::create());
    // The caller keeps the bubble's number and its sprite between calls; the helper updates both
    // through references.
    std::int8_t shown = 0;
    eng::Sprite* bubble = nullptr;

    syncSeatBubble(table, {100, 200}, 2, shown, bubble);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getName(), "hurry/Hurry2.webp");
    EXPECT_EQ(bubble->getPosition(), (eng::Vec2{100, 250}));
    EXPECT_EQ(bubble->getParent(), table);

    eng::Sprite* first = bubble;
    syncSeatBubble(table, {100, 200}, 2, shown, bubble);
    // The same number must leave the sprite in place and not build an equal one.
    EXPECT_EQ(bubble, first);

    syncSeatBubble(table, {100, 200}, 1, shown, bubble);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getName(), "hurry/Hurry1.webp");
    // The old bubble has left the table, not just the caller's pointer.
    EXPECT_EQ(table->getChildren().size(), 1u);

    syncSeatBubble(table, {100, 200}, 0, shown, bubble);
    EXPECT_EQ(bubble, nullptr);
    EXPECT_TRUE(table->getChildren().empty());
}

TEST_F(TableLookTest, ShoeRockStepsEveryTenthOfASecondBackAtTheMouthUntilStopped) {
    eng::Sprite* card = show(eng::Sprite::create("common/ChipWin0.webp"));
    const eng::Vec2 mouth{300, 500};
    card->setPosition(mouth);
    int steps = 0;
    eng::Vec2 atStep;
    startShoeRock(
        card, mouth, [] { return false; },
        [&] {
            ++steps;
            // Noted inside the callback, because the card is back at the mouth at the moment of a
            // step and may be elsewhere between two steps.
            atStep = card->getPosition();
        });

    seconds(1.0f);
    // Ten steps fit into a second; one either way allows for rounding to whole frames.
    EXPECT_GE(steps, 9);
    EXPECT_LE(steps, 11);
    EXPECT_EQ(atStep, mouth);

    stopShoeRock(card);
    const int stoppedAt = steps;
    seconds(0.5f);
    EXPECT_EQ(steps, stoppedAt);
}

} // namespace
