// The native side of the host classes: the library's load hook, the host's callbacks into the game, the
// more-games callbacks and the entry that runs the whole program inside a Java virtual machine. The natives
// that let a host show the game's frames are in jni_native_game.cpp.
//   com.velstra.lumaro.LumaroActivity       the host class (kHostClassName)
//   com.velstra.lumaro.util.MoreManager     the host's more-games class
// Each callback hands its arguments to the game's callback dispatch (host/host_callbacks.h), which applies them
// on the frame thread. A null array or string makes the whole callback ignored.

#include "android/jni/jni_bridge.h"
#include "android/jni/jni_env.h"
#include "android/jni/jni_host.h"
#include "android/jni/jni_values.h"
#include "desktop/harness.h"
#include "desktop/lumaro_main.h"
#include "engine/director.h"
#include "host/host_backend.h"
#include "host/host_callbacks.h"

#include <jni.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

jclass g_hostClass = nullptr;
std::shared_ptr<JniHost> g_host;

HostValue integer(long long value) {
    return HostValue(std::in_place_type<long long>, value);
}

HostValue bytes(std::string value) {
    return HostValue(std::in_place_type<std::string>, std::move(value));
}

void deliver(const char* name, std::vector<HostValue> args) {
    std::string why;
    if (!deliver_host_callback(name, args, &why)) {
        std::fprintf(stderr, "[jni] %s not delivered: %s\n", name, why.c_str());
    }
}

// Texts of a callback; none when any of them is null.
std::optional<std::vector<HostValue>> texts(JNIEnv* env, std::initializer_list<jstring> values) {
    std::vector<HostValue> args;
    for (jstring value : values) {
        std::optional<std::string> text = jni_text(env, value);
        if (!text) {
            return std::nullopt;
        }
        args.push_back(bytes(std::move(*text)));
    }
    return args;
}

int runProgram(JNIEnv* env, jobjectArray javaArgs) {
    // The program's own name first, as a command line has it; the virtual machine has no window for it.
    std::vector<std::string> args{"lumaro"};
    const jsize count = javaArgs != nullptr ? env->GetArrayLength(javaArgs) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto element = static_cast<jstring>(env->GetObjectArrayElement(javaArgs, i));
        if (jni_clear_exception(env)) {
            continue;
        }
        std::optional<std::string> text = jni_text(env, element);
        env->DeleteLocalRef(element);
        if (text) {
            args.push_back(std::move(*text));
        }
    }
    if (std::find(args.begin(), args.end(), "--headless") == args.end()) {
        args.emplace_back("--headless");
    }
    std::vector<const char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    argv.push_back(nullptr);

    int status = kExitCannotRun;
    try {
        status = lumaro_main(static_cast<int>(args.size()), argv.data(), g_host);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[jni] the game stopped: %s\n", e.what());
    }
    jni_install_bridge(); // the run leaves with the desktop's defaults taken down
    return status;
}

} // namespace

std::shared_ptr<HostBackend> jni_host_backend() {
    return g_host;
}

// The game's calls go to the Java host, and callbacks made before the game's first frame wait for it on
// the frame queue instead of racing the launch.
void jni_install_bridge() {
    set_host_backend(g_host);
    host_set_frame_poster([](std::function<void()> work) { eng::Director::get().runOnFrameThread(std::move(work)); });
}

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    jni_set_vm(vm);
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    const std::string className(kHostClassName);
    jclass local = env->FindClass(className.c_str());
    if (jni_clear_exception(env) || local == nullptr) {
        std::fprintf(stderr, "[jni] there is no host class %s: every host call is skipped\n", className.c_str());
    } else {
        g_hostClass = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    g_host = std::make_shared<JniHost>(g_hostClass);
    jni_install_bridge();
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNI_OnUnload(JavaVM* vm, void* /*reserved*/) {
    set_host_backend(nullptr);
    host_set_frame_poster(nullptr);
    g_host.reset();
    JNIEnv* env = nullptr;
    if (g_hostClass != nullptr && vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
        env->DeleteGlobalRef(g_hostClass);
    }
    g_hostClass = nullptr;
    jni_set_vm(nullptr);
}

JNIEXPORT jint JNICALL Java_com_velstra_lumaro_LumaroActivity_nativeMain(JNIEnv* env, jclass, jobjectArray args) {
    return runProgram(env, args);
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroActivity_setCountryLang(JNIEnv* env, jclass, jbyteArray language,
                                                                             jbyteArray locale) {
    std::optional<std::string> code = jni_bytes(env, language);
    std::optional<std::string> text = jni_bytes(env, locale);
    if (code && text) {
        deliver("setCountryLang", {bytes(std::move(*code)), bytes(std::move(*text))});
    }
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroActivity_setMyMoney(JNIEnv*, jclass, jlong balance) {
    deliver("setMyMoney", {integer(balance)});
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroActivity_setChargePrices(JNIEnv* env, jclass, jbyteArray prices) {
    if (std::optional<std::string> text = jni_bytes(env, prices)) {
        deliver("setChargePrices", {bytes(std::move(*text))});
    }
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroActivity_setGooPlayMessage(JNIEnv*, jclass, jint kind,
                                                                                jint value) {
    deliver("setGooPlayMessage", {integer(kind), integer(value)});
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroActivity_setCharge(JNIEnv*, jclass, jint chips) {
    deliver("setCharge", {integer(chips)});
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroActivity_setReward(JNIEnv*, jclass, jint chips) {
    deliver("setReward", {integer(chips)});
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroActivity_setRewardAd(JNIEnv*, jclass, jint chips) {
    deliver("setRewardAd", {integer(chips)});
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroActivity_setPushFlag(JNIEnv*, jclass, jint flag) {
    deliver("setPushFlag", {integer(flag)});
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroActivity_setCoach(JNIEnv*, jclass, jint on) {
    deliver("setCoach", {integer(on)});
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_LumaroActivity_bitmapData(JNIEnv* env, jclass, jbyteArray picture,
                                                                         jint length) {
    if (length <= 0) {
        return;
    }
    // A length beyond the array is cut to the array.
    if (std::optional<std::string> data = jni_bytes(env, picture, static_cast<std::size_t>(length))) {
        const auto taken = static_cast<long long>(data->size());
        deliver("bitmapData", {bytes(std::move(*data)), integer(taken)});
    }
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_util_MoreManager_NativeMoreSet(JNIEnv* env, jclass, jstring storeKey,
                                                                              jstring pictureType, jstring country,
                                                                              jstring ownId, jstring fifth,
                                                                              jint orientation, jint firstOffer) {
    if (std::optional<std::vector<HostValue>> args = texts(env, {storeKey, pictureType, country, ownId, fifth})) {
        args->push_back(integer(orientation));
        args->push_back(integer(firstOffer));
        deliver("NativeMoreSet", std::move(*args));
    }
}

JNIEXPORT void JNICALL Java_com_velstra_lumaro_util_MoreManager_NativeInstallPackage(JNIEnv* env, jclass,
                                                                                     jstring packageId) {
    if (std::optional<std::vector<HostValue>> args = texts(env, {packageId})) {
        deliver("NativeInstallPackage", std::move(*args));
    }
}

} // extern "C"
