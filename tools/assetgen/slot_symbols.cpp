// The slot machine's reel symbols, sheet "gfx/object.plist": one picture per symbol, 100 x 72, to sit in
// the reels' 74-point cells (the reel windows are 104 points wide).

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/sprite_sheet.h"
#include "tools/assetgen/symbol_drawing.h"

namespace assetgen {

void addSlotSymbols(JobList& jobs) {
    jobs.add("gfx/object.plist", [](OutputDir& out) {
        static const std::pair<int, const char*> symbols[] = {
            {1, "ObjectOrange.webp"}, {2, "ObjectCherry.webp"}, {3, "ObjectBar.webp"},
            {4, "Object7Blue.webp"},  {5, "Object7red.webp"},   {6, "ObjectCrown.webp"},
        };
        std::vector<SheetFrame> frames;
        for (const auto& [id, name] : symbols) {
            frames.push_back(
                {name, drawPicture(100, 72, [id](const Canvas& c) { drawSlotSymbol(c, id, 50, 36, 92, 66); })});
        }
        writeSpriteSheet(out, "gfx/object.plist", "object.png", frames);
    });
}

} // namespace assetgen
