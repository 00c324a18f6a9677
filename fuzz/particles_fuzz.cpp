#include "engine/file_system.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "fuzz_target.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::string& scratch() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/lumaro-fuzz-particles-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr)
            std::abort();
        eng::FileSystem::get().setResourceRoot(made);
        return std::string(made) + "/";
    }();
    return dir;
}

} // namespace

// A particle file from outside: it loads or is refused, and a loaded emitter runs for a second of frames.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = scratch();
    {
        std::ofstream out(dir + "fuzz.plist", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    eng::ParticleSystem* system = eng::ParticleSystem::create("fuzz.plist");
    for (int frame = 0; frame < 60 && system->isLoaded(); ++frame)
        system->update(1.0f / 60);
    eng::drainReleasePool(); // the new emitter belonged to the frame's pool only
    return 0;
}
