/*
 * Turns a host call made with C++ values into a call of a static Java method. The descriptor is
 * parsed first, then a local frame is opened, the method looked up, the arguments converted to the
 * parsed types and the method invoked; a pending exception is settled before the frame is popped.
 * Method ids are not kept between calls. The only state that changes is the set of problems
 * already reported, which a mutex guards.
 */
#include "android/jni/jni_host.h"

#include "android/jni/jni_env.h"
#include "android/jni/jni_signature.h"
#include "android/jni/jni_values.h"

#include <cstdio>

namespace {

// Fills `out` with the call's arguments in the descriptor's types; false when an argument has another type.
bool toJava(JNIEnv* env, const JniSignature& signature, const std::vector<HostValue>& args, std::vector<jvalue>& out) {
    // Checked first because the loop indexes the parameters by argument position.
    if (args.size() != signature.parameters.size()) {
        return false;
    }
    out.assign(args.size(), jvalue{});
    for (std::size_t i = 0; i < args.size(); ++i) {
        const HostValue& arg = args[i];
        const long long* integer = std::get_if<long long>(&arg);
        const std::string* text = std::get_if<std::string>(&arg);
        switch (signature.parameters[i]) {
            case JniKind::Byte:
                if (integer == nullptr) {
                    return false;
                }
                // Java bytes are signed, so 200 is passed as -56.
                out[i].b = static_cast<jbyte>(*integer);
                break;
            case JniKind::Int:
                if (integer == nullptr) {
                    return false;
                }
                out[i].i = static_cast<jint>(*integer);
                break;
            case JniKind::Long:
                if (integer == nullptr) {
                    return false;
                }
                out[i].j = static_cast<jlong>(*integer);
                break;
            case JniKind::Boolean:
                // A bool is its own alternative of the variant, so an integer 1 does not pass for
                // a Boolean parameter.
                if (const bool* flag = std::get_if<bool>(&arg)) {
                    out[i].z = *flag ? JNI_TRUE : JNI_FALSE;
                    break;
                }
                return false;
            case JniKind::String:
                // A null here means the string could not be made; its exception is already
                // cleared, so the caller handles it like an argument of the wrong type.
                if (text == nullptr || (out[i].l = jni_new_text(env, *text)) == nullptr) {
                    return false;
                }
                break;
            case JniKind::ByteArray:
                if (text == nullptr || (out[i].l = jni_new_bytes(env, *text)) == nullptr) {
                    return false;
                }
                break;
            // The descriptor parser does not produce Void for a parameter; the case completes the
            // switch.
            case JniKind::Void:
                return false;
        }
    }
    return true;
}

} // namespace

JniHost::JniHost(jclass hostClass) : hostClass_(hostClass) {}

jmethodID JniHost::lookup(JNIEnv* env, std::string_view name, std::string_view signature) {
    // JNI wants strings that end in NUL, which a string_view does not promise, hence the copies.
    const std::string methodName(name);
    const std::string descriptor(signature);
    jmethodID method = env->GetStaticMethodID(hostClass_, methodName.c_str(), descriptor.c_str());
    // A missing method leaves a NoSuchMethodError pending; the call is skipped without a word.
    if (jni_clear_exception(env)) {
        return nullptr;
    }
    return method;
}

bool JniHost::has(std::string_view name, std::string_view signature) {
    JNIEnv* env = jni_current_env();
    // The null checks come before lookup, which passes both the environment and the class straight
    // to JNI.
    return env != nullptr && hostClass_ != nullptr && lookup(env, name, signature) != nullptr;
}

std::optional<HostValue> JniHost::call(std::string_view name, std::string_view signature,
                                       const std::vector<HostValue>& args) {
    JNIEnv* env = jni_current_env();
    if (env == nullptr || hostClass_ == nullptr) {
        return std::nullopt;
    }
    // Parsed before any lookup, so a type the bridge does not carry is refused even when the class
    // has such a method.
    const std::optional<JniSignature> types = parse_jni_signature(signature);
    if (!types) {
        if (firstReport("descriptor", name)) {
            std::fprintf(stderr, "[jni] %.*s: the descriptor %.*s is not one the bridge carries; skipped\n",
                         static_cast<int>(name.size()), name.data(), static_cast<int>(signature.size()),
                         signature.data());
        }
        return std::nullopt;
    }
    // The strings and arrays made for this call are released with its local frame: the frame thread is one
    // long native call on the phone and under nativeMain, so nothing may pile up there.
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 4) != JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending and no frame to pop, so this path
        // clears and returns directly.
        jni_clear_exception(env);
        return std::nullopt;
    }
    // Stays empty for a void method as well as for a skipped or throwing one; only a boolean
    // answer gives the caller a value.
    std::optional<HostValue> result;
    std::vector<jvalue> javaArgs;
    jmethodID method = lookup(env, name, signature);
    if (method == nullptr) {
        // The host lacks it: skipped.
    } else if (!toJava(env, *types, args, javaArgs)) {
        if (firstReport("arguments", name)) {
            std::fprintf(stderr, "[jni] %.*s: the arguments do not fit %.*s; skipped\n", static_cast<int>(name.size()),
                         name.data(), static_cast<int>(signature.size()), signature.data());
        }
    } else if (types->result == JniKind::Boolean) {
        const jboolean answer = env->CallStaticBooleanMethodA(hostClass_, method, javaArgs.data());
        // The returned boolean means nothing after a throw, so it is taken only without one. The
        // exception itself stays pending for the shared check below.
        if (!env->ExceptionCheck()) {
            result.emplace(std::in_place_type<bool>, answer == JNI_TRUE);
        }
    } else {
        env->CallStaticVoidMethodA(hostClass_, method, javaArgs.data());
    }
    if (env->ExceptionCheck()) {
        if (firstReport("exception", name)) {
            std::fprintf(stderr,
                         "[jni] the host's %.*s threw; the game goes on (later throws of it are not reported):\n",
                         static_cast<int>(name.size()), name.data());
            env->ExceptionDescribe(); // prints the stack trace and clears the exception
        }
        // Still needed when the throw was reported before and ExceptionDescribe did not run: most
        // JNI functions may not be called while an exception is pending.
        env->ExceptionClear();
    }
    // No Java reference leaves the frame; the result holds a plain bool and outlives it.
    env->PopLocalFrame(nullptr);
    return result;
}

bool JniHost::firstReport(std::string_view what, std::string_view name) {
    std::lock_guard<std::mutex> lock(reportedLock_);
    // insert tells whether the key is new. The kind of problem is part of the key, so a method
    // reported under "arguments" can still be reported once under "exception".
    return reported_.insert(std::string(what) + ":" + std::string(name)).second;
}
