// The natives of com.velstra.lumaro.LumaroNative, the framework's side of the phone app: the activity owns
// the surface and a render thread that asks for the frames, touches come from its UI thread, and its
// lifecycle pauses and resumes the game (embed/game_embedding.h). Every native does nothing before create,
// after destroy or when called twice; a bad size or place is refused with a message on standard error.

#include "android/jni/jni_bridge.h"
#include "android/jni/jni_values.h"
#include "desktop/linked_screens.h"
#include "embed/game_embedding.h"

#include <jni.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr int kLastTouchPhase = static_cast<int>(embed::TouchPhase::Cancel);

// The texts of nativeCreate; none (with a message) when one of them is null.
std::optional<std::string> createText(JNIEnv* env, jstring value, const char* what) {
    std::optional<std::string> text = jni_text(env, value);
    if (!text) {
        std::fprintf(stderr, "[jni] nativeCreate: no %s given, the game does not start\n", what);
    }
    return text;
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_velstra_lumaro_LumaroNative_nativeCreate(JNIEnv* env, jclass, jstring dataDir,
                                                                             jstring resourceDir, jstring language,
                                                                             jint widthPx, jint heightPx,
                                                                             jlong clockStartSeconds) {
    std::optional<std::string> data = createText(env, dataDir, "data folder");
    std::optional<std::string> resources = createText(env, resourceDir, "resources folder");
    std::optional<std::string> lang = createText(env, language, "language");
    if (!data || !resources || !lang) {
        return JNI_FALSE;
    }
    register_linked_screens();
    embed::GameSetup setup;
    setup.dataDir = std::move(*data);
    setup.resourceDir = std::move(*resources);
    setup.language = std::move(*lang);
    setup.widthPx = widthPx;
    setup.heightPx = heightPx;
    setup.clockStartSeconds = clockStartSeconds;
    // A virtual clock is a test's or a script's run: it plays to a silent device.
    setup.audible = clockStartSeconds == 0;
    setup.host = jni_host_backend();
    std::string why;
    if (!embed::create(setup, &why)) {
        std::fprintf(stderr, "[jni] nativeCreate: %s\n", why.c_str());
        return JNI_FALSE;
    }
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroNative_nativeResize(JNIEnv*, jclass, jint widthPx, jint heightPx) {
    std::string why;
    if (!embed::resize(widthPx, heightPx, &why) && embed::isCreated()) {
        std::fprintf(stderr, "[jni] nativeResize: %s\n", why.c_str());
    }
}

JNIEXPORT jint JNICALL Java_com_velstra_lumaro_LumaroNative_nativeFrame(JNIEnv* env, jclass, jobject pixels) {
    if (!embed::isCreated()) {
        return static_cast<jint>(embed::FrameStatus::NotDrawn);
    }
    void* address = pixels != nullptr ? env->GetDirectBufferAddress(pixels) : nullptr;
    const jlong capacity = address != nullptr ? env->GetDirectBufferCapacity(pixels) : -1;
    if (address == nullptr || capacity < 0) {
        std::fprintf(stderr, "[jni] nativeFrame: the pixels must be a direct ByteBuffer\n");
        return static_cast<jint>(embed::FrameStatus::NotDrawn);
    }
    const embed::FrameStatus status =
        embed::frame(static_cast<std::uint8_t*>(address), static_cast<std::size_t>(capacity));
    if (status == embed::FrameStatus::NotDrawn && embed::isCreated()) {
        std::fprintf(stderr, "[jni] nativeFrame: a buffer of %lld bytes cannot hold a frame of %d x %d pixels\n",
                     static_cast<long long>(capacity), embed::surfaceWidth(), embed::surfaceHeight());
    }
    return static_cast<jint>(status);
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroNative_nativeTouch(JNIEnv*, jclass, jint phase, jint pointerId,
                                                                        jfloat xPx, jfloat yPx) {
    if (phase < 0 || phase > kLastTouchPhase) {
        if (embed::isCreated()) {
            std::fprintf(stderr, "[jni] nativeTouch: phase %d is refused (0 down, 1 move, 2 up, 3 cancel)\n",
                         static_cast<int>(phase));
        }
        return;
    }
    embed::touch(static_cast<embed::TouchPhase>(phase), pointerId, xPx, yPx);
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroNative_nativeBackKey(JNIEnv*, jclass) {
    embed::backKey();
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroNative_nativePause(JNIEnv*, jclass) {
    embed::pause();
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroNative_nativeResume(JNIEnv*, jclass) {
    embed::resume();
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroNative_nativeDestroy(JNIEnv*, jclass) {
    if (embed::isCreated()) {
        embed::destroy();
        jni_install_bridge(); // the game leaves with the host taken down
    }
}

} // extern "C"
