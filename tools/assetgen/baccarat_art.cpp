// The baccarat table: the three betting zones and their blinking highlights, the Player and Banker plaques,
// the computer seats' bet plates, the history board with its cell markers, and the Deal button.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// The zones picture is 400 x 190, centred 10 points below the screen's centre; in its own coordinates
// (top-left origin) the touch areas are these rectangles.
struct Box {
    double x0, y0, x1, y1;
};
constexpr Box playerBar{81, 23, 129, 180};
constexpr Box playerArm{2, 45, 81, 135};
constexpr Box tieBox{172, 29, 241, 187};
constexpr Box bankerBar{271, 23, 319, 180};
constexpr Box bankerArm{319, 45, 398, 135};

enum class Zone { Player, Banker, Tie };

Color zoneColor(Zone zone) {
    switch (zone) {
        case Zone::Player:
            return hex(0x1e5ac8);
        case Zone::Banker:
            return hex(0xc81e2a);
        case Zone::Tie:
            return hex(0x1d9a3c);
    }
    return hex(0xffffff);
}

struct Point {
    double x, y;
};

// A closed outline through the corners with every corner rounded, the inner ones of an L as well.
void roundedOutline(cairo_t* cr, const std::vector<Point>& corners, double radius) {
    constexpr double kArc = 0.5523; // a cubic's control distance for a quarter circle
    const std::size_t n = corners.size();
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i) {
        const Point& prev = corners[(i + n - 1) % n];
        const Point& at = corners[i];
        const Point& next = corners[(i + 1) % n];
        const double inLength = std::hypot(at.x - prev.x, at.y - prev.y);
        const double outLength = std::hypot(next.x - at.x, next.y - at.y);
        const Point in{(at.x - prev.x) / inLength, (at.y - prev.y) / inLength};
        const Point out{(next.x - at.x) / outLength, (next.y - at.y) / outLength};
        const Point from{at.x - in.x * radius, at.y - in.y * radius};
        const Point to{at.x + out.x * radius, at.y + out.y * radius};
        if (i == 0)
            cairo_move_to(cr, from.x, from.y);
        else
            cairo_line_to(cr, from.x, from.y);
        cairo_curve_to(cr, from.x + in.x * radius * kArc, from.y + in.y * radius * kArc, to.x - out.x * radius * kArc,
                       to.y - out.y * radius * kArc, to.x, to.y);
    }
    cairo_close_path(cr);
}

// The Player and Banker zones are one piece each: the tall bar by the Tie and the arm that holds the name.
void zonePath(cairo_t* cr, Zone zone) {
    constexpr double r = 8;
    switch (zone) {
        case Zone::Player:
            roundedOutline(cr,
                           {{playerBar.x0, playerBar.y0},
                            {playerBar.x1, playerBar.y0},
                            {playerBar.x1, playerBar.y1},
                            {playerBar.x0, playerBar.y1},
                            {playerArm.x1, playerArm.y1},
                            {playerArm.x0, playerArm.y1},
                            {playerArm.x0, playerArm.y0},
                            {playerArm.x1, playerArm.y0}},
                           r);
            break;
        case Zone::Banker:
            roundedOutline(cr,
                           {{bankerBar.x0, bankerBar.y0},
                            {bankerBar.x1, bankerBar.y0},
                            {bankerArm.x0, bankerArm.y0},
                            {bankerArm.x1, bankerArm.y0},
                            {bankerArm.x1, bankerArm.y1},
                            {bankerArm.x0, bankerArm.y1},
                            {bankerBar.x1, bankerBar.y1},
                            {bankerBar.x0, bankerBar.y1}},
                           r);
            break;
        case Zone::Tie:
            roundedRect(cr, tieBox.x0, tieBox.y0, tieBox.x1 - tieBox.x0, tieBox.y1 - tieBox.y0, r);
            break;
    }
}

TextStyle printLetters(double size) {
    TextStyle style;
    style.size = size;
    style.fill = hex(0xfff6d8);
    style.outline = hex(0x000000, 0.5);
    style.outlineWidth = 0.8;
    return style;
}

// How far a zone's name stands in from its arm's outer end, and the widest it may be there.
// The history board's tab spans the collapsed board's touch handle across (x 222 to 256 at the table).
constexpr double kHistoryTabHalfWidth = 17;

constexpr double kNameInset = 29;
constexpr double kNameWidth = 50;

TextStyle nameLetters(double size) {
    TextStyle style = printLetters(size);
    style.maxWidth = kNameWidth;
    return style;
}

void drawZones(const Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (Zone zone : {Zone::Player, Zone::Banker, Zone::Tie}) {
        const Color color = zoneColor(zone);
        zonePath(cr, zone);
        setColor(cr, withAlpha(color, 0.45));
        cairo_fill(cr);
        zonePath(cr, zone);
        setColor(cr, hex(0xf2d27a, 0.9));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The names sit at the arms' outer ends, clear of the win burst that stands on the bar.
    const double armY = (playerArm.y0 + playerArm.y1) / 2;
    const double playerX = playerArm.x0 + kNameInset;
    const double bankerX = bankerArm.x1 - kNameInset;
    drawText(c, "PLAYER", playerX, armY - 12, nameLetters(14));
    drawText(c, "1 : 1", playerX, armY + 12, nameLetters(13));
    drawText(c, "BANKER", bankerX, armY - 12, nameLetters(14));
    drawText(c, "0.95 : 1", bankerX, armY + 12, nameLetters(12));
    const double tieX = (tieBox.x0 + tieBox.x1) / 2;
    drawText(c, "TIE", tieX, 80, printLetters(20));
    drawText(c, "8 : 1", tieX, 108, printLetters(15));
}

void drawZoneHighlight(const Canvas& c, Zone zone) {
    cairo_t* cr = c.cr();
    dropShadow(
        c,
        [&](cairo_t* m) {
            zonePath(m, zone);
            cairo_set_line_width(m, 6);
            cairo_stroke(m);
        },
        3, 0, 0, hex(0xfff080));
    zonePath(cr, zone);
    setColor(cr, hex(0xffffff, 0.18));
    cairo_fill(cr);
    zonePath(cr, zone);
    setColor(cr, hex(0xfffbe0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A plaque with the side's name and, towards the table's middle, the round field for its total.
void drawPlaque(const Canvas& c, Zone zone, bool totalOnRight) {
    const double w = c.width();
    const double h = c.height();
    // The body ends where the side's cards come to lie, a little below the middle; the total's round field
    // stays about the middle, where the total is written.
    const double bodyHeight = h / 2 + 6;
    const Tone tone = zone == Zone::Player ? Tone::Blue : Tone::Red;
    drawButtonBody(c, 2, 2, w - 4, bodyHeight, bodyHeight / 2, tone);
    const double totalX = totalOnRight ? w / 2 + 30 : w / 2 - 30;
    const double wordX = totalOnRight ? (w / 2 + 30 - 18) / 2 + 2 : (w / 2 - 30 + 18 + w) / 2 - 2;
    drawText(c, zone == Zone::Player ? "PLAYER" : "BANKER", wordX, 2 + bodyHeight / 2, buttonLetters(tone, 15));
    cairo_t* cr = c.cr();
    cairo_arc(cr, totalX, h / 2, 13, 0, 6.2832);
    setColor(cr, hex(0x000000, 0.65));
    cairo_fill_preserve(cr);
    goldGradient(0, h).set(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawHistoryBoard(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    const double boardTop = 18;
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, boardTop, w, h - boardTop);
    Pattern::linear(0, boardTop, 0, h, {{0, hex(0x1a2a24)}, {1, hex(0x08120e)}}).set(cr);
    cairo_fill(cr);
    goldGradient(boardTop, boardTop + 3).set(cr);
    cairo_rectangle(cr, 0, boardTop, w, 2.5);
    cairo_fill(cr);
    // The grid of 22 columns and 4 rows the results are written into (cell centres 21.93 apart across,
    // 21 apart down, the lowest row 12 points above the bottom).
    setColor(cr, hex(0xc9a24a, 0.35));
    cairo_set_line_width(cr, 1);
    for (int col = 0; col <= 22; ++col) {
        const double x = 10 + 21.93 * col - 10.96;
        cairo_move_to(cr, x, h - 12 - 63 - 10.5);
        cairo_line_to(cr, x, h - 12 + 10.5);
    }
    for (int row = 0; row <= 4; ++row) {
        const double y = h - 12 + 10.5 - 21 * row;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
    // The tab the board is pulled by. It rises only 4 points over the board: the seat panels stand right above
    // the collapsed board, their money on their lowest line. It reaches down over the grid's top line, never to
    // the first row of cells; the scene lays the arrow on it.
    roundedRect(cr, w / 2 - kHistoryTabHalfWidth, boardTop - 4, 2 * kHistoryTabHalfWidth, 12, 4);
    goldGradient(boardTop - 4, boardTop + 8).set(cr);
    cairo_fill(cr);
}

// The arrow on the history board's tab, pointing up; the scene turns it to point the way the board will move.
void drawHistoryArrow(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 1.5, h - 1.5);
    cairo_line_to(cr, w / 2, 1.5);
    cairo_line_to(cr, w - 1.5, h - 1.5);
    setColor(cr, hex(0x3a2000));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawHistoryCell(const Canvas& c, Zone zone, const char* letter) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0 - 1;
    cairo_arc(cr, r + 1, r + 1, r, 0, 6.2832);
    Pattern::radial(r - 2, r - 2, 0, r * 1.3, {{0, lighter(zoneColor(zone), 0.4)}, {1, darker(zoneColor(zone), 0.3)}})
        .set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xffffff, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TextStyle style;
    style.size = r * 1.1;
    style.fill = hex(0xffffff);
    drawText(c, letter, r + 1, r + 1, style);
}

void drawSeatBetPlate(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    setColor(cr, hex(0x000000, 0.7));
    cairo_fill_preserve(cr);
    goldGradient(0, h).set(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

} // namespace

void addBaccaratArt(JobList& jobs) {
    addPicture(jobs, "baccarat/BettingZone.webp", 400, 190, drawZones);
    addPicture(jobs, "baccarat/SelectPlayer.webp", 400, 190,
               [](const Canvas& c) { drawZoneHighlight(c, Zone::Player); });
    addPicture(jobs, "baccarat/SelectBanker.webp", 400, 190,
               [](const Canvas& c) { drawZoneHighlight(c, Zone::Banker); });
    addPicture(jobs, "baccarat/SelectTie.webp", 400, 190, [](const Canvas& c) { drawZoneHighlight(c, Zone::Tie); });
    addPicture(jobs, "baccarat/TablePlayer.webp", 130, 40, [](const Canvas& c) { drawPlaque(c, Zone::Player, true); });
    addPicture(jobs, "baccarat/TableBanker.webp", 130, 40, [](const Canvas& c) { drawPlaque(c, Zone::Banker, false); });
    addPicture(jobs, "baccarat/Bet.webp", 84, 22, drawSeatBetPlate);
    addPicture(jobs, "baccarat/History.webp", 480, 110, drawHistoryBoard);
    addPicture(jobs, "baccarat/HistoryArrow.webp", 12, 7, drawHistoryArrow);
    addPicture(jobs, "baccarat/HistoryPlayer.webp", 18, 18,
               [](const Canvas& c) { drawHistoryCell(c, Zone::Player, "P"); });
    addPicture(jobs, "baccarat/HistoryBanker.webp", 18, 18,
               [](const Canvas& c) { drawHistoryCell(c, Zone::Banker, "B"); });
    addPicture(jobs, "baccarat/HistoryTie.webp", 18, 18, [](const Canvas& c) { drawHistoryCell(c, Zone::Tie, "T"); });
    addPicture(jobs, "baccarat/ButtonDeal.webp", 150, 54,
               [](const Canvas& c) { drawButton(c, Tone::Green, "DEAL", 21); });
}

} // namespace assetgen
