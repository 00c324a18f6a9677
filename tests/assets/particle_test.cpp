// The firework effects are gravity emitters in the common particle format, drawn additively with a soft
// dot that lies beside them.

#include "tests/assets/resource_files.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>

using namespace asset_files;

namespace {

// The dictionary's numbers and strings by key.
struct ParticleFile {
    // Integers and reals both land here as doubles, so a check does not depend on whether a value
    // was written as 0 or 0.0.
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> strings;
};

// Sorts the entries into the two maps by element type and drops other types. It adds to `out`
// without clearing it, so each file needs a fresh one.
bool readParticleFile(const std::filesystem::path& path, ParticleFile& out) {
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) {
        return false;
    }
    const pugi::xml_node dict = doc.child("plist").child("dict");
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        // A property list dictionary alternates keys and values, so the element right after a key
        // is its value; the loop then steps over it to the next key.
        const pugi::xml_node v = k.next_sibling();
        const std::string type = v.name();
        if (type == "real" || type == "integer") {
            out.numbers[k.text().as_string()] = v.text().as_double();
        } else if (type == "string") {
            out.strings[k.text().as_string()] = v.text().as_string();
        }
    }
    // The node converts to true when the dictionary exists, even if it is empty; missing entries
    // are left for the caller to find.
    return dict;
}

} // namespace

TEST(FireworkParticles, AreAdditiveGravityBurstsWithTheirDotBesideThem) {
    for (const char* name : {"gfx/effect_plist_firecrackerbg.plist", "gfx/effect_plist_firecracker.plist"}) {
        ParticleFile file;
        ASSERT_TRUE(readParticleFile(resourcesDir() / name, file)) << name;
        for (const char* key : {"maxParticles",
                                "duration",
                                "emitterType",
                                "angle",
                                "angleVariance",
                                "speed",
                                "speedVariance",
                                "gravityx",
                                "gravityy",
                                "particleLifespan",
                                "particleLifespanVariance",
                                "startParticleSize",
                                "finishParticleSize",
                                "startColorRed",
                                "startColorGreen",
                                "startColorBlue",
                                "startColorAlpha",
                                "startColorVarianceRed",
                                "startColorVarianceGreen",
                                "startColorVarianceBlue",
                                "startColorVarianceAlpha",
                                "finishColorRed",
                                "finishColorGreen",
                                "finishColorBlue",
                                "finishColorAlpha",
                                "sourcePositionVariancex",
                                "sourcePositionVariancey",
                                "blendFuncSource",
                                "blendFuncDestination",
                                "emissionRate"}) {
            // These presence checks matter for the ones below: operator[] creates a missing key
            // with 0, which would satisfy the tests that expect 0, such as emitterType and
            // finishColorAlpha.
            EXPECT_TRUE(file.numbers.count(key)) << name << " lacks " << key;
        }
        EXPECT_EQ(file.numbers["emitterType"], 0) << name;
        // The pair of blend factors is held to exact values because the effect relies on being
        // drawn additively.
        EXPECT_EQ(file.numbers["blendFuncSource"], 770) << name;
        EXPECT_EQ(file.numbers["blendFuncDestination"], 1) << name;
        // A burst: it emits for a moment, all its particles within that moment, in every direction,
        // and they fade out.
        EXPECT_GT(file.numbers["duration"], 0) << name;
        EXPECT_LT(file.numbers["duration"], 0.5) << name;
        // Rate times duration is the number emitted in the burst. With 100 particles and 0.1 s the
        // rate must be at least 990; the one percent of slack allows for rounded values in the
        // file.
        EXPECT_GE(file.numbers["emissionRate"] * file.numbers["duration"], file.numbers["maxParticles"] * 0.99) << name;
        // A spread of a full turn covers every direction whatever the base angle is.
        EXPECT_EQ(file.numbers["angleVariance"], 360) << name;
        EXPECT_EQ(file.numbers["finishColorAlpha"], 0) << name;
        ASSERT_TRUE(file.strings.count("textureFileName")) << name;
        // The texture name is resolved against the folder of the plist, not the resources root, so
        // the dot has to lie in gfx as well.
        const auto dot = decodePicture((resourcesDir() / name).parent_path() / file.strings["textureFileName"]);
        ASSERT_TRUE(dot.has_value()) << name << " names a missing picture";
        // Soft: opaque in the middle, clear at the corner.
        EXPECT_GT(dot->pixel(dot->width / 2, dot->height / 2) & 0xff, 200u) << name;
        // Alpha is the low byte of the pixel value. Any alpha left in the corner would show the
        // square outline of the picture around each particle.
        EXPECT_EQ(dot->pixel(0, 0) & 0xff, 0u) << name;
    }
}
