// A small more-games catalogue for the desktop: the main and the category catalogue, the six screen pictures
// and the icons of the maker's other apps, laid out as the server serves them. In the catalogues "@BASE@"
// stands for the server's address (lumaro-serve fills it in). Picture addresses carry no extension; the game
// appends the one its host asks for (".webp").

#include "tools/assetgen/backdrop.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// An empty string in allow or deny means there is no country rule, and categoryCatalogue tests
// that by reading the first character, so neither may be null. The pointers refer to string
// literals, so a copied SampleApp stays valid for as long as the program runs.
struct SampleApp {
    const char* id;
    const char* name;
    const char* glyph;
    std::uint32_t color;
    const char* allow; // "" when the catalogue leaves the key out
    const char* deny;
};

// Fourteen apps for every country, one that Korea does not get and one that only Korea gets.
const std::vector<SampleApp>& sampleApps() {
    // The position in this list matters: it gives both the icon's file name and the iOS_APPID.
    // Inserting an app in the middle renumbers every app after it, while adding at the end leaves
    // the others as they are.
    static const std::vector<SampleApp> apps = {
        {"com.velstra.poker", "POKER", "A", 0xc0283a, "", ""},
        {"com.velstra.solitaire", "SOLITAIRE", "K", 0x1f7a3a, "", ""},
        {"com.velstra.mahjong", "MAHJONG", "M", 0xb8860b, "", ""},
        {"com.velstra.sudoku", "SUDOKU", "9", 0x2a5db0, "", ""},
        {"com.velstra.chess", "CHESS", "Q", 0x444a58, "", ""},
        {"com.velstra.bingo", "BINGO", "B", 0xd0508a, "", ""},
        {"com.velstra.keno", "KENO", "80", 0x7a3ab8, "", ""},
        {"com.velstra.darts", "DARTS", "D", 0xd06a1a, "", ""},
        {"com.velstra.golf", "GOLF", "G", 0x2e9a6a, "", ""},
        {"com.velstra.racing", "RACING", "R", 0xa02020, "", ""},
        {"com.velstra.puzzle", "PUZZLE", "P", 0x1a8aa8, "", ""},
        {"com.velstra.words", "WORDS", "W", 0x8a6a2a, "", ""},
        {"com.velstra.farm", "FARM", "F", 0x5a9a1a, "", ""},
        {"com.velstra.space", "SPACE", "S", 0x2a2a7a, "", ""},
        {"com.velstra.lotto", "LOTTO", "L", 0xc8a020, "", "KR"},
        {"com.velstra.baduk", "BADUK", "19", 0x3a3a3a, "KR", ""},
    };
    return apps;
}

// Turns a zero-based position into a one-based name padded to two digits: 0 gives "app01", 9 gives
// "app10" and 15 gives "app16". The extension is left off because the catalogue needs the bare
// name; the picture job adds ".webp" itself.
std::string iconFile(std::size_t i) {
    const std::string number = std::to_string(i + 1);
    return "app" + std::string(number.size() < 2 ? "0" : "") + number;
}

void drawIcon(const Canvas& c, const SampleApp& app) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    const Color base = hex(app.color);
    roundedRect(cr, 4, 4, w - 8, h - 8, 20);
    Pattern::linear(0, 4, 0, h - 4, {{0, lighter(base, 0.35)}, {1, darker(base, 0.35)}}).set(cr);
    cairo_fill(cr);
    // The gloss covers the upper part only: on a 96 pixel icon it is 34.2 high, from y 10 to about
    // 44. It goes on before the letters so that it does not whiten them.
    roundedRect(cr, 10, 10, w - 20, (h - 20) * 0.45, 14);
    setColor(cr, hex(0xffffff, 0.18));
    cairo_fill(cr);
    TextStyle glyph;
    glyph.face = Face::Serif;
    // Two characters such as "80" or "19" get the smaller size to fit the tile. size() counts
    // bytes, so a single character outside ASCII would also be drawn small.
    glyph.size = std::string(app.glyph).size() > 1 ? 36 : 48;
    glyph.outline = darker(base, 0.6);
    glyph.outlineWidth = 2;
    glyph.shadow = hex(0x000000, 0.5);
    // Sits 8 above the middle to leave room for the name: on a 96 pixel icon the glyph is placed
    // at y 40 and the name at y 78.
    drawText(c, app.glyph, w / 2, h / 2 - 8, glyph);
    TextStyle name;
    name.size = 13;
    name.maxWidth = w - 16;
    name.outline = darker(base, 0.7);
    name.outlineWidth = 1;
    drawText(c, app.name, w / 2, h - 18, name);
}

void drawBackground(const Canvas& c, bool rows) {
    drawCasinoBackdrop(c, hex(rows ? 0x2a4a8a : 0x5a2a8a), hex(0x0a0a1a), rows ? 7 : 11);
    const double w = c.width();
    TextStyle heading;
    heading.face = Face::Serif;
    heading.size = 44;
    heading.goldFill = true;
    heading.outline = hex(0x2a1a00);
    heading.outlineWidth = 1.5;
    heading.shadow = hex(0x000000, 0.7);
    heading.letterSpacing = 3;
    drawText(c, "MORE GAMES", w / 2, 70, heading);
    TextStyle line;
    line.size = 18;
    line.fill = hex(0xe8e0ff);
    drawText(c, "from the makers of Lumaro", w / 2, 112, line);
    // The board the icons sit on.
    cairo_t* cr = c.cr();
    // Fixed pixels that suit the 480 by 800 pictures registered below: with rows the board runs
    // from y 250 to 470, otherwise from 140 to 680, clear of the heading lines at 70 and 112.
    const double boardTop = rows ? 250 : 140;
    const double boardHeight = rows ? 220 : 540;
    roundedRect(cr, 8, boardTop, w - 16, boardHeight, 18);
    setColor(cr, hex(0x000000, 0.35));
    // Keeps the path so that the stroke below can trace the same board; a plain fill would clear
    // it and leave no gold edge.
    cairo_fill_preserve(cr);
    goldGradient(boardTop, boardTop + boardHeight).set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawInstalledMark(const Canvas& c) {
    cairo_t* cr = c.cr();
    // Leaves space for the white ring: at 48 pixels the radius is 21, and the 3 wide stroke
    // reaches 22.5, still inside the edge at 24.
    const double r = c.width() / 2.0 - 3;
    cairo_arc(cr, c.width() / 2.0, c.height() / 2.0, r, 0, 2 * std::numbers::pi);
    setColor(cr, hex(0x1aa04a));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xffffff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The stroke above cleared the circle's path, so the tick starts afresh. It is drawn in the
    // white that is still set as the source.
    cairo_move_to(cr, c.width() * 0.28, c.height() * 0.52);
    cairo_line_to(cr, c.width() * 0.44, c.height() * 0.68);
    cairo_line_to(cr, c.width() * 0.74, c.height() * 0.34);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawIconFrame(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    roundedRect(cr, 3, 3, w - 6, h - 6, 22);
    // Slightly transparent, so whatever the frame is laid over shows through a little.
    setColor(cr, hex(0x10101a, 0.85));
    cairo_fill_preserve(cr);
    goldGradient(3, h - 3).set(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void drawClose(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    // Width serves for both axes here and in the cross, so the canvas has to be square.
    cairo_arc(cr, w / 2, w / 2, w / 2 - 4, 0, 2 * std::numbers::pi);
    setColor(cr, hex(0xa01a2a));
    cairo_fill_preserve(cr);
    goldGradient(0, w).set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double a = w * 0.32;
    const double b = w * 0.68;
    // Both strokes of the cross are separate parts of one path and are painted by a single
    // cairo_stroke. At 56 pixels they run between about 18 and 38.
    cairo_move_to(cr, a, a);
    cairo_line_to(cr, b, b);
    cairo_move_to(cr, b, a);
    cairo_line_to(cr, a, b);
    setColor(cr, hex(0xffffff));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Nothing is escaped, so key and value must be free of quotes, backslashes and control characters.
// The value is always written as a string, which is why the number for RATE is written out by
// hand.
std::string jsonText(const std::string& key, const std::string& value) {
    return "\"" + key + "\": \"" + value + "\"";
}

std::string categoryCatalogue() {
    const std::string img = "@BASE@/moregame/img/";
    std::string text = "{\n";
    text += "  " + jsonText("DENY_APPID", "com.velstra.retired|com.velstra.beta") + ",\n";
    text += "  \"RATE\": 100,\n";
    text += "  " + jsonText("BG_IMG_URL_ROW", img + "bg_row") + ",\n";
    text += "  " + jsonText("BG_IMG_URL_COL", img + "bg_col") + ",\n";
    text += "  " + jsonText("GOTIT_IMG_URL", img + "gotit") + ",\n";
    text += "  " + jsonText("ICONBACK_IMG_URL", img + "iconback") + ",\n";
    text += "  " + jsonText("MORE_IMG_URL", img + "more") + ",\n";
    text += "  " + jsonText("START_IMG_URL", img + "start") + ",\n";
    text += "  " + jsonText("X_IMG_URL", img + "x") + ",\n";
    text += "  \"PACKAGE\": [\n";
    // The app itself is listed too: it never promotes itself.
    text += "    {" + jsonText("AOS_PACKAGE", "com.velstra.lumaro") + ", " + jsonText("iOS_APPID", "700000001") + ", " +
            jsonText("IMG_URL", "@BASE@/moregame/icon/lumaro") + "},\n";
    // The entry above already ends in a comma, so this list must hold at least one app for the
    // result to be valid JSON.
    const auto& apps = sampleApps();
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const SampleApp& app = apps[i];
        // Gives 700000100 to 700000115 for the sixteen apps, apart from the 700000001 of the app
        // itself.
        text += "    {" + jsonText("AOS_PACKAGE", app.id) + ", " + jsonText("iOS_APPID", std::to_string(700000100 + i));
        // Both platforms get the same rule: BADUK is written with "KR" under the two allow keys,
        // LOTTO with "KR" under the two deny keys, and the rest carry none of the four.
        if (app.allow[0] != '\0') {
            text += ", " + jsonText("AOS_ALLOW_CONTRY_CODE", app.allow) + ", " +
                    jsonText("IOS_ALLOW_CONTRY_CODE", app.allow);
        }
        if (app.deny[0] != '\0') {
            text +=
                ", " + jsonText("AOS_DENY_CONTRY_CODE", app.deny) + ", " + jsonText("IOS_DENY_CONTRY_CODE", app.deny);
        }
        text += ", " + jsonText("IMG_URL", "@BASE@/moregame/icon/" + iconFile(i)) + "}";
        // JSON permits no comma after the last entry.
        text += i + 1 < apps.size() ? ",\n" : "\n";
    }
    text += "  ]\n}\n";
    return text;
}

// The job owns copies of the name and the text, so it does not depend on the caller's strings
// still existing when it runs.
void addText(JobList& jobs, const std::string& name, std::string text) {
    jobs.add(name,
             [name, text = std::move(text)](OutputDir& out) { out.write(name, Bytes(text.begin(), text.end())); });
}

} // namespace

void addSampleCatalogue(JobList& jobs) {
    // The category named for an app under APPS is looked up by the same word under CATEGORYS. An
    // address there, without "@BASE@/", has to equal the path its file is registered under, as
    // with moregame/casino.json below.
    addText(jobs, "moregame/main.json",
            "{\n  \"APPS\": {\"com.velstra.lumaro\": \"casino\", \"com.velstra.retired\": \"none\"},\n"
            "  \"CATEGORYS\": {\"casino\": \"@BASE@/moregame/casino.json\"}\n}\n");
    addText(jobs, "moregame/casino.json", categoryCatalogue());

    // These names must match the picture addresses in categoryCatalogue, with ".webp" added;
    // renaming one side alone leaves an address that leads nowhere.
    addPicture(jobs, "moregame/img/bg_row.webp", 480, 800, [](const Canvas& c) { drawBackground(c, true); });
    addPicture(jobs, "moregame/img/bg_col.webp", 480, 800, [](const Canvas& c) { drawBackground(c, false); });
    addPicture(jobs, "moregame/img/gotit.webp", 48, 48, drawInstalledMark);
    addPicture(jobs, "moregame/img/iconback.webp", 128, 128, drawIconFrame);
    addPicture(jobs, "moregame/img/more.webp", 180, 64, [](const Canvas& c) { drawButton(c, Tone::Blue, "MORE", 26); });
    addPicture(jobs, "moregame/img/start.webp", 180, 64,
               [](const Canvas& c) { drawButton(c, Tone::Green, "START", 26); });
    addPicture(jobs, "moregame/img/x.webp", 56, 56, drawClose);
    addPicture(jobs, "moregame/icon/lumaro.webp", 96, 96, [](const Canvas& c) {
        drawIcon(c, {"com.velstra.lumaro", "LUMARO", "$", 0x8a1a2a, "", ""});
    });
    const auto& apps = sampleApps();
    for (std::size_t i = 0; i < apps.size(); ++i) {
        addPicture(jobs, "moregame/icon/" + iconFile(i) + ".webp", 96, 96,
                   [app = apps[i]](const Canvas& c) { drawIcon(c, app); });
    }
}

} // namespace assetgen
