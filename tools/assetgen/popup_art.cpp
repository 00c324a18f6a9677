// The shared popup pieces: the dimmer, the nine-slice window, the message bar and the popup buttons.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// The window is drawn as a nine-slice: 8-point borders, and a middle that stays right when stretched (so
// everything inside the borders varies only from top to bottom).
void drawWindow(const Canvas& c) {
    cairo_t* cr = c.cr();
    // Fixed rather than read from the canvas, so it must match the 150 x 150 given in addPopupArt.
    const double size = 150;
    roundedRect(cr, 0, 0, size, size, 7.5);
    goldGradient(0, size).set(cr);
    cairo_fill(cr);
    roundedRect(cr, 1, 1, size - 2, size - 2, 6.5);
    setColor(cr, hex(0x6b4a08, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Each layer covers the middle of the one before, so only rims stay visible: gold from 0 to 4,
    // a dark line from 4 to 5, then the green field.
    roundedRect(cr, 4, 4, size - 8, size - 8, 4);
    setColor(cr, hex(0x3a2704));
    cairo_fill(cr);
    roundedRect(cr, 5, 5, size - 10, size - 10, 3);
    Pattern::linear(0, 5, 0, size - 5, {{0, hex(0x1f5a40)}, {0.25, hex(0x144a33)}, {1, hex(0x07241a)}}).set(cr);
    cairo_fill(cr);
    // A thin inner gold line, still inside the 8-point border.
    cairo_rectangle(cr, 6.5, 6.5, size - 13, size - 13);
    setColor(cr, hex(0xf0cd6a, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawMessageBar(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    Pattern::linear(0, 0, 0, h, {{0, hex(0x000000, 0.75)}, {0.5, hex(0x05140e, 0.92)}, {1, hex(0x000000, 0.75)}})
        .set(cr);
    // Three points are left free at the top and bottom for the gold rules drawn next.
    cairo_rectangle(cr, 0, 3, w, h - 6);
    cairo_fill(cr);
    // These are the centres of the rules: at a height of 107 they cover 0 to 3 and 104 to 107.
    for (double y : {1.5, h - 1.5}) {
        // The end stops repeat the gold with zero alpha, so the rules fade out sideways without
        // changing hue.
        Pattern::linear(0, 0, w, 0,
                        {{0, hex(0xf2c24b, 0)}, {0.2, hex(0xf2c24b)}, {0.8, hex(0xf2c24b)}, {1, hex(0xf2c24b, 0)}})
            .set(cr);
        cairo_rectangle(cr, 0, y - 1.5, w, 3);
        cairo_fill(cr);
    }
}

void drawCloseButton(const Canvas& c) {
    // At 46 wide the radius is 20 and the cross arms reach 8.4 from the centre. The plate sits one
    // point above the middle, and the cross has to use the same centre.
    const double r = c.width() / 2 - 3;
    drawRoundPlate(c, c.width() / 2, c.height() / 2 - 1, r, Tone::Red);
    cairo_t* cr = c.cr();
    const double k = r * 0.42;
    const double cx = c.width() / 2;
    const double cy = c.height() / 2 - 1;
    // Only builds the path. It is called once for each stroke because cairo_stroke clears the
    // path.
    auto cross = [&](cairo_t* m) {
        cairo_move_to(m, cx - k, cy - k);
        cairo_line_to(m, cx + k, cy + k);
        cairo_move_to(m, cx + k, cy - k);
        cairo_line_to(m, cx - k, cy + k);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cross(cr);
    setColor(cr, hex(0x4a0505));
    // The dark pass is wider than the white one: 7.2 against 4.4 at r = 20, which leaves a 1.4 rim
    // on each side of the white cross.
    cairo_set_line_width(cr, r * 0.36);
    cairo_stroke(cr);
    cross(cr);
    setColor(cr, hex(0xffffff));
    cairo_set_line_width(cr, r * 0.22);
    cairo_stroke(cr);
}

// The option popup's wide buttons: an icon plate on the left, the words beside it.
void drawOptionButton(const Canvas& c, Tone tone, Icon icon, const std::string& label) {
    const double w = c.width();
    // Leaves room under the body: a 66-high picture gives a body from 1 to 62. The icon and the
    // label are centred on the body, not on the picture.
    const double h = c.height() - 5;
    drawButtonBody(c, 2, 1, w - 4, h, 14, tone);
    drawIcon(c, icon, 34, 1 + h / 2, h * 0.6);
    TextStyle style = buttonLetters(tone, 21);
    // At 320 wide the limit is 230, and the text centre is 188, so the longest label runs from 73
    // to 303, inside a body that ends at 318.
    style.maxWidth = w - 90;
    drawText(c, label, (w + 56) / 2, 1 + h / 2, style);
}

// The customer-service button: the words along the top and a field in the middle, where the game writes
// the player's id.
void drawServiceButton(const Canvas& c) {
    const double w = c.width();
    const double h = c.height() - 5;
    drawButtonBody(c, 2, 1, w - 4, h, 14, Tone::Teal);
    drawIcon(c, Icon::Headset, 34, 1 + h / 2, 34);
    TextStyle style = buttonLetters(Tone::Teal, 14);
    // The words sit near the top edge instead of at half height, which keeps them above the field.
    drawText(c, "CUSTOMER SERVICE", (w + 56) / 2, 13, style);
    // In the 320 x 76 picture the field covers x 62 to 308 and y 24.5 to 50.5. The radius of 13 is
    // half its height, so the ends are full half circles.
    drawInset(c, 62, 1 + h / 2 - 12, w - 74, 26, 13);
}

} // namespace

void addPopupArt(JobList& jobs) {
    // One flat colour has no detail to lose when scaled, so a small picture is enough.
    addPicture(jobs, "popup/pop_back.webp", 32, 32, [](const Canvas& c) {
        setColor(c.cr(), hex(0x000000));
        cairo_paint(c.cr());
    });
    // Keep this size equal to the constant in drawWindow; the drawing does not adapt to the
    // canvas.
    addPicture(jobs, "popup/Window.webp", 150, 150, drawWindow);
    addPicture(jobs, "popup/PostMessage.webp", 480, 107, drawMessageBar);
    addPicture(jobs, "popup/Yes.webp", 136, 54, [](const Canvas& c) { drawButton(c, Tone::Green, "YES"); });
    addPicture(jobs, "popup/No.webp", 136, 54, [](const Canvas& c) { drawButton(c, Tone::Red, "NO"); });
    addPicture(jobs, "popup/Ok.webp", 136, 54, [](const Canvas& c) { drawButton(c, Tone::Green, "OK"); });
    addPicture(jobs, "popup/Share.webp", 136, 54, [](const Canvas& c) { drawButton(c, Tone::Blue, "SHARE"); });
    addPicture(jobs, "popup/Close.webp", 46, 46, drawCloseButton);
    addPicture(jobs, "popup/popup_more.webp", 240, 56,
               [](const Canvas& c) { drawButton(c, Tone::Purple, "MORE GAMES"); });

    addPicture(jobs, "option/SoundOn.webp", 320, 66,
               [](const Canvas& c) { drawOptionButton(c, Tone::Green, Icon::SpeakerOn, "SOUND ON"); });
    addPicture(jobs, "option/SoundOff.webp", 320, 66,
               [](const Canvas& c) { drawOptionButton(c, Tone::Grey, Icon::SpeakerOff, "SOUND OFF"); });
    addPicture(jobs, "option/Review.webp", 320, 66,
               [](const Canvas& c) { drawOptionButton(c, Tone::Gold, Icon::Star, "RATE THIS GAME"); });
    addPicture(jobs, "option/Facebook.webp", 320, 66,
               [](const Canvas& c) { drawOptionButton(c, Tone::Blue, Icon::People, "COMMUNITY PAGE"); });
    // Ten points taller than the sound buttons, to fit the field below the words.
    addPicture(jobs, "option/CS.webp", 320, 76, drawServiceButton);
    // The lower height also shrinks the icon, which follows the body: 30.6 here against 36.6 in a
    // 66-high button.
    addPicture(jobs, "option/bt_option_gdpr.webp", 320, 56,
               [](const Canvas& c) { drawOptionButton(c, Tone::Navy, Icon::Shield, "PRIVACY OPTIONS"); });
}

} // namespace assetgen
