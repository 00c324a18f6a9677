/*
 * Turns a touch point into a betting zone or a hit on the history board by testing fixed
 * rectangles, edges included; it keeps no state.
 */
#include "baccarat/rules/baccarat_touch.h"

#include "baccarat/rules/baccarat_constants.h"

namespace {

struct Area {
    float x0, x1, y0, y1;
    bool contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

constexpr Area kPlayerBar{121, 169, 305, 462};
constexpr Area kPlayerArm{42, 121, 350, 440};
constexpr Area kBankerBar{311, 359, 305, 462};
constexpr Area kBankerArm{359, 438, 350, 440};
constexpr Area kTie{212, 281, 298, 456};

} // namespace

int bac_zone_at(float x, float y) {
    if (kPlayerBar.contains(x, y) || kPlayerArm.contains(x, y))
        return ZONE_PLAYER;
    if (kBankerBar.contains(x, y) || kBankerArm.contains(x, y))
        return ZONE_BANKER;
    if (kTie.contains(x, y))
        return ZONE_TIE;
    return -1;
}

bool bac_history_hit(float x, float y, float width, bool open) {
    const bool inStrip = x > 0 && x < width && y >= 187 && y <= (open ? 274 : 214);
    // The handle is the tab on the board's top edge, so it rises with the open board.
    const float rise = open ? kBacHistoryOpenY - kBacHistoryCollapsedY : 0;
    // Collapsed, the strip ends at 214 and the handle spans 214 to 240. Open, rise is 242 - 182 =
    // 60, so the handle spans 274 to 300, again starting where the strip ends.
    const Area handle{222, 256, 214 + rise, 240 + rise};
    return inStrip || handle.contains(x, y);
}
