#include "baccarat/rules/baccarat_history.h"
#include "baccarat/rules/baccarat_touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The board as text: one string per column, '.' for an empty cell, P, B or T.
std::vector<std::string> columns(const BaccaratHistory& h, int count) {
    std::vector<std::string> out;
    for (int c = 0; c < count; ++c) {
        std::string column;
        for (int r = 0; r < 4; ++r)
            column += ".PBT"[h.cell[4 * c + r]];
        out.push_back(column);
    }
    return out;
}

BaccaratHistory written(const std::string& results) {
    BaccaratHistory h;
    for (char r : results)
        h.write(static_cast<std::int8_t>(r == 'P' ? 1 : r == 'B' ? 2 : 3));
    return h;
}

TEST(BaccaratHistory, AStreakRunsDownItsColumnAndOnIntoTheNext) {
    const BaccaratHistory h = written("BBBBB");
    EXPECT_EQ(columns(h, 3), (std::vector<std::string>{"BBBB", "B...", "...."}));
    EXPECT_EQ(h.count, 5);
    EXPECT_EQ(h.last, 4);
}

TEST(BaccaratHistory, AChangeOfWinnerStartsTheNextColumn) {
    const BaccaratHistory h = written("PPBTTBBBBB");
    EXPECT_EQ(columns(h, 5), (std::vector<std::string>{"PP..", "B...", "TT..", "BBBB", "B..."}));
    // A change right at a column's end goes on at the next column's top without a gap.
    EXPECT_EQ(columns(written("PPPPB"), 2), (std::vector<std::string>{"PPPP", "B..."}));
}

TEST(BaccaratHistory, AFullBoardScrollsOneColumnAndGoesOnAtCell84) {
    std::string results;
    for (int c = 0; c < 22; ++c)
        results += c % 2 == 0 ? "PPPP" : "BBBB";
    BaccaratHistory h = written(results);
    ASSERT_EQ(h.count, 88);
    h.write(2); // the banker again: the streak needs cell 88
    EXPECT_EQ(h.count, 85);
    EXPECT_EQ(h.last, 84);
    const std::vector<std::string> board = columns(h, 22);
    EXPECT_EQ(board.front(), "BBBB") << "the first column has gone";
    EXPECT_EQ(board[20], "BBBB");
    EXPECT_EQ(board[21], "B...");
    h.write(1); // a change: the next column is past the end again
    EXPECT_EQ(h.count, 85);
    EXPECT_EQ(columns(h, 22)[21], "P...");
    EXPECT_EQ(columns(h, 22)[20], "B...");
}

TEST(BaccaratHistory, ClearEmptiesEveryCell) {
    BaccaratHistory h = written("PBTPBT");
    h.clear();
    EXPECT_EQ(h.count, 0);
    for (std::int8_t cell : h.cell)
        EXPECT_EQ(cell, 0);
}

struct Touch {
    float x, y;
    int zone;
};

TEST(BaccaratTouch, ZonesIncludeTheirBounds) {
    const std::vector<Touch> cases = {
        {100, 330, -1}, {121, 330, 0},  {169, 462, 0}, {42, 350, 0},  {41, 350, -1},  {170, 400, -1}, {311, 305, 1},
        {438, 440, 1},  {439, 400, -1}, {212, 298, 2}, {281, 456, 2}, {282, 400, -1}, {200, 400, -1}, {240, 297, -1},
    };
    for (const Touch& t : cases)
        EXPECT_EQ(bac_zone_at(t.x, t.y), t.zone) << t.x << "," << t.y;
}

TEST(BaccaratTouch, TheHistoryBoardAnswersOnItsHandleAndStrip) {
    EXPECT_TRUE(bac_history_hit(240, 230, 480, false));  // the handle
    EXPECT_TRUE(bac_history_hit(10, 200, 480, false));   // the strip
    EXPECT_FALSE(bac_history_hit(0, 200, 480, false));   // the strip's left edge is outside
    EXPECT_FALSE(bac_history_hit(100, 230, 480, false)); // above the strip, beside the handle
    EXPECT_FALSE(bac_history_hit(240, 250, 480, false));
    EXPECT_TRUE(bac_history_hit(240, 290, 480, true));  // the handle rises with the open board
    EXPECT_FALSE(bac_history_hit(300, 290, 480, true)); // beside it
    EXPECT_TRUE(bac_history_hit(100, 270, 480, true));
    EXPECT_FALSE(bac_history_hit(100, 275, 480, true));
}

} // namespace
