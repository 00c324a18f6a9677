/*
 * Checks how pictures become textures: from encoded bytes, from raw RGBA, and by name through the
 * shared TextureCache. The cache tests write small PNG files into the fixture's directory, ask for
 * them by relative name, and compare pointers, sizes and AssetLog entries. Several rewrite a file
 * at another size afterwards, so the width that comes back tells a kept texture from one read
 * again. Decoding is lazy for cached files, so the order of calls matters: asking for pixels or
 * for the handle changes what isDecoded and isPlaceholder report.
 */
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"

#include "platform_fixture.h"

#include <algorithm>

using namespace eng;
using namespace test_support;

namespace {

class TextureLoading : public PlatformTest {
protected:
    // Returns an 8 by 6 picture, columns 0 to 3 red and 4 to 7 blue, as file bytes, by saving it
    // to disk and reading it back. If reading fails the result is empty, and the caller's own null
    // check then fails.
    std::vector<std::uint8_t> encoded(const char* format) {
        SDL_Surface* s = makeSurface(8, 6, [](int x, int) { return x < 4 ? Red : Blue; });
        std::string path = dir_.file(std::string("pic.") + format);
        int rc = std::string(format) == "png" ? IMG_SavePNG(s, path.c_str()) : IMG_SaveJPG(s, path.c_str(), 95);
        SDL_FreeSurface(s);
        EXPECT_EQ(rc, 0) << IMG_GetError();
        return FileSystem::readFile(path).value_or(std::vector<std::uint8_t>{});
    }
    // JPEG is lossy, so each colour channel may be off by up to 24. Alpha is not compared.
    static bool near(Color4B a, Color4B b) {
        return std::abs(a.r - b.r) <= 24 && std::abs(a.g - b.g) <= 24 && std::abs(a.b - b.b) <= 24;
    }
};

// Counts exact matches of the name, so a result of 1 also rules out a second report of the same
// picture.
size_t missingCount(const std::string& name) {
    const auto& m = AssetLog::get().missing();
    return size_t(std::count(m.begin(), m.end(), name));
}

} // namespace

TEST_F(TextureLoading, DecodesPngAndJpegBytesWithTheirPixels) {
    for (const char* format : {"png", "jpg"}) {
        Texture* t = Texture::createFromBytes(encoded(format), format);
        ASSERT_NE(t, nullptr) << format;
        EXPECT_EQ(t->getPixelsWide(), 8) << format;
        EXPECT_EQ(t->getPixelsHigh(), 6) << format;
        EXPECT_FALSE(t->isPlaceholder());
        // Columns 1 and 6 lie inside the red and blue halves, away from the edge at column 4 where
        // JPEG mixes the colours.
        EXPECT_TRUE(near(t->pixelAt(1, 3), Red)) << format;
        EXPECT_TRUE(near(t->pixelAt(6, 3), Blue)) << format;
    }
}

TEST_F(TextureLoading, BytesThatAreNoPictureGiveNothing) {
    std::vector<std::uint8_t> png = encoded("png");
    std::vector<std::uint8_t> cut(png.begin(), png.begin() + long(png.size() / 3));
    // In order: no bytes, plain text, a real PNG cut to its first third, and 100 bytes with no
    // picture signature.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {}, {'h', 'e', 'l', 'l', 'o'}, cut, std::vector<std::uint8_t>(100, 0xFF)};
    for (const auto& bytes : cases) {
        EXPECT_EQ(Texture::createFromBytes(bytes, "broken"), nullptr) << bytes.size() << " bytes";
    }
}

TEST_F(TextureLoading, CacheLoadsANameOnceAndKeepsIt) {
    writePng(dir_.file("common/a.png"), 5, 7, solid(Green));
    Texture* first = TextureCache::get().addImage("common/a.png");
    Texture* second = TextureCache::get().addImage("common/a.png");
    // The same pointer, not just an equal picture, shows that the second call was served from the
    // cache.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->getPixelsWide(), 5);
    EXPECT_EQ(first->getPixelsHigh(), 7);
    EXPECT_TRUE(AssetLog::get().missing().empty());
}

// The second request must return the same texture without adding a second log entry. The colour
// checks rely on column 0 being in a magenta square and the column a quarter of the way across
// being in a black one.
TEST_F(TextureLoading, MissingPictureGivesThePlaceholderAndIsReportedOnce) {
    Texture* t = TextureCache::get().addImage("gfx/none.png");
    Texture* again = TextureCache::get().addImage("gfx/none.png");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_EQ(t, again);
    EXPECT_EQ(missingCount("gfx/none.png"), 1u);
    // The placeholder is a visible magenta and black checkerboard.
    Color4B a = t->pixelAt(0, 0), b = t->pixelAt(t->getPixelsWide() / 4, 0);
    EXPECT_EQ(a, (Color4B{255, 0, 255, 255}));
    EXPECT_EQ(b, (Color4B{0, 0, 0, 255}));
}

// Only the PNG signature is right here, so no size can be read and addImage itself falls back to
// the placeholder, without waiting for a draw.
TEST_F(TextureLoading, CorruptPictureFileGivesThePlaceholderAndIsReported) {
    dir_.writeText("bad.png", "\x89PNG\r\n\x1a\n but then nothing sensible");
    Texture* t = TextureCache::get().addImage("bad.png");
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_EQ(missingCount("bad.png"), 1u);
}

TEST_F(TextureLoading, RemoveUnusedDropsOnlyPicturesNobodyHolds) {
    writePng(dir_.file("held.png"), 2, 2, solid(Red));
    writePng(dir_.file("loose.png"), 2, 2, solid(Blue));
    Texture* held = TextureCache::get().addImage("held.png");
    TextureCache::get().addImage("loose.png");
    // This reference is what makes the picture count as held. It is paired with the release at the
    // end of the test.
    held->retain();
    // Pending releases must run before removeUnused, or loose.png could still look held and stay
    // in the cache.
    drainReleasePool();
    TextureCache::get().removeUnused();
    // Both files change on disk: only the dropped picture is read again.
    writePng(dir_.file("held.png"), 3, 3, solid(Red));
    writePng(dir_.file("loose.png"), 3, 3, solid(Blue));
    EXPECT_EQ(TextureCache::get().addImage("held.png"), held);
    EXPECT_EQ(held->getPixelsWide(), 2);
    EXPECT_EQ(TextureCache::get().addImage("loose.png")->getPixelsWide(), 3);
    held->release();
}

TEST_F(TextureLoading, FromRGBAKeepsRowsFromTheTop) {
    const std::uint8_t px[2 * 2 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 128};
    Texture* t = Texture::createFromRGBA(2, 2, px);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelAt(0, 0), Red);
    // Pixel (1, 1) starts at byte (1 * 2 + 1) * 4 = 12, the last four values, so its alpha is 128.
    // Rows stored from the bottom would return an opaque red here.
    EXPECT_EQ(t->pixelAt(1, 1), (Color4B{0, 0, 255, 128}));
    EXPECT_EQ(t->pixelAt(2, 0), (Color4B{0, 0, 0, 0})); // outside
    EXPECT_EQ(Texture::createFromRGBA(0, 2, px), nullptr);
    EXPECT_EQ(Texture::createFromRGBA(2, 2, nullptr), nullptr);
}

TEST_F(TextureLoading, CachedPictureIsDecodedOnlyWhenItsPixelsAreAskedFor) {
    writePng(dir_.file("late.png"), 5, 7, solid(Green));
    Texture* t = TextureCache::get().addImage("late.png");
    EXPECT_EQ(t->getPixelsWide(), 5) << "the size comes from the header";
    EXPECT_EQ(t->getPixelsHigh(), 7);
    // This must come before pixelAt, because reading a pixel triggers the decoding. Asking for the
    // width and height did not.
    EXPECT_FALSE(t->isDecoded());
    EXPECT_EQ(t->pixelAt(4, 6), Green);
    EXPECT_TRUE(t->isDecoded());
    EXPECT_TRUE(t->isOpaque());
    EXPECT_TRUE(t->isUniform());
}

// A file whose header is sound but whose pixels are not is found out when it is first drawn: it is reported
// then and shows the checkerboard at the size the sprites were placed with.
TEST_F(TextureLoading, PictureWhosePixelsAreBrokenShowsThePlaceholderAtItsSizeOnceDrawn) {
    writePng(dir_.file("whole.png"), 12, 10, solid(Red));
    const std::string png = FileSystem::readText(dir_.file("whole.png")).value_or("");
    // Makes sure that keeping 40 bytes really cuts something off.
    ASSERT_GT(png.size(), 40u);
    // A PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep the size, 12 by 10,
    // but no usable pixel data.
    dir_.writeText("cut.png", png.substr(0, 40));
    Texture* t = TextureCache::get().addImage("cut.png");
    EXPECT_FALSE(t->isPlaceholder());
    EXPECT_EQ(missingCount("cut.png"), 0u);
    // Asking for the handle forces the decoding. It still returns something to draw, and the
    // texture object stays the same while its content turns into the placeholder.
    ASSERT_NE(t->handle(), nullptr);
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_EQ(missingCount("cut.png"), 1u);
    EXPECT_EQ(t->getPixelsWide(), 12);
    EXPECT_EQ(t->pixelAt(0, 0), (Color4B{255, 0, 255, 255}));
    EXPECT_EQ(t->pixelAt(8, 0), (Color4B{0, 0, 0, 255}));
    t->handle();
    EXPECT_EQ(missingCount("cut.png"), 1u) << "reported once";
}

// Replacing the scene lets go of the pictures only the old scene showed, once it is gone; a picture the new
// scene shows too stays decoded.
TEST_F(TextureLoading, SceneChangeReleasesThePicturesOnlyTheOldSceneShowed) {
    for (const char* name : {"old.png", "shared.png", "new.png"}) {
        writePng(dir_.file(name), 4, 4, solid(Blue));
    }
    auto sceneWith = [](std::initializer_list<const char*> pictures) {
        Scene* scene = Scene::create();
        for (const char* name : pictures) {
            scene->addChild(Sprite::create(name));
        }
        return scene;
    };
    Director& director = Director::get();
    director.runWithScene(sceneWith({"old.png", "shared.png"}));
    director.mainLoopStep(1.0f / 60);
    Texture* shared = TextureCache::get().addImage("shared.png");
    // Decodes the shared picture now, so that isDecoded at the end shows it was kept through the
    // scene change.
    shared->handle();

    director.replaceScene(sceneWith({"shared.png", "new.png"}));
    // The replacement is carried out in this step. The files must not be rewritten before it, so
    // that the sizes below show what was released.
    director.mainLoopStep(1.0f / 60);
    // The files change on disk: only what was let go is read again.
    for (const char* name : {"old.png", "shared.png", "new.png"}) {
        writePng(dir_.file(name), 6, 6, solid(Blue));
    }
    // Width 6 means old.png was read again. new.png still gives 4, because it was loaded for the
    // new scene before the files were rewritten.
    EXPECT_EQ(TextureCache::get().addImage("old.png")->getPixelsWide(), 6);
    EXPECT_EQ(TextureCache::get().addImage("shared.png"), shared);
    EXPECT_TRUE(shared->isDecoded());
    EXPECT_EQ(TextureCache::get().addImage("new.png")->getPixelsWide(), 4);
}
