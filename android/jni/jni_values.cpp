/*
 * Copies bytes and text between Java objects and C++ strings. The region functions copy into
 * memory the C++ string owns, so no pinned buffer has to be released. JNI steps that can throw are
 * followed by jni_clear_exception, and new Java objects are returned as local references of the
 * caller's current frame.
 */
#include "android/jni/jni_values.h"

#include "android/jni/jni_env.h"
#include "android/jni/utf_text.h"

#include <algorithm>

std::optional<std::string> jni_bytes(JNIEnv* env, jbyteArray array, std::size_t limit) {
    if (array == nullptr) {
        return std::nullopt;
    }
    const jsize length = env->GetArrayLength(array);
    // A 10-byte array gives 4 bytes under a limit of 4 and all 10 under a limit of 50. An empty
    // array gives an empty string, not none.
    std::string bytes(std::min(static_cast<std::size_t>(length), limit), '\0');
    if (!bytes.empty()) {
        env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
        if (jni_clear_exception(env)) {
            return std::nullopt;
        }
    }
    return bytes;
}

std::optional<std::string> jni_text(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    // Read as UTF-16: the virtual machine's own "modified UTF-8" differs from UTF-8 for NUL and for
    // characters beyond the first plane.
    std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    if (!units.empty()) {
        env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
        if (jni_clear_exception(env)) {
            return std::nullopt;
        }
    }
    return utf16_to_utf8(units);
}

jstring jni_new_text(JNIEnv* env, std::string_view utf8) {
    const std::u16string units = utf8_to_utf16(utf8);
    // The length is passed in UTF-16 units, so a NUL inside the text does not end it.
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (jni_clear_exception(env)) {
        return nullptr;
    }
    return text;
}

jbyteArray jni_new_bytes(JNIEnv* env, std::string_view bytes) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    if (jni_clear_exception(env) || array == nullptr) {
        return nullptr;
    }
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
    if (jni_clear_exception(env)) {
        return nullptr;
    }
    return array;
}
