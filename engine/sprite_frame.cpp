/*
 * Reads sprite-sheet plists into named frames that share one texture and keeps them in a
 * process-wide table. Loading parses the plist, picks a texture name, converts each entry with
 * readFrame and stores the resulting frames, then records which names the sheet brought. Lookups
 * read the same table, and unloading walks the recorded names. The table owns one reference to
 * each frame, and each frame owns one to its texture.
 */
#include "engine/sprite_frame.h"

#include "engine/file_system.h"
#include "engine/plist.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <vector>

namespace eng {

// Gives null without a texture, so an existing frame has one and the constructor and destructor
// need no check. An original size that is zero or negative in either direction means untrimmed and
// becomes the rectangle's size.
SpriteFrame* SpriteFrame::create(Texture* texture, Rect rectInPixels, bool rotated, Vec2 offset, Size originalSize) {
    if (texture == nullptr) {
        return nullptr;
    }
    if (originalSize.width <= 0 || originalSize.height <= 0) {
        originalSize = rectInPixels.size;
    }
    return new SpriteFrame(texture, rectInPixels, rotated, offset, originalSize);
}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize)
    : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {
    texture_->retain();
}

SpriteFrame::~SpriteFrame() {
    texture_->release();
}

// --- SpriteFrameCache -----------------------------------------------------------------------------------------

namespace {

// A frame pointer in the first map carries a reference, released when the entry is replaced or
// removed. The second map holds names only and owns no frames.
struct SheetState {
    std::map<std::string, SpriteFrame*> frames;
    // Which frames each sheet brought, so that unloading a sheet removes exactly those.
    std::map<std::string, std::vector<std::string>> sheets;
};

SheetState& sheets() {
    // Never destroyed: what it holds stays valid for code that runs during exit.
    static SheetState* s = new SheetState;
    return *s;
}

// One entry's values in a common form, whatever plist format they came from.
struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
};

// Empty both when the key is absent and when its text does not parse. Callers treat that as an
// error for the rectangle but fall back to zero for offset and size.
std::optional<Rect> rectOf(const PlistValue& d, const char* key) {
    const PlistValue* v = d.find(key);
    return v != nullptr ? parsePlistRect(v->string()) : std::nullopt;
}

std::optional<Vec2> pointOf(const PlistValue& d, const char* key) {
    const PlistValue* v = d.find(key);
    return v != nullptr ? parsePlistPoint(v->string()) : std::nullopt;
}

std::optional<Size> sizeOf(const PlistValue& d, const char* key) {
    const PlistValue* v = d.find(key);
    return v != nullptr ? parsePlistSize(v->string()) : std::nullopt;
}

// A missing key counts as 0, so an absent offset means centred, and an absent height is caught
// later by the empty-rectangle check.
double numberOf(const PlistValue& d, const char* key) {
    const PlistValue* v = d.find(key);
    return v != nullptr ? v->number() : 0;
}

// Reads one frame entry; the keys tell the format (0/1: plain numbers, 2: "frame", 3: "textureRect").
std::optional<FrameGeometry> readFrame(const PlistValue& d, std::string& why) {
    FrameGeometry g;
    // Formats are told apart by the keys present in the entry itself, and the first match decides:
    // a bad "textureRect" is an error even if "frame" is there too.
    if (d.find("textureRect") != nullptr) {
        auto rect = rectOf(d, "textureRect");
        if (!rect) {
            why = "bad textureRect";
            return std::nullopt;
        }
        g.rect = *rect;
        const PlistValue* rotated = d.find("textureRotated");
        g.rotated = rotated != nullptr && rotated->boolean();
        g.offset = pointOf(d, "spriteOffset").value_or(Vec2{});
        g.original = sizeOf(d, "spriteSourceSize").value_or(Size{});
    } else if (d.find("frame") != nullptr) {
        auto rect = rectOf(d, "frame");
        if (!rect) {
            why = "bad frame rectangle";
            return std::nullopt;
        }
        g.rect = *rect;
        const PlistValue* rotated = d.find("rotated");
        g.rotated = rotated != nullptr && rotated->boolean();
        g.offset = pointOf(d, "offset").value_or(Vec2{});
        g.original = sizeOf(d, "sourceSize").value_or(Size{});
    } else if (d.find("x") != nullptr && d.find("width") != nullptr) {
        // This format has no rotation key here, so rotated keeps its default of false.
        g.rect = Rect(float(numberOf(d, "x")), float(numberOf(d, "y")), float(numberOf(d, "width")),
                      float(numberOf(d, "height")));
        g.offset = Vec2(float(numberOf(d, "offsetX")), float(numberOf(d, "offsetY")));
        g.original = Size(float(numberOf(d, "originalWidth")), float(numberOf(d, "originalHeight")));
    } else {
        why = "no frame rectangle";
        return std::nullopt;
    }
    // Applies to all formats. Zero-sized rectangles and negative origins are refused, while an
    // origin of exactly 0 is fine.
    if (g.rect.size.width <= 0 || g.rect.size.height <= 0 || g.rect.origin.x < 0 || g.rect.origin.y < 0) {
        why = "empty or negative frame rectangle";
        return std::nullopt;
    }
    // A missing or unreadable original size arrives here as zero and means the frame was not
    // trimmed.
    if (g.original.width <= 0 || g.original.height <= 0) {
        g.original = g.rect.size;
    }
    return g;
}

// Candidates for the sheet's texture: the names in the metadata, relative to the plist's folder, then the
// plist's own name with ".png".
std::vector<std::string> textureCandidates(const PlistValue& root, const std::string& plistName) {
    std::vector<std::string> out;
    std::filesystem::path folder = std::filesystem::path(plistName).parent_path();
    if (const PlistValue* meta = root.find("metadata")) {
        for (const char* key : {"textureFileName", "realTextureFileName"}) {
            if (const PlistValue* v = meta->find(key); v != nullptr && !v->string().empty()) {
                // For "ui/menu.plist" naming "menu.webp" this gives "ui/menu.webp"; the last
                // candidate would be "ui/menu.png". Normalising folds parts such as "a/../b" into
                // "b".
                out.push_back((folder / v->string()).lexically_normal().string());
            }
        }
    }
    std::filesystem::path own(plistName);
    own.replace_extension(".png");
    // Added unconditionally, so the list is never empty and the caller may take front().
    out.push_back(own.string());
    return out;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::get() {
    static SpriteFrameCache instance;
    return instance;
}

// A sheet already loaded returns at once without reading the file again. Failures return before
// the table is touched, so earlier frames stay as they were. One unreadable entry does not fail
// the sheet: it is counted and skipped.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    if (isSheetLoaded(plistName)) {
        return true;
    }
    auto text = FileSystem::get().readResource(plistName);
    if (!text) {
        AssetLog::get().reportMissing(plistName, "no such sprite sheet");
        return false;
    }
    std::string error;
    auto root = parsePlist(std::string(text->begin(), text->end()), error);
    const PlistValue* frames = root ? root->find("frames") : nullptr;
    if (!root || frames == nullptr || !frames->isDict()) {
        // A parse failure reports the parser's message; a plist that parsed but has no usable
        // "frames" reports that instead.
        AssetLog::get().reportMissing(plistName, root ? "no \"frames\" dictionary" : error);
        return false;
    }

    std::string textureName;
    for (const std::string& candidate : textureCandidates(*root, plistName)) {
        if (FileSystem::get().resourceExists(candidate)) {
            textureName = candidate;
            break;
        }
    }
    // No candidate exists as a resource, so the preferred name is used, the one from the metadata
    // if there is any.
    if (textureName.empty()) {
        textureName = textureCandidates(*root, plistName).front();
    }
    // A missing atlas gives the placeholder: the frames still exist and show it.
    Texture* texture = TextureCache::get().addImage(textureName);

    std::vector<std::string> names;
    int skipped = 0;
    std::string firstWhy;
    for (const auto& [name, entry] : *frames->dict()) {
        std::string why;
        auto g = readFrame(entry, why);
        if (!g) {
            // Only the first reason is kept, so a sheet with many bad entries still logs a single
            // line.
            if (skipped++ == 0) {
                firstWhy = name + ": " + why;
            }
            continue;
        }
        SpriteFrame* frame = SpriteFrame::create(texture, g->rect, g->rotated, g->offset, g->original);
        frame->retain();
        // A new name gets a null slot here. For a name already present the new frame takes over
        // and the table's reference to the old one is released; sprites showing the old frame hold
        // their own reference.
        auto& slot = sheets().frames[name];
        if (slot != nullptr) {
            slot->release();
        }
        slot = frame;
        names.push_back(name);
    }
    if (skipped > 0) {
        std::cerr << "[asset] " << plistName << ": " << skipped << " unreadable frame(s), first " << firstWhy << "\n";
    }
    // Recorded even if every entry was skipped, so the sheet then counts as loaded.
    sheets().sheets[plistName] = std::move(names);
    return true;
}

// An unknown sheet is ignored. Frames that sprites have retained outlive their removal from the
// table.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName) {
    auto it = sheets().sheets.find(plistName);
    if (it == sheets().sheets.end()) {
        return;
    }
    for (const std::string& name : it->second) {
        if (auto f = sheets().frames.find(name); f != sheets().frames.end()) {
            f->second->release();
            sheets().frames.erase(f);
        }
    }
    // Comes last because the loop above reads the name list through this iterator.
    sheets().sheets.erase(it);
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plistName) const {
    return sheets().sheets.count(plistName) != 0;
}

// The pointer comes back without an extra reference, so a caller keeping it past an unload must
// retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& frameName) const {
    auto it = sheets().frames.find(frameName);
    return it == sheets().frames.end() ? nullptr : it->second;
}

// References are released before the maps are cleared, since clearing raw pointers releases
// nothing.
void SpriteFrameCache::removeAll() {
    for (auto& [name, frame] : sheets().frames) {
        frame->release();
    }
    sheets().frames.clear();
    sheets().sheets.clear();
}

} // namespace eng
