#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The Java types a host method's type descriptor names, as far as the game's calls use them.
enum class JniKind { Void, Boolean, Byte, Int, Long, String, ByteArray };

struct JniSignature {
    std::vector<JniKind> parameters;
    JniKind result = JniKind::Void;
    bool operator==(const JniSignature&) const = default;
};

// Reads a descriptor such as "(IIIIII)V" or "(Ljava/lang/String;)V". None for a malformed descriptor or one
// with a type the bridge does not carry (other classes, other arrays, char, short, float, double; a result
// other than void or boolean).
std::optional<JniSignature> parse_jni_signature(std::string_view descriptor);
