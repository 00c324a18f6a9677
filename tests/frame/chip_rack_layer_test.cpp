/*
 * Tests the table's chip rack through a real layer in a running scene: the five chip buttons, the
 * ring round the selected chip and its caption. SetUp builds a table with its rack, then each test
 * changes the global balance, grade, row or popup type, calls the table's methods or taps, and
 * reads the result back from the nodes. The class popup tests also check the saved file. Since the
 * state lives in globals, a test sets a value before the call that is meant to use it.
 */
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame_layer_fixture.h"
#include "state/grades.h"
#include "test_layers.h"

namespace {

// A baccarat-like table: grade 0, chip row 1 (500, 1000, 5000, 10000, 50000), with its ring and caption.
class ChipRackTest : public FrameLayerTest {
protected:
    // The base SetUp comes first because show() needs the scene it creates. The row is chosen
    // before setBettingChip() builds the chips, and the ring and caption are handed to the rack
    // before that call too.
    void SetUp() override {
        FrameLayerTest::SetUp();
        ex_cInfo[kInfoChipRow] = 1;
        layer = show(ProbeTableLayer::make());
        ring = eng::Sprite::create("blackjack_table/ChipCursor.webp");
        layer->addChild(ring, 9);
        caption = eng::Label::createWithTTF("", "fonts/arial.ttf", 20);
        // Only the height is set here. The tapping test checks that a new selection moves the
        // caption sideways and leaves this height alone.
        caption->setPositionY(layer->bottom() + 163);
        layer->addChild(caption, 9);
        layer->m_chipRack.setRing(ring);
        layer->m_chipRack.setCaption(caption);
        layer->setBettingChip();
        frames(1);
    }

    // The cast is unchecked but keeps a null pointer null, so a test can still assert that a chip
    // exists before using it.
    eng::UIButton* chip(int i) { return static_cast<eng::UIButton*>(layer->m_chipRack.chip(i)); }
    bool grey(int i) { return chip(i)->getColor() == eng::colors::Gray; }

    ProbeTableLayer* layer = nullptr;
    eng::Sprite* ring = nullptr;
    eng::Label* caption = nullptr;
};

TEST_F(ChipRackTest, RowOfFiveChipsAlongTheBottom) {
    const char* frames[] = {"500.webp", "1K.webp", "5K.webp", "10K.webp", "50K.webp"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(chip(i), nullptr);
        const eng::SpriteFrame* expected = eng::SpriteFrameCache::get().getSpriteFrameByName(frames[i]);
        ASSERT_NE(expected, nullptr) << frames[i];
        EXPECT_EQ(chip(i)->getNormalImage()->getSpriteFrame(), expected) << "position " << i;
        EXPECT_FALSE(chip(i)->isPressedActionEnabled());
        EXPECT_EQ(chip(i)->getTag(), i);
        // Five chips 90 apart are centred on the table: position 0 lies at cx - 180, position 2 at
        // cx and position 4 at cx + 180.
        EXPECT_EQ(chip(i)->getPosition(), eng::Vec2(layer->cx() - 180 + 90 * i, layer->bottom() + 110));
        EXPECT_EQ(chip(i)->getLocalZOrder(), 8);
        EXPECT_EQ(chip(i)->getParent(), layer);
    }
    // No test step has selected a chip yet, so this also pins the starting selection: position 2
    // of 500, 1000, 5000, 10000, 50000.
    EXPECT_EQ(layer->m_chipRack.selectedValue(), 5000);
}

TEST_F(ChipRackTest, UnaffordableChipsTurnGreyAndTheSelectionSlidesDownToOneThatIsNot) {
    ex_lMyMoney = 3000;
    // 3000 pays for 500 and 1000 but not for 5000, so positions 2 to 4 turn grey and the selection
    // drops from 4 to 1, the highest chip still affordable.
    layer->m_chipRack.setSelected(4);
    layer->reset_betChip_btn(true);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(grey(i), i >= 2) << "chip " << i;
        EXPECT_TRUE(chip(i)->isEnabled()) << "grey only warns";
    }
    EXPECT_EQ(layer->m_chipRack.selected(), 1);
    EXPECT_EQ(ring->getPosition(), chip(1)->getPosition());
    EXPECT_TRUE(ring->isVisible());

    ex_lMyMoney = 1000000; // affordable again: the first colours come back, the selection stays
    layer->reset_betChip_btn(true);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(grey(i)) << "chip " << i;
    EXPECT_EQ(layer->m_chipRack.selected(), 1);
}

TEST_F(ChipRackTest, NothingAffordableGreysEveryChipAndKeepsTheSelection) {
    // 50 is below the smallest chip, 500, so there is no position to slide down to and the
    // starting selection 2 stays.
    ex_lMyMoney = 50;
    layer->reset_betChip_btn(true);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(grey(i)) << "chip " << i;
    EXPECT_EQ(layer->m_chipRack.selected(), 2);
}

TEST_F(ChipRackTest, DisabledRackIsGreyWithoutItsRingAndIgnoresTouches) {
    layer->reset_betChip_btn(false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(grey(i));
        EXPECT_FALSE(chip(i)->isEnabled());
    }
    EXPECT_FALSE(ring->isVisible());
    // Chip 4 differs from the selected chip 2, so a touch that got through would show in the
    // selection.
    tap(chip(4)->getPosition());
    EXPECT_EQ(layer->m_chipRack.selected(), 2);
}

TEST_F(ChipRackTest, TappingAChipSelectsItUnlessAPopupIsOpen) {
    layer->reset_betChip_btn(true);
    tap(chip(3)->getPosition());
    EXPECT_EQ(layer->m_chipRack.selected(), 3);
    EXPECT_EQ(ring->getPosition(), chip(3)->getPosition());
    EXPECT_EQ(eng::Audio::get().lastEffect(), "snd/chip_select.ogg");
    EXPECT_EQ(caption->getString(), "10K");
    // The caption starts 82 from the left edge plus an offset that depends on the text, 25 for
    // "10K", which makes 107.
    EXPECT_FLOAT_EQ(caption->getPositionX(), layer->left() + 82 + 25);
    EXPECT_FLOAT_EQ(caption->getPositionY(), layer->bottom() + 163) << "the table keeps its own height";

    // With a popup type other than 0 the same kind of tap must change nothing: chip 3 stays
    // selected although chip 0 was touched.
    ex_cPopupType = 3;
    tap(chip(0)->getPosition());
    EXPECT_EQ(layer->m_chipRack.selected(), 3);
}

TEST_F(ChipRackTest, CaptionOffsetsLineUpShortAndLongValues) {
    struct Case {
        std::int8_t grade;
        std::int8_t row;
        int position;
        const char* text;
        float offset;
    } cases[] = {
        {0, 0, 0, "100", 14},   {0, 0, 2, "1K", 30},     {1, 2, 3, "100K", 20},
        {4, 2, 3, "5M", 31.5f}, {4, 2, 4, "10M", 26.5f}, {5, 2, 4, "100M", 21.5f},
    };
    // Grade, row and position together pick the value, and the text decides the offset: grade 4,
    // row 2, position 4 shows "10M" at left + 82 + 26.5. view_selectbetChipTxt() is called
    // directly, so no tap is involved.
    for (const Case& c : cases) {
        ex_cInfo[kInfoGrade] = c.grade;
        ex_cInfo[kInfoChipRow] = c.row;
        layer->m_chipRack.setSelected(c.position);
        layer->view_selectbetChipTxt();
        EXPECT_EQ(caption->getString(), c.text);
        EXPECT_FLOAT_EQ(caption->getPositionX(), layer->left() + 82 + c.offset) << c.text;
    }
}

TEST_F(ChipRackTest, ConfirmingTheClassPopupOnEntryBuildsTheRackAndSavesTheRow) {
    // A fresh table without a rack yet, as when it is entered.
    layer->removeFromParent();
    frames(1);
    // The row starts at 2 so that pressing button 0 below is a real change.
    ex_cInfo[kInfoChipRow] = 2;
    ex_lMyMoney = 100000;
    auto* table = show(ProbeTableLayer::make());
    table->popup_visible(1, false);
    table->cb_popupbtn_touched(table->m_chipRowButtons[0]);
    EXPECT_TRUE(table->classPopupConfirm());
    EXPECT_EQ(ex_cPopupType, 0);
    ASSERT_NE(table->m_chipRack.chip(0), nullptr);
    EXPECT_EQ(table->m_chipRack.selectedValue(), 1000); // grade 0 row 0, position 2
    EXPECT_EQ(fileBytes("lumaro.dat"), (std::vector<unsigned char>{0, 1, 0, 0, 0, 0, 0, 0}));
    // After OK the two offsets match the confirmed grade 0 and row 0.
    EXPECT_EQ(ex_cTmpChipOffset, 0);
    EXPECT_EQ(ex_cTmpGradeOffset, 0);
}

TEST_F(ChipRackTest, ClosingTheClassPopupAfterChoosingAnotherRowRestoresItAndLeavesTheRack) {
    layer->m_cState = 11;
    // These offsets hold the row and grade the rack was built with. Closing the popup brings the
    // row back to this 1.
    ex_cTmpChipOffset = 1;
    ex_cTmpGradeOffset = 0;
    eng::Node* before = chip(0);
    layer->popup_visible(1, true);
    layer->cb_popupbtn_touched(layer->m_chipRowButtons[0]);
    // The button writes the row at once, before OK is pressed, which is why closing has to restore
    // it.
    ASSERT_EQ(ex_cInfo[kInfoChipRow], 0);
    layer->classPopupClose();
    EXPECT_EQ(ex_cInfo[kInfoChipRow], 1);
    EXPECT_EQ(layer->m_checkMark->getPosition(), eng::Vec2(layer->cx(), layer->cy() - 90));
    // Comparing node pointers proves that the chips were kept, not replaced by equal ones.
    EXPECT_EQ(chip(0), before);
    EXPECT_TRUE(fileBytes("lumaro.dat").empty());

    // OK with the row unchanged outside state 1 rebuilds nothing and writes nothing.
    layer->popup_visible(1, true);
    EXPECT_FALSE(layer->classPopupConfirm());
    EXPECT_EQ(chip(0), before);
    EXPECT_TRUE(fileBytes("lumaro.dat").empty());
}

TEST_F(ChipRackTest, SameGradeAndRowOnlyShowsTheHiddenRackAgain) {
    // The offsets equal the current row and grade, so setBettingChip() keeps the existing chips
    // and only makes them visible.
    ex_cTmpChipOffset = 1;
    ex_cTmpGradeOffset = 0;
    eng::Node* before = chip(2);
    for (int i = 0; i < 5; ++i)
        chip(i)->setVisible(false);
    layer->setBettingChip();
    EXPECT_EQ(chip(2), before);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(chip(i)->isVisible());

    ex_cInfo[kInfoChipRow] = 0; // another row: new chips
    layer->setBettingChip();
    EXPECT_NE(chip(2), before);
    EXPECT_EQ(layer->m_chipRack.selectedValue(), 1000);
}

} // namespace
