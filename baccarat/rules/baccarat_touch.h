#pragma once

// The touch areas of the baccarat table, in points from the visible area's origin (bounds included).

// The betting zone under (x, y): 0 Player, 1 Banker, 2 Tie, or -1 for none. Player and Banker are each a
// narrow upright part and a wide part towards the table's edge.
int bac_zone_at(float x, float y);

// Where the history board's centre stands above the visible area's bottom, collapsed and open.
inline constexpr float kBacHistoryCollapsedY = 182;
inline constexpr float kBacHistoryOpenY = 242;

// Whether (x, y) is on the history board's handle or its strip, with the board collapsed or open; width is the
// visible area's width.
bool bac_history_hit(float x, float y, float width, bool open);
