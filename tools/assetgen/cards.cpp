// The card sprite sheets: "gfx/card.plist" for the blackjack and baccarat tables (50 x 70 cards,
// "C01.webp" ... "S13.webp" numbered by rank + 1) and "gfx/cardBig.plist" for video poker (60 x 84,
// "clover00.webp" ... "spade12.webp" numbered by rank); both hold the card back "back.webp".

#include "tools/assetgen/card_drawing.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/sprite_sheet.h"

#include <cstdio>
#include <string>

namespace assetgen {

namespace {

constexpr Suit suits[4] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

std::vector<SheetFrame> cardFrames(int w, int h, const char* const prefixes[4], int firstNumber) {
    std::vector<SheetFrame> frames;
    for (int s = 0; s < 4; ++s) {
        for (int rank = 0; rank < 13; ++rank) {
            char name[32];
            std::snprintf(name, sizeof name, "%s%.2d.webp", prefixes[s], rank + firstNumber);
            frames.push_back(
                {name, drawPicture(w, h, [&](const Canvas& c) { drawCardFace(c, 0, 0, w, h, suits[s], rank); })});
        }
    }
    frames.push_back({"back.webp", drawPicture(w, h, [&](const Canvas& c) { drawCardBack(c, 0, 0, w, h); })});
    return frames;
}

} // namespace

void addCardSheets(JobList& jobs) {
    jobs.add("gfx/card.plist", [](OutputDir& out) {
        static const char* const prefixes[4] = {"C", "D", "H", "S"};
        writeSpriteSheet(out, "gfx/card.plist", "card.png", cardFrames(50, 70, prefixes, 1));
    });
    jobs.add("gfx/cardBig.plist", [](OutputDir& out) {
        static const char* const prefixes[4] = {"clover", "diamond", "heart", "spade"};
        writeSpriteSheet(out, "gfx/cardBig.plist", "cardBig.png", cardFrames(60, 84, prefixes, 0));
    });
}

} // namespace assetgen
