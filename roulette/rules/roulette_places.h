#pragma once

#include <cstring>

// Places of the wheel layer's pictures, in the layer's own coordinates with cx = its centre line (the visible
// centre x) and oy = the visible origin y. Plain numbers, so the scene and the tests read the same ones.
struct RoulettePoint {
    float x, y;
};

inline RoulettePoint wheel_centre(float cx, float oy) {
    return {cx - 304, oy + 240};
}
inline RoulettePoint board_centre(float cx, float oy) {
    return {cx + 52, oy + 240};
}
inline RoulettePoint result_place(float cx, float oy) {
    return {cx - 156, oy + 410};
}
// The dealer's chips above the board's left end and the player's below it.
inline RoulettePoint dealer_point(float ox, float oy) {
    return {ox + 10, oy + 240 + 250};
}
inline RoulettePoint player_point(float ox, float oy) {
    return {ox + 10, oy + 240 - 250};
}

// Highlights of covered numbers: 0 and 00 above the grid, number n = 3r + c + 1 on its cell.
inline RoulettePoint zero_highlight(float cx, float oy, bool doubleZero) {
    return {cx + (doubleZero ? 131.0f : 33.0f), oy + 449};
}
inline RoulettePoint number_highlight(float cx, float oy, int n) {
    const int r = (n - 1) / 3;
    const int c = (n - 1) % 3;
    return {cx + 17 + 65.0f * c, oy + 411 - 32.0f * r};
}

// The result number's nudge left of its place, so the digits sit centred on the disc: 4 points for "11",
// 2 for a number with one digit 1, half a point otherwise.
inline float result_number_nudge(const char* text) {
    if (std::strcmp(text, "11") == 0)
        return -4;
    return std::strchr(text, '1') ? -2 : -0.5f;
}
