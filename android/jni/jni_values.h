#pragma once

#include <jni.h>

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Java values to the game's and back. A null reference from Java gives none; a value that cannot be made
// (out of memory in the virtual machine) gives a null reference with the exception cleared.

// The bytes of a Java byte[], at most `limit` of them.
std::optional<std::string> jni_bytes(JNIEnv* env, jbyteArray array,
                                     std::size_t limit = std::numeric_limits<std::size_t>::max());
// A Java string as UTF-8.
std::optional<std::string> jni_text(JNIEnv* env, jstring text);

jstring jni_new_text(JNIEnv* env, std::string_view utf8);
jbyteArray jni_new_bytes(JNIEnv* env, std::string_view bytes);
